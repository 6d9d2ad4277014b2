// SPDX-License-Identifier: MIT
#include "quorvel/administration/classSolicValeTransporte.h"

#include "platform/automation/convert.h"
#include "platform/com/bind.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// Null counts as empty text.
std::string TextOf(const Variant& value) { return value.is_null() ? std::string() : automation::CStr(value); }

// "<type> (<carrier>)".
Variant TypeAndCarrier(Record& record) {
  // Both fields come from the joins in CarSolicValeTransporte's query; with a description of Urban
  // and no matching carrier, the LEFT JOIN gives a null NomeTransp and TextOf turns it into empty
  // text, so the result is "Urban ()".
  return Variant(TextOf(record.Field("DescrTipoValeTransporte")) + " (" + TextOf(record.Field("NomeTransp")) + ")");
}

// The columns of RhsSolicValeTransporte in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodFuncionario, std::int32_t pkCodTipoValeTransporte,
                         const std::string& pnLinhaUtilizada, std::uint8_t pnQuantDiaria,
                         const automation::Date& pnDataSolicitacao) {
  using sql::kBlank;
  // The key and the other numeric columns carry kBlank, the quoted text and the date do not, and
  // only the key is kInsertOnly; one table feeds both sql::Update in AltSolicValeTransporte and
  // sql::Insert in IncSolicValeTransporte, so a change here reaches both statements.
  return {{"CodRegSolicValeTransporte", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodFuncionario", sql::Number(pkCodFuncionario), kBlank},
          {"CodTipoValeTransporte", sql::Number(pkCodTipoValeTransporte), kBlank},
          {"LinhaUtilizada", sql::Quote(pnLinhaUtilizada)},
          {"QuantDiaria", sql::Number(pnQuantDiaria), kBlank},
          {"DataSolicitacao", sql::Date(pnDataSolicitacao)}};
}

}  // namespace

// Looks up one request by its key and copies each column into the matching out-parameter, the key
// included; the employee's name comes from RhsDadosPessoais through RhsDadosFuncionario, and the
// type description and carrier name come through RhsTipoValeTransporte.
void classSolicValeTransporte::BusSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr,
                                                      std::int32_t& pkCodRegSolicValeTransporte,
                                                      std::int32_t& pkCodFuncionario, std::string& pnNome,
                                                      std::int32_t& pkCodTipoValeTransporte,
                                                      std::string& pnDescrTipoValeTransporte, std::string& pnNomeTransp,
                                                      std::string& pnLinhaUtilizada, std::uint8_t& pnQuantDiaria,
                                                      automation::Date& pnDataSolicitacao) {
  Trapped(DescErr, [&] {
    // Every join is a LEFT JOIN, so a request whose employee, type or carrier row is missing still
    // comes back, with those joined columns null.
    RecordsetPtr rs = Open(
        ConnRH,
        "SELECT RhsSolicValeTransporte.*, RhsDadosPessoais.Nome, "
        "RhsTipoValeTransporte.DescrTipoValeTransporte, RhsTransportador.NomeTransp "
        "FROM (((( RhsSolicValeTransporte "
        "LEFT JOIN RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsSolicValeTransporte.CodFuncionario) "
        "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual) "
        "LEFT JOIN RhsTipoValeTransporte ON RhsTipoValeTransporte.CodTipoValeTransporte = "
        "RhsSolicValeTransporte.CodTipoValeTransporte) "
        "LEFT JOIN RhsTransportador ON RhsTransportador.CodTransp = RhsTipoValeTransporte.CodTransp) "
        "WHERE CodRegSolicValeTransporte = " +
            sql::Number(pkCodRegSolicValeTransporte));
    // Copy works by field name, so each name must match a column the SELECT returns; Nome,
    // DescrTipoValeTransporte and NomeTransp exist only because of the joins.
    Copy(*rs, "CodRegSolicValeTransporte", pkCodRegSolicValeTransporte);
    Copy(*rs, "CodFuncionario", pkCodFuncionario);
    Copy(*rs, "Nome", pnNome);
    Copy(*rs, "CodTipoValeTransporte", pkCodTipoValeTransporte);
    Copy(*rs, "DescrTipoValeTransporte", pnDescrTipoValeTransporte);
    Copy(*rs, "NomeTransp", pnNomeTransp);
    Copy(*rs, "LinhaUtilizada", pnLinhaUtilizada);
    Copy(*rs, "QuantDiaria", pnQuantDiaria);
    Copy(*rs, "DataSolicitacao", pnDataSolicitacao);
    // Close is reached only when every Copy above returns normally.
    rs->Close();
  });
}

void classSolicValeTransporte::ExcSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                      std::string&, std::int32_t& pkCodRegSolicValeTransporte) {
  Trapped(DescErr, [&] {
    // The delete matches on the key alone, so a key with no row removes nothing.
    Execute(ConnRH,
            "DELETE FROM RhsSolicValeTransporte "
            "WHERE CodRegSolicValeTransporte = " +
                sql::Number(pkCodRegSolicValeTransporte));
  });
}

