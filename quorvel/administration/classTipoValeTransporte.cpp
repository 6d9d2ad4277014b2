// SPDX-License-Identifier: MIT
#include "quorvel/administration/classTipoValeTransporte.h"

#include "platform/automation/convert.h"
#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/formatting.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The list's unit price: "0.00" in the regional number format (Null kept).
Variant UnitPrice(Record& record) {
  // Format is applied only to non-Null values; a Null price is handed back as the same Variant, so
  // the list shows it empty instead of formatting it. For example, 7.5 becomes "7.50" and 12
  // becomes "12.00" under the "0.00" pattern.
  const Variant& value = record.Field("ValorUnitario");
  if (value.is_null()) return value;
  return Variant(automation::Format(value, "0.00"));
}

// The columns of RhsTipoValeTransporte in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, const std::string& pnDescrTipoValeTransporte, double pnValorUnitario,
                         std::int32_t pnQuantComercializada, std::int32_t pkCodTransp,
                         const Variant& pnDataUltimaCompra, std::int32_t pnQuantUltimaCompra,
                         const std::string& pnAtivado) {
  using sql::kBlank;
  // One table serves both IncTipoValeTransporte through sql::Insert and AltTipoValeTransporte
  // through sql::Update, so a column added here reaches both statements. Only the key column
  // carries sql::kInsertOnly, and the update names its row by that same key in its WHERE clause.
  // kBlank is given to the key, numeric and date columns but not to the two quoted text columns.
  // ValorUnitario is a double and goes through fFormataNumeroSql rather than sql::Number, and
  // DataUltimaCompra is a Variant passed through sql::OptionalDate.
  return {{"CodTipoValeTransporte", sql::Number(key), kBlank, sql::kInsertOnly},
          {"DescrTipoValeTransporte", sql::Quote(pnDescrTipoValeTransporte)},
          {"ValorUnitario", fFormataNumeroSql(pnValorUnitario), kBlank},
          {"QuantComercializada", sql::Number(pnQuantComercializada), kBlank},
          {"CodTransp", sql::Number(pkCodTransp), kBlank},
          {"DataUltimaCompra", sql::OptionalDate(pnDataUltimaCompra), kBlank},
          {"QuantUltimaCompra", sql::Number(pnQuantUltimaCompra), kBlank},
          {"Ativado", sql::Quote(pnAtivado)}};
}

}  // namespace

// Looks up one description by its numeric key, which goes into the SQL through sql::Number and is
// not quoted.
void classTipoValeTransporte::BusDescrTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr,
                                                         std::int32_t& pkCodTipoValeTransporte,
                                                         std::string& pnDescrTipoValeTransporte) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT DescrTipoValeTransporte "
                           "FROM   RhsTipoValeTransporte "
                           "WHERE  CodTipoValeTransporte = " +
                               sql::Number(pkCodTipoValeTransporte));
    // The text lands directly in the caller's string, because the parameter is a reference and the
    // lambda captures by reference.
    Copy(*rs, "DescrTipoValeTransporte", pnDescrTipoValeTransporte);
    rs->Close();
  });
}

// Deletes the row whose CodTipoValeTransporte equals the key. The two unnamed strings are the User
// and SourceMachine arguments that Description declares for this method.
void classTipoValeTransporte::ExcTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodTipoValeTransporte) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsTipoValeTransporte "
            "WHERE CodTipoValeTransporte = " +
                sql::Number(pkCodTipoValeTransporte));
  });
}

