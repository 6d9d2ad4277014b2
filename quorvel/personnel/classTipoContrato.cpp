// SPDX-License-Identifier: MIT
#include "quorvel/personnel/classTipoContrato.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsTipoContrato in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, const std::string& pnDescrTipoContrato, const std::string& pnNomeContrato,
                         const std::string& pnNomeContrato2, const std::string& pnLeiContrato,
                         const std::string& pnDesignacaoContratado, const std::string& pnAtivado) {
  using sql::kBlank;
  // Every text column goes through sql::Quote, so each value reaches the statement as a quoted
  // literal. The numeric key alone carries kBlank and kInsertOnly, and both IncTipoContrato and
  // AltTipoContrato build their statements from this one table.
  return {{"CodTipoContrato", sql::Number(key), kBlank, sql::kInsertOnly},
          {"DescrTipoContrato", sql::Quote(pnDescrTipoContrato)},
          {"NomeContrato", sql::Quote(pnNomeContrato)},
          {"NomeContrato2", sql::Quote(pnNomeContrato2)},
          {"LeiContrato", sql::Quote(pnLeiContrato)},
          {"DesignacaoContratado", sql::Quote(pnDesignacaoContratado)},
          {"Ativado", sql::Quote(pnAtivado)}};
}

}  // namespace

// Reads only the description of the contract type whose CodTipoContrato is given, as a number
// built by sql::Number.
void classTipoContrato::BusDescrTipoContrato(ado::Connection& ConnRH, std::string& DescErr,
                                             std::int32_t& pkCodTipoContrato, std::string& pnDescrTipoContrato) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsTipoContrato.DescrTipoContrato "
                           "FROM   RhsTipoContrato "
                           "WHERE  RhsTipoContrato.CodTipoContrato = " +
                               sql::Number(pkCodTipoContrato));
    // Copy finds the value by column name, the one column this query selects.
    Copy(*rs, "DescrTipoContrato", pnDescrTipoContrato);
    rs->Close();
  });
}

// Deletes by a typed int32 key, so unlike ExcRemuneracao the WHERE clause is always present and
// matches on that single code.
void classTipoContrato::ExcTipoContrato(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::int32_t& pkCodTipoContrato) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsTipoContrato "
            "WHERE CodTipoContrato = " +
                sql::Number(pkCodTipoContrato));
  });
}

// Lists contract types narrowed by up to three optional criteria. LoadList reads the three names
// in kColumns from the wider SELECT * result.
void classTipoContrato::CarTipoContrato(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                        Variant& pkCodTipoContrato, Variant& pnDescrTipoContrato, Variant& pnAtivado) {
  static constexpr Column kColumns[] = {{"CodTipoContrato"}, {"DescrTipoContrato"}, {"Ativado"}};
  Trapped(DescErr, [&] {
    // The code is matched with LIKE through sql::Text, not as a number. The description is matched
    // in upper case, with the column wrapped in UPPER and the value passed through sql::UpperText.
    // Ativado is compared for equality as text.
    sql::Filter where;
    where.Add(pkCodTipoContrato, "CodTipoContrato LIKE ", sql::Text);
    where.Add(pnDescrTipoContrato, "UPPER(DescrTipoContrato) LIKE ", sql::UpperText);
    where.Add(pnAtivado, "Ativado = ", sql::Text);
    // The Filter's clause may be empty, leaving a statement that lists every type ordered by
    // DescrTipoContrato.
    std::string statement =
        "SELECT * "
        "FROM RhsTipoContrato " +
        where.Clause() + " ORDER BY DescrTipoContrato";
    // fAjustaSql gets the statement by reference, so LoadList sends whatever text it leaves
    // behind.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Reads the whole row for the given code and copies each of its seven columns, key included, into
// the matching reference parameters.
void classTipoContrato::BusTipoContrato(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodTipoContrato,
                                        std::string& pnDescrTipoContrato, std::string& pnNomeContrato,
                                        std::string& pnNomeContrato2, std::string& pnLeiContrato,
                                        std::string& pnDesignacaoContratado, std::string& pnAtivado) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsTipoContrato.* "
                           "FROM   RhsTipoContrato "
                           "WHERE CodTipoContrato = " +
                               sql::Number(pkCodTipoContrato));
    // The key parameter is overwritten with the value read back from the row.
    Copy(*rs, "CodTipoContrato", pkCodTipoContrato);
    Copy(*rs, "DescrTipoContrato", pnDescrTipoContrato);
    Copy(*rs, "NomeContrato", pnNomeContrato);
    Copy(*rs, "NomeContrato2", pnNomeContrato2);
    Copy(*rs, "LeiContrato", pnLeiContrato);
    Copy(*rs, "DesignacaoContratado", pnDesignacaoContratado);
    Copy(*rs, "Ativado", pnAtivado);
    rs->Close();
  });
}

