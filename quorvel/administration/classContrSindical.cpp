// SPDX-License-Identifier: MIT
#include "quorvel/administration/classContrSindical.h"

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

// The columns of RhsContrSindical in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodFuncionario, std::int16_t pnAnoBaseContrSind,
                         double pnValorContribuicao, const std::string& pnNomeSindFavorecido) {
  using sql::kBlank;
  // Alt and Inc both build their statements from this one list, so a new column goes here once.
  // Only the key column carries sql::kInsertOnly, and every entry but the last carries kBlank.
  // ValorContribuicao is written through fFormataNumeroSql rather than sql::Number, unlike the
  // integer fields.
  return {{"CodRegContrSindical", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodFuncionario", sql::Number(pkCodFuncionario), kBlank},
          {"AnoBaseContrSind", sql::Number(pnAnoBaseContrSind), kBlank},
          {"ValorContribuicao", fFormataNumeroSql(pnValorContribuicao), kBlank},
          {"NomeSindFavorecido", sql::Quote(pnNomeSindFavorecido)}};
}

}  // namespace

// Reads one contribution by pkCodRegContrSindical and writes the fields back through the reference
// parameters. pnNome is not a column of RhsContrSindical; it comes from the person joined through
// the employee.
void classContrSindical::BusContrSindical(ado::Connection& ConnRH, std::string& DescErr,
                                          std::int32_t& pkCodRegContrSindical, std::int32_t& pkCodFuncionario,
                                          std::string& pnNome, std::int16_t& pnAnoBaseContrSind,
                                          double& pnValorContribuicao, std::string& pnNomeSindFavorecido) {
  Trapped(DescErr, [&] {
    // Both joins are LEFT JOINs, so the contribution row is still returned when the employee or
    // person row is missing, and Nome is then null. The parentheses nest the joins so the second
    // one joins onto the result of the first.
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsContrSindical.*, RhsDadosPessoais.Nome "
             "FROM (( RhsContrSindical "
             "LEFT JOIN RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsContrSindical.CodFuncionario) "
             "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual) "
             "WHERE CodRegContrSindical = " +
                 sql::Number(pkCodRegContrSindical));
    Copy(*rs, "CodRegContrSindical", pkCodRegContrSindical);
    Copy(*rs, "CodFuncionario", pkCodFuncionario);
    Copy(*rs, "Nome", pnNome);
    Copy(*rs, "AnoBaseContrSind", pnAnoBaseContrSind);
    Copy(*rs, "ValorContribuicao", pnValorContribuicao);
    Copy(*rs, "NomeSindFavorecido", pnNomeSindFavorecido);
    rs->Close();
  });
}

// Deletes the row whose key is pkCodRegContrSindical, and a key with no row deletes nothing. The
// two unnamed strings are the User and SourceMachine listed in Description and are not read here.
void classContrSindical::ExcContrSindical(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                          std::int32_t& pkCodRegContrSindical) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsContrSindical "
            "WHERE CodRegContrSindical = " +
                sql::Number(pkCodRegContrSindical));
  });
}