void classTipoValeTransporte::CarTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                    Variant& pkCodTipoValeTransporte,
                                                    Variant& pnDescrTipoValeTransporte, Variant& pnValorUnitario,
                                                    Variant& pnQuantComercializada, Variant& pkCodTransp,
                                                    Variant& pnNomeTransp, Variant& pnAtivado) {
  // Each entry names a field of the result set for LoadList. Only ValorUnitario has a formatter,
  // UnitPrice, so the price arrives as text with two decimals, while the other seven entries carry
  // only a name.
  static constexpr Column kColumns[] = {{"CodTipoValeTransporte"},
                                        {"DescrTipoValeTransporte"},
                                        {"ValorUnitario", {}, UnitPrice},
                                        {"QuantComercializada"},
                                        {"CodTransp"},
                                        {"DataUltimaCompra"},
                                        {"QuantUltimaCompra"},
                                        {"Ativado"}};
  Trapped(DescErr, [&] {
    // Each Add pairs a caller criterion with a SQL prefix and the function that renders the value
    // after that prefix. The code is converted with CStr so it can be compared with LIKE as text,
    // while price and quantity use equality. The carrier code is qualified with
    // RhsTipoValeTransporte because RhsTransportador, joined below, also has a CodTransp column.
    sql::Filter where;
    where.Add(pkCodTipoValeTransporte, "CStr(CodTipoValeTransporte) LIKE ", sql::Text);
    where.Add(pnDescrTipoValeTransporte, "UPPER(DescrTipoValeTransporte) LIKE ", sql::UpperText);
    where.Add(pnValorUnitario, "ValorUnitario = ", [](const Variant& v) { return sql::Number(v) + " "; });
    where.Add(pnQuantComercializada, "QuantComercializada = ", sql::Number);
    where.Add(pkCodTransp, "RhsTipoValeTransporte.CodTransp = ", sql::Number);
    where.Add(pnNomeTransp, "UPPER(NomeTransp) LIKE ", sql::UpperText);
    where.Add(pnAtivado, "Ativado = ", sql::Text);
    // The LEFT JOIN keeps voucher types whose CodTransp matches no carrier. For those rows
    // NomeTransp is Null, so the UPPER(NomeTransp) LIKE criterion can never match them. Results
    // are sorted by description.
    std::string statement =
        "SELECT RhsTipoValeTransporte.*, RhsTransportador.NomeTransp "
        "FROM ( RhsTipoValeTransporte "
        "LEFT JOIN RhsTransportador ON RhsTransportador.CodTransp = "
        "RhsTipoValeTransporte.CodTransp) " +
        where.Clause() + " ORDER BY DescrTipoValeTransporte";
    // fAjustaSql takes the connection and a non-const reference to the text, so it can rewrite the
    // statement in place. It must run after the filter is appended and before LoadList sends the
    // statement.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Fills every output from the one row matching the key, including pkCodTipoValeTransporte itself,
// and gets the carrier name from the same LEFT JOIN the list uses. The date is the only output
// held in a Variant, which matches sql::OptionalDate on the write side.
void classTipoValeTransporte::BusTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr,
                                                    std::int32_t& pkCodTipoValeTransporte,
                                                    std::string& pnDescrTipoValeTransporte, double& pnValorUnitario,
                                                    std::int32_t& pnQuantComercializada, std::int32_t& pkCodTransp,
                                                    std::string& pnNomeTransp, Variant& pnDataUltimaCompra,
                                                    std::int32_t& pnQuantUltimaCompra, std::string& pnAtivado) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsTipoValeTransporte.*, RhsTransportador.NomeTransp "
                           "FROM ( RhsTipoValeTransporte "
                           "LEFT JOIN RhsTransportador ON  RhsTransportador.CodTransp = "
                           "RhsTipoValeTransporte.CodTransp) "
                           "WHERE  CodTipoValeTransporte = " +
                               sql::Number(pkCodTipoValeTransporte));
    Copy(*rs, "CodTipoValeTransporte", pkCodTipoValeTransporte);
    Copy(*rs, "DescrTipoValeTransporte", pnDescrTipoValeTransporte);
    Copy(*rs, "ValorUnitario", pnValorUnitario);
    Copy(*rs, "QuantComercializada", pnQuantComercializada);
    Copy(*rs, "CodTransp", pkCodTransp);
    // NomeTransp comes from the joined RhsTransportador; with no matching carrier the LEFT JOIN
    // yields Null here.
    Copy(*rs, "NomeTransp", pnNomeTransp);
    Copy(*rs, "DataUltimaCompra", pnDataUltimaCompra);
    Copy(*rs, "QuantUltimaCompra", pnQuantUltimaCompra);
    Copy(*rs, "Ativado", pnAtivado);
    rs->Close();
  });
}