// Updates the row with the given code using the values built by Columns; the same code is named
// again in the WHERE clause. Here the statement goes straight to Execute, without the fAjustaSql
// step that AltRemuneracao takes.
void classTipoContrato::AltTipoContrato(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::int32_t& pkCodTipoContrato, std::string& pnDescrTipoContrato,
                                        std::string& pnNomeContrato, std::string& pnNomeContrato2,
                                        std::string& pnLeiContrato, std::string& pnDesignacaoContratado,
                                        std::string& pnAtivado) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsTipoContrato",
                                Columns(pkCodTipoContrato, pnDescrTipoContrato, pnNomeContrato, pnNomeContrato2,
                                        pnLeiContrato, pnDesignacaoContratado, pnAtivado),
                                "WHERE CodTipoContrato = " + sql::Number(pkCodTipoContrato)));
  });
}

// InsertTrapped receives the table and key column, a lambda that gets a new key from fProxCodigo,
// and a lambda that inserts the row under the key it is handed. The incoming pkCodTipoContrato
// does not go into the row.
void classTipoContrato::IncTipoContrato(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::int32_t& pkCodTipoContrato, std::string& pnDescrTipoContrato,
                                        std::string& pnNomeContrato, std::string& pnNomeContrato2,
                                        std::string& pnLeiContrato, std::string& pnDesignacaoContratado,
                                        std::string& pnAtivado) {
  InsertTrapped(
      ConnRH, DescErr, pkCodTipoContrato, {"RhsTipoContrato", "CodTipoContrato"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH,
                sql::Insert("RhsTipoContrato", Columns(key, pnDescrTipoContrato, pnNomeContrato, pnNomeContrato2,
                                                       pnLeiContrato, pnDesignacaoContratado, pnAtivado)));
      });
}

// NextKey reads MAX(CodTipoContrato) under the alias MaxCod and gets DescErr too. Its result is
// optional, so a key may be absent.
std::optional<std::int32_t> classTipoContrato::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodTipoContrato) AS MaxCod "
                 "FROM RhsTipoContrato");
}

// Registers the six methods under "Quorvel.classTipoContrato" with their parameter names. The User
// and SourceMachine names cover string parameters that the C++ methods leave unnamed.
const com::ClassDescription<classTipoContrato>& classTipoContrato::Description() {
  using C = classTipoContrato;
  static const com::ClassDescription<C> d{
      "Quorvel.classTipoContrato",
      {
          com::Method<&C::BusDescrTipoContrato>("BusDescrTipoContrato",
                                                {"ConnRH", "DescErr", "pkCodTipoContrato", "pnDescrTipoContrato"}),
          com::Method<&C::ExcTipoContrato>("ExcTipoContrato",
                                           {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoContrato"}),
          com::Method<&C::CarTipoContrato>("CarTipoContrato", {"ConnRH", "DescErr", "vlArray", "pkCodTipoContrato",
                                                               "pnDescrTipoContrato", "pnAtivado"}),
          com::Method<&C::BusTipoContrato>(
              "BusTipoContrato", {"ConnRH", "DescErr", "pkCodTipoContrato", "pnDescrTipoContrato", "pnNomeContrato",
                                  "pnNomeContrato2", "pnLeiContrato", "pnDesignacaoContratado", "pnAtivado"}),
          com::Method<&C::AltTipoContrato>(
              "AltTipoContrato",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoContrato", "pnDescrTipoContrato",
               "pnNomeContrato", "pnNomeContrato2", "pnLeiContrato", "pnDesignacaoContratado", "pnAtivado"}),
          com::Method<&C::IncTipoContrato>(
              "IncTipoContrato",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoContrato", "pnDescrTipoContrato",
               "pnNomeContrato", "pnNomeContrato2", "pnLeiContrato", "pnDesignacaoContratado", "pnAtivado"}),
      }};
  return d;
}

}  // namespace quorvel