// Builds a filtered SELECT over the requests with their type and carrier, then hands it to
// LoadList with the kColumns layout.
void classSolicValeTransporte::CarSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                      Variant& pkCodFuncionario, Variant& pkCodTipoValeTransporte,
                                                      Variant& pkCodTransp) {
  // The fourth entry takes its value from TypeAndCarrier instead of the DescrTipoValeTransporte
  // field alone; the other names must match columns of the SELECT, so renaming one in the query
  // means renaming it here.
  static constexpr Column kColumns[] = {{"CodRegSolicValeTransporte"},
                                        {"CodFuncionario"},
                                        {"CodTipoValeTransporte"},
                                        {"DescrTipoValeTransporte", {}, TypeAndCarrier},
                                        {"LinhaUtilizada"},
                                        {"QuantDiaria"},
                                        {"DataSolicitacao"}};
  Trapped(DescErr, [&] {
    // Each Add gets a filter Variant, the SQL it prefixes and sql::Number to format the value; the
    // prefixes name their table because CodTipoValeTransporte exists in both
    // RhsSolicValeTransporte and RhsTipoValeTransporte, and the carrier filter relies on
    // RhsTipoValeTransporte being joined.
    sql::Filter where;
    where.Add(pkCodFuncionario, "RhsSolicValeTransporte.CodFuncionario = ", sql::Number);
    where.Add(pkCodTipoValeTransporte,
              "RhsSolicValeTransporte.CodTipoValeTransporte"
              " = ",
              sql::Number);
    where.Add(pkCodTransp, "RhsTipoValeTransporte.CodTransp = ", sql::Number);
    // where.Clause() is appended straight after the last join, so it must supply its own WHERE
    // keyword or be empty for the statement to stay valid.
    const std::string statement =
        "SELECT RhsSolicValeTransporte.*, "
        "RhsTipoValeTransporte.DescrTipoValeTransporte, RhsTransportador.NomeTransp "
        "FROM (( RhsSolicValeTransporte "
        "LEFT JOIN RhsTipoValeTransporte ON RhsTipoValeTransporte.CodTipoValeTransporte = "
        "RhsSolicValeTransporte.CodTipoValeTransporte) "
        "LEFT JOIN RhsTransportador ON RhsTransportador.CodTransp = RhsTipoValeTransporte.CodTransp) " +
        where.Clause();
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Rewrites the row whose CodRegSolicValeTransporte equals the key, using the same Columns table
// that IncSolicValeTransporte inserts with; the key is also passed to Columns, where its entry is
// kInsertOnly.
void classSolicValeTransporte::AltSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                      std::string&, std::int32_t& pkCodRegSolicValeTransporte,
                                                      std::int32_t& pkCodFuncionario,
                                                      std::int32_t& pkCodTipoValeTransporte,
                                                      std::string& pnLinhaUtilizada, std::uint8_t& pnQuantDiaria,
                                                      automation::Date& pnDataSolicitacao) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsSolicValeTransporte",
                                Columns(pkCodRegSolicValeTransporte, pkCodFuncionario, pkCodTipoValeTransporte,
                                        pnLinhaUtilizada, pnQuantDiaria, pnDataSolicitacao),
                                "WHERE CodRegSolicValeTransporte = " + sql::Number(pkCodRegSolicValeTransporte)));
  });
}

void classSolicValeTransporte::IncSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                      std::string&, std::int32_t& pkCodRegSolicValeTransporte,
                                                      std::int32_t& pkCodFuncionario,
                                                      std::int32_t& pkCodTipoValeTransporte,
                                                      std::string& pnLinhaUtilizada, std::uint8_t& pnQuantDiaria,
                                                      automation::Date& pnDataSolicitacao) {
  // InsertTrapped gets the key reference, the table and key column, a generator that calls
  // fProxCodigo and a writer that runs the INSERT; the row is written under the key the writer
  // receives as its argument.
  InsertTrapped(
      ConnRH, DescErr, pkCodRegSolicValeTransporte, {"RhsSolicValeTransporte", "CodRegSolicValeTransporte"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH,
                sql::Insert("RhsSolicValeTransporte", Columns(key, pkCodFuncionario, pkCodTipoValeTransporte,
                                                              pnLinhaUtilizada, pnQuantDiaria, pnDataSolicitacao)));
      });
}

// Asks for the highest existing CodRegSolicValeTransporte as MaxCod; on an empty table MAX yields
// a single row holding NULL, which NextKey receives as is.
std::optional<std::int32_t> classSolicValeTransporte::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegSolicValeTransporte) AS MaxCod "
                 "FROM RhsSolicValeTransporte");
}

// The static is built on the first call and the same object is returned afterwards; each Method
// entry lists parameter names in the order of the C++ signature, so adding or reordering a
// parameter needs the same change here.
const com::ClassDescription<classSolicValeTransporte>& classSolicValeTransporte::Description() {
  using C = classSolicValeTransporte;
  static const com::ClassDescription<C> d{
      "Quorvel.classSolicValeTransporte",
      {
          com::Method<&C::BusSolicValeTransporte>(
              "BusSolicValeTransporte", {"ConnRH", "DescErr", "pkCodRegSolicValeTransporte", "pkCodFuncionario",
                                         "pnNome", "pkCodTipoValeTransporte", "pnDescrTipoValeTransporte",
                                         "pnNomeTransp", "pnLinhaUtilizada", "pnQuantDiaria", "pnDataSolicitacao"}),
          com::Method<&C::ExcSolicValeTransporte>(
              "ExcSolicValeTransporte", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegSolicValeTransporte"}),
          com::Method<&C::CarSolicValeTransporte>(
              "CarSolicValeTransporte",
              {"ConnRH", "DescErr", "vlArray", "pkCodFuncionario", "pkCodTipoValeTransporte", "pkCodTransp"}),
          com::Method<&C::AltSolicValeTransporte>(
              "AltSolicValeTransporte",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegSolicValeTransporte", "pkCodFuncionario",
               "pkCodTipoValeTransporte", "pnLinhaUtilizada", "pnQuantDiaria", "pnDataSolicitacao"}),
          com::Method<&C::IncSolicValeTransporte>(
              "IncSolicValeTransporte",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegSolicValeTransporte", "pkCodFuncionario",
               "pkCodTipoValeTransporte", "pnLinhaUtilizada", "pnQuantDiaria", "pnDataSolicitacao"}),
      }};
  return d;
}

}  // namespace quorvel