// Rewrites the row named by pkCodTipoValeTransporte with every column from Columns. The same key
// also goes into Columns, where it is marked kInsertOnly.
void classTipoValeTransporte::AltTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodTipoValeTransporte,
                                                    std::string& pnDescrTipoValeTransporte, double& pnValorUnitario,
                                                    std::int32_t& pnQuantComercializada, std::int32_t& pkCodTransp,
                                                    Variant& pnDataUltimaCompra, std::int32_t& pnQuantUltimaCompra,
                                                    std::string& pnAtivado) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            sql::Update("RhsTipoValeTransporte",
                        Columns(pkCodTipoValeTransporte, pnDescrTipoValeTransporte, pnValorUnitario,
                                pnQuantComercializada, pkCodTransp, pnDataUltimaCompra, pnQuantUltimaCompra, pnAtivado),
                        "WHERE CodTipoValeTransporte = " + sql::Number(pkCodTipoValeTransporte)));
  });
}

// InsertTrapped receives the caller's key reference, the table and key column names, a generator
// that asks fProxCodigo for a new code, and the insert itself. The insert lambda writes the key it
// is handed, not pkCodTipoValeTransporte directly, so the stored code is whatever InsertTrapped
// passes in.
void classTipoValeTransporte::IncTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodTipoValeTransporte,
                                                    std::string& pnDescrTipoValeTransporte, double& pnValorUnitario,
                                                    std::int32_t& pnQuantComercializada, std::int32_t& pkCodTransp,
                                                    Variant& pnDataUltimaCompra, std::int32_t& pnQuantUltimaCompra,
                                                    std::string& pnAtivado) {
  InsertTrapped(
      ConnRH, DescErr, pkCodTipoValeTransporte, {"RhsTipoValeTransporte", "CodTipoValeTransporte"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsTipoValeTransporte",
                                    Columns(key, pnDescrTipoValeTransporte, pnValorUnitario, pnQuantComercializada,
                                            pkCodTransp, pnDataUltimaCompra, pnQuantUltimaCompra, pnAtivado)));
      });
}

// The next code is derived from the highest CodTipoValeTransporte in the table, and MAX returns
// Null on an empty table. The optional return type lets NextKey yield no value, with DescErr
// passed along to it.
std::optional<std::int32_t> classTipoValeTransporte::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodTipoValeTransporte) AS MaxCod "
                 "FROM RhsTipoValeTransporte");
}

// The static description is built once, on the first call, and the same reference is returned on
// every later call. Each name list must match its method's parameters in count and order, which is
// why the unnamed strings of the Exc, Alt and Inc methods appear here as User and SourceMachine.
const com::ClassDescription<classTipoValeTransporte>& classTipoValeTransporte::Description() {
  using C = classTipoValeTransporte;
  static const com::ClassDescription<C> d{
      "Quorvel.classTipoValeTransporte",
      {
          com::Method<&C::BusDescrTipoValeTransporte>(
              "BusDescrTipoValeTransporte",
              {"ConnRH", "DescErr", "pkCodTipoValeTransporte", "pnDescrTipoValeTransporte"}),
          com::Method<&C::ExcTipoValeTransporte>(
              "ExcTipoValeTransporte", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoValeTransporte"}),
          com::Method<&C::CarTipoValeTransporte>(
              "CarTipoValeTransporte",
              {"ConnRH", "DescErr", "vlArray", "pkCodTipoValeTransporte", "pnDescrTipoValeTransporte",
               "pnValorUnitario", "pnQuantComercializada", "pkCodTransp", "pnNomeTransp", "pnAtivado"}),
          com::Method<&C::BusTipoValeTransporte>(
              "BusTipoValeTransporte", {"ConnRH", "DescErr", "pkCodTipoValeTransporte", "pnDescrTipoValeTransporte",
                                        "pnValorUnitario", "pnQuantComercializada", "pkCodTransp", "pnNomeTransp",
                                        "pnDataUltimaCompra", "pnQuantUltimaCompra", "pnAtivado"}),
          com::Method<&C::AltTipoValeTransporte>(
              "AltTipoValeTransporte", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoValeTransporte",
                                        "pnDescrTipoValeTransporte", "pnValorUnitario", "pnQuantComercializada",
                                        "pkCodTransp", "pnDataUltimaCompra", "pnQuantUltimaCompra", "pnAtivado"}),
          com::Method<&C::IncTipoValeTransporte>(
              "IncTipoValeTransporte", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoValeTransporte",
                                        "pnDescrTipoValeTransporte", "pnValorUnitario", "pnQuantComercializada",
                                        "pkCodTransp", "pnDataUltimaCompra", "pnQuantUltimaCompra", "pnAtivado"}),
      }};
  return d;
}

}  // namespace quorvel