// Lists contributions into vlArray, narrowed by the four Variant criteria. Each criterion goes to
// sql::Filter with its own SQL fragment and literal maker.
void classContrSindical::CarContrSindical(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                          Variant& pkCodFuncionario, Variant& pnAnoBaseContrSind,
                                          Variant& pnValorContribuicao, Variant& pnNomeSindFavorecido) {
  // These are the fields LoadList reads for each row, in this order. All five are columns of
  // RhsContrSindical, since the query selects from that table alone.
  static constexpr Column kColumns[] = {
      {"CodRegContrSindical"}, {"CodFuncionario"}, {"AnoBaseContrSind"}, {"ValorContribuicao"}, {"NomeSindFavorecido"}};
  Trapped(DescErr, [&] {
    // Numeric criteria compare with =. The union name is upper-cased on the column side and
    // compared with LIKE against the sql::UpperText literal, so it matches a pattern rather than
    // one exact value.
    sql::Filter where;
    where.Add(pkCodFuncionario, "CodFuncionario = ", sql::Number);
    where.Add(pnAnoBaseContrSind, "AnoBaseContrSind = ", sql::Number);
    where.Add(pnValorContribuicao, "ValorContribuicao = ", sql::Number);
    where.Add(pnNomeSindFavorecido, "UPPER(NomeSindFavorecido) LIKE ", sql::UpperText);
    std::string statement =
        "SELECT * "
        "FROM RhsContrSindical " +
        where.Clause();
    // fAjustaSql gets the connection and the finished statement, filter included, before LoadList
    // runs it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Rewrites the row picked by pkCodRegContrSindical with the given values. The same key also goes
// into Columns, where it is the column marked sql::kInsertOnly.
void classContrSindical::AltContrSindical(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                          std::int32_t& pkCodRegContrSindical, std::int32_t& pkCodFuncionario,
                                          std::int16_t& pnAnoBaseContrSind, double& pnValorContribuicao,
                                          std::string& pnNomeSindFavorecido) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsContrSindical",
                                Columns(pkCodRegContrSindical, pkCodFuncionario, pnAnoBaseContrSind,
                                        pnValorContribuicao, pnNomeSindFavorecido),
                                "WHERE CodRegContrSindical = " + sql::Number(pkCodRegContrSindical)));
  });
}

// Adds a contribution. InsertTrapped receives the table and key column names, a generator that
// asks fProxCodigo for a key, and an inserter that writes the row under the key it is handed.
void classContrSindical::IncContrSindical(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                          std::int32_t& pkCodRegContrSindical, std::int32_t& pkCodFuncionario,
                                          std::int16_t& pnAnoBaseContrSind, double& pnValorContribuicao,
                                          std::string& pnNomeSindFavorecido) {
  InsertTrapped(
      ConnRH, DescErr, pkCodRegContrSindical, {"RhsContrSindical", "CodRegContrSindical"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        // The row is written under `key`, the value InsertTrapped passes in, not directly under
        // pkCodRegContrSindical.
        Execute(ConnRH, sql::Insert("RhsContrSindical", Columns(key, pkCodFuncionario, pnAnoBaseContrSind,
                                                                pnValorContribuicao, pnNomeSindFavorecido)));
      });
}

// The highest CodRegContrSindical in the table, read under the alias MaxCod, is the query NextKey
// works from. The optional result can hold no key.
std::optional<std::int32_t> classContrSindical::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegContrSindical) AS MaxCod "
                 "FROM RhsContrSindical");
}

const com::ClassDescription<classContrSindical>& classContrSindical::Description() {
  using C = classContrSindical;
  // Built once, on the first call, as a function-local static. Each name list gives one name per
  // parameter in the method's order, so any change to a signature needs the matching change here.
  static const com::ClassDescription<C> d{
      "Quorvel.classContrSindical",
      {
          com::Method<&C::BusContrSindical>("BusContrSindical",
                                            {"ConnRH", "DescErr", "pkCodRegContrSindical", "pkCodFuncionario", "pnNome",
                                             "pnAnoBaseContrSind", "pnValorContribuicao", "pnNomeSindFavorecido"}),
          com::Method<&C::ExcContrSindical>("ExcContrSindical",
                                            {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegContrSindical"}),
          com::Method<&C::CarContrSindical>("CarContrSindical",
                                            {"ConnRH", "DescErr", "vlArray", "pkCodFuncionario", "pnAnoBaseContrSind",
                                             "pnValorContribuicao", "pnNomeSindFavorecido"}),
          com::Method<&C::AltContrSindical>(
              "AltContrSindical",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegContrSindical", "pkCodFuncionario",
               "pnAnoBaseContrSind", "pnValorContribuicao", "pnNomeSindFavorecido"}),
          com::Method<&C::IncContrSindical>(
              "IncContrSindical",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegContrSindical", "pkCodFuncionario",
               "pnAnoBaseContrSind", "pnValorContribuicao", "pnNomeSindFavorecido"}),
      }};
  return d;
}

}  // namespace quorvel
