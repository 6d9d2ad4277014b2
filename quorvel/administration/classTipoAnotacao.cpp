// SPDX-License-Identifier: MIT
#include "quorvel/administration/classTipoAnotacao.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsTipoAnotacao in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, const std::string& pnDescrTipoAnotacao, const std::string& pnFalta,
                         const std::string& pnAtivado) {
  using sql::kBlank;
  // The key is numeric, marked kBlank and kInsertOnly, while DescrTipoAnotacao, Falta and Ativado
  // are all quoted as text with no kBlank marker, so Falta and Ativado are stored as strings, not
  // numbers.
  return {{"CodTipoAnotacao", sql::Number(key), kBlank, sql::kInsertOnly},
          {"DescrTipoAnotacao", sql::Quote(pnDescrTipoAnotacao)},
          {"Falta", sql::Quote(pnFalta)},
          {"Ativado", sql::Quote(pnAtivado)}};
}

}  // namespace

// Fetches only the description for a key, a lighter form of BusTipoAnotacao that does not copy
// anything back into pkCodTipoAnotacao.
void classTipoAnotacao::BusDescrTipoAnotacao(ado::Connection& ConnRH, std::string& DescErr,
                                             std::int32_t& pkCodTipoAnotacao, std::string& pnDescrTipoAnotacao) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsTipoAnotacao.DescrTipoAnotacao "
                           "FROM   RhsTipoAnotacao "
                           "WHERE  RhsTipoAnotacao.CodTipoAnotacao = " +
                               sql::Number(pkCodTipoAnotacao));
    Copy(*rs, "DescrTipoAnotacao", pnDescrTipoAnotacao);
    rs->Close();
  });
}

void classTipoAnotacao::ExcTipoAnotacao(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::int32_t& pkCodTipoAnotacao) {
  Trapped(DescErr, [&] {
    // The delete matches on the key alone, so a key with no row removes nothing.
    Execute(ConnRH,
            "DELETE FROM RhsTipoAnotacao "
            "WHERE CodTipoAnotacao = " +
                sql::Number(pkCodTipoAnotacao));
  });
}

void classTipoAnotacao::CarTipoAnotacao(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                        Variant& pkCodTipoAnotacao, Variant& pnDescrTipoAnotacao, Variant& pnFalta,
                                        Variant& pnAtivado) {
  static constexpr Column kColumns[] = {{"CodTipoAnotacao"}, {"DescrTipoAnotacao"}, {"Falta"}, {"Ativado"}};
  Trapped(DescErr, [&] {
    // The code filter applies LIKE to CStr(CodTipoAnotacao), so the number is matched as text, and
    // the description is compared through UPPER on the column side and sql::UpperText on the value
    // side; Falta and Ativado are matched exactly with =.
    sql::Filter where;
    where.Add(pkCodTipoAnotacao, "CStr(CodTipoAnotacao) LIKE ", sql::Text);
    where.Add(pnDescrTipoAnotacao, "UPPER(DescrTipoAnotacao) LIKE ", sql::UpperText);
    where.Add(pnFalta, "Falta = ", sql::Text);
    where.Add(pnAtivado, "Ativado = ", sql::Text);
    std::string statement =
        "SELECT RhsTipoAnotacao.* "
        "FROM   RhsTipoAnotacao " +
        where.Clause() + " ORDER BY DescrTipoAnotacao";
    // fAjustaSql receives the finished statement, WHERE and ORDER BY included, before LoadList
    // runs it, and statement is kept non-const for that call.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Unlike BusDescrTipoAnotacao it reads every column, and it copies CodTipoAnotacao back into the
// key parameter.
void classTipoAnotacao::BusTipoAnotacao(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodTipoAnotacao,
                                        std::string& pnDescrTipoAnotacao, std::string& pnFalta,
                                        std::string& pnAtivado) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsTipoAnotacao.* "
                           "FROM   RhsTipoAnotacao "
                           "WHERE CodTipoAnotacao = " +
                               sql::Number(pkCodTipoAnotacao));
    Copy(*rs, "CodTipoAnotacao", pkCodTipoAnotacao);
    Copy(*rs, "DescrTipoAnotacao", pnDescrTipoAnotacao);
    Copy(*rs, "Falta", pnFalta);
    Copy(*rs, "Ativado", pnAtivado);
    rs->Close();
  });
}

void classTipoAnotacao::AltTipoAnotacao(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::int32_t& pkCodTipoAnotacao, std::string& pnDescrTipoAnotacao,
                                        std::string& pnFalta, std::string& pnAtivado) {
  Trapped(DescErr, [&] {
    // Rewrites the row matching the key from the same Columns table the insert uses; the key entry
    // there is kInsertOnly.
    Execute(ConnRH, sql::Update("RhsTipoAnotacao", Columns(pkCodTipoAnotacao, pnDescrTipoAnotacao, pnFalta, pnAtivado),
                                "WHERE CodTipoAnotacao = " + sql::Number(pkCodTipoAnotacao)));
  });
}

void classTipoAnotacao::IncTipoAnotacao(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::int32_t& pkCodTipoAnotacao, std::string& pnDescrTipoAnotacao,
                                        std::string& pnFalta, std::string& pnAtivado) {
  // The row is written under the key the writer lambda receives from InsertTrapped, with
  // fProxCodigo as the generator for a new one.
  InsertTrapped(
      ConnRH, DescErr, pkCodTipoAnotacao, {"RhsTipoAnotacao", "CodTipoAnotacao"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsTipoAnotacao", Columns(key, pnDescrTipoAnotacao, pnFalta, pnAtivado)));
      });
}

std::optional<std::int32_t> classTipoAnotacao::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  // Asks for the highest CodTipoAnotacao as MaxCod; on an empty table MAX yields a single row
  // holding NULL.
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodTipoAnotacao) AS MaxCod "
                 "FROM RhsTipoAnotacao");
}

const com::ClassDescription<classTipoAnotacao>& classTipoAnotacao::Description() {
  using C = classTipoAnotacao;
  // Built once on first call; the parameter names in each entry follow the order of the C++
  // signature, so a signature change needs the same change here.
  static const com::ClassDescription<C> d{
      "Quorvel.classTipoAnotacao",
      {
          com::Method<&C::BusDescrTipoAnotacao>("BusDescrTipoAnotacao",
                                                {"ConnRH", "DescErr", "pkCodTipoAnotacao", "pnDescrTipoAnotacao"}),
          com::Method<&C::ExcTipoAnotacao>("ExcTipoAnotacao",
                                           {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoAnotacao"}),
          com::Method<&C::CarTipoAnotacao>("CarTipoAnotacao", {"ConnRH", "DescErr", "vlArray", "pkCodTipoAnotacao",
                                                               "pnDescrTipoAnotacao", "pnFalta", "pnAtivado"}),
          com::Method<&C::BusTipoAnotacao>("BusTipoAnotacao", {"ConnRH", "DescErr", "pkCodTipoAnotacao",
                                                               "pnDescrTipoAnotacao", "pnFalta", "pnAtivado"}),
          com::Method<&C::AltTipoAnotacao>("AltTipoAnotacao",
                                           {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoAnotacao",
                                            "pnDescrTipoAnotacao", "pnFalta", "pnAtivado"}),
          com::Method<&C::IncTipoAnotacao>("IncTipoAnotacao",
                                           {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoAnotacao",
                                            "pnDescrTipoAnotacao", "pnFalta", "pnAtivado"}),
      }};
  return d;
}

}  // namespace quorvel
