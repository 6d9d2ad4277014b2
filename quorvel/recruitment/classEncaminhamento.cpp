// SPDX-License-Identifier: MIT
#include "quorvel/recruitment/classEncaminhamento.h"

#include "platform/automation/convert.h"
#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Date;
using automation::Variant;

namespace {

// The vacancy's tables and the candidate's, the candidate and the person
// joined by `person` (sql::JoinReadBy).
std::string VacancyJoins(std::string_view person = "LEFT JOIN") {
  // Each join ends with ')' to close one of the parentheses the caller opens after FROM. The
  // number of those parentheses must equal the joins appended: three here, plus two from
  // PersonJoins, plus any the caller adds. `person` sets the join kind only for RhsDadosCandidato.
  return "LEFT JOIN RhsVaga ON RhsVaga.CodVaga = RhsEncaminhamento.CodVaga) " + std::string(person) +
         " RhsDadosCandidato ON RhsDadosCandidato.CodCandidato = RhsEncaminhamento.CodCandidato) "
         "LEFT JOIN RhsFilial ON RhsFilial.CodFilial = RhsVaga.CodFilial) ";
}
// Refers to RhsVaga and RhsDadosCandidato, so it must come after VacancyJoins in the statement.
// `person` sets the join kind only for RhsDadosPessoais, and RhsCargo stays a LEFT JOIN.
std::string PersonJoins(std::string_view person = "LEFT JOIN") {
  return "LEFT JOIN RhsCargo ON RhsCargo.CodCargo = RhsVaga.CodCargo) " + std::string(person) +
         " RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosCandidato.Codindividual) ";
}

// One mark of one referral; the empty text when there is no such referral.
std::string Mark(ado::Connection& ConnRH, std::string& DescErr, std::string_view column, std::int32_t key) {
  // Starts empty and stays empty when the query finds no row. It also stays empty if the work
  // inside Trapped throws before Copy, so only DescErr tells a failure from a missing referral.
  std::string mark;
  Trapped(DescErr, [&] {
    // `column` is pasted into the SQL as-is, so it must be a real column name. The only callers
    // pass the fixed names Selecao and Contratacao.
    RecordsetPtr rs = Open(ConnRH, "SELECT " + std::string(column) +
                                       " "
                                       "FROM RhsEncaminhamento "
                                       "WHERE CodEncaminhamento = " +
                                       sql::Number(key));
    // Example: a key of 999 with no matching row skips the Copy and returns "".
    if (!rs->EOF_()) Copy(*rs, column, mark);
    rs->Close();
  });
  return mark;
}

// The columns of RhsEncaminhamento in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodVaga, std::int32_t pkCodCandidato,
                         const Date& pnDataEncaminhamento, const std::string& pnEmitido,
                         const std::string& pnObservacao, const std::string& pnSelecao,
                         const std::string& pnContratacao) {
  using sql::kBlank;
  // IncEncaminhamento and AltEncaminhamento both build their statement from this list, so a column
  // added here reaches both. The key column alone carries sql::kInsertOnly, and the three numeric
  // code columns alone carry kBlank.
  return {{"CodEncaminhamento", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodVaga", sql::Number(pkCodVaga), kBlank},
          {"CodCandidato", sql::Number(pkCodCandidato), kBlank},
          {"DataEncaminhamento", sql::Date(pnDataEncaminhamento)},
          {"Emitido", sql::Quote(pnEmitido)},
          {"Observacao", sql::Quote(pnObservacao)},
          {"Selecao", sql::Quote(pnSelecao)},
          {"Contratacao", sql::Quote(pnContratacao)}};
}

}  // namespace

// Matches on CodVaga, so it sets Emitido on every referral of that vacancy at once. A vacancy with
// no referrals changes no rows.
void classEncaminhamento::AltEmissaoCodVaga(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodVaga, std::string& pnEmitido) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "UPDATE RhsEncaminhamento "
            "SET Emitido = " +
                sql::Quote(pnEmitido) +
                " "
                "WHERE CodVaga = " +
                sql::Number(pkCodVaga));
  });
}

// Same update as AltEmissaoCodVaga, but narrowed to a single CodEncaminhamento instead of the
// whole vacancy.
void classEncaminhamento::AltEmissaoCodEncam(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                             std::int32_t& pkCodEncaminhamento, std::string& pnEmitido) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "UPDATE RhsEncaminhamento "
            "SET Emitido = " +
                sql::Quote(pnEmitido) +
                " "
                "WHERE CodEncaminhamento = " +
                sql::Number(pkCodEncaminhamento));
  });
}

// Deletes with no prior lookup, so a code with no row simply removes nothing.
void classEncaminhamento::ExcEncaminhamento(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodEncaminhamento) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsEncaminhamento "
            "WHERE CodEncaminhamento = " +
                sql::Number(pkCodEncaminhamento));
  });
}

// Builds a filtered list of referrals into vlArray. Every criterion arrives as a Variant and is
// handed to sql::Filter, which receives each one whatever its value.
void classEncaminhamento::CarEncaminhamento(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                            Variant& pkCodEncaminhamento, Variant& pkCodVaga, Variant& pkCodFilial,
                                            Variant& pnNomeFilial, Variant& pkCodIndividual, Variant& pkCodCandidato,
                                            Variant& pnNome, Variant& pkCodCargo, Variant& pnNomeCargo,
                                            Variant& pnDataEncaminhamento, Variant& pnEmitido, Variant& pnSelecao,
                                            Variant& pnContratacao) {
  // The field list handed to LoadList; it names only result columns, not the criteria. The pair
  // entry names "Candidato" together with the Nome column of the SELECT, which has no alias of
  // that name.
  static constexpr Column kColumns[] = {{"CodEncaminhamento"}, {"CodVaga"},   {"NomeFil"},
                                        {"Candidato", "Nome"}, {"NomeCargo"}, {"DataEncaminhamento"},
                                        {"Emitido"},           {"Selecao"},   {"Contratacao"}};
  Trapped(DescErr, [&] {
    // The numeric codes go through sql::Text and are compared with LIKE, so they are matched as
    // text. The person's name and the position name go through sql::UpperText against UPPER(...)
    // columns. The date and the three marks use '=' for an exact match.
    sql::Filter where;
    where.Add(pkCodEncaminhamento, " RhsEncaminhamento.CodEncaminhamento LIKE ", sql::Text);
    where.Add(pkCodVaga, " RhsEncaminhamento.CodVaga LIKE ", sql::Text);
    where.Add(pkCodFilial, " RhsFilial.CodFilial LIKE ", sql::Text);
    where.Add(pnNomeFilial, " RhsFilial.NomeFil LIKE ", sql::Text);
    where.Add(pkCodIndividual, " RhsDadosPessoais.CodIndividual LIKE ", sql::Text);
    where.Add(pkCodCandidato, " RhsEncaminhamento.CodCandidato  LIKE ", sql::Text);
    where.Add(pnNome, "UPPER(RhsDadosPessoais.Nome) LIKE ", sql::UpperText);
    where.Add(pkCodCargo, " RhsVaga.CodCargo LIKE ", sql::Text);
    where.Add(pnNomeCargo, "UPPER(RhsCargo.NomeCargo) LIKE ", sql::UpperText);
    where.Add(pnDataEncaminhamento, "RhsEncaminhamento.DataEncaminhamento = ", sql::Date);
    where.Add(pnEmitido, "RhsEncaminhamento.Emitido = ", sql::Text);
    where.Add(pnSelecao, "RhsEncaminhamento.Selecao = ", sql::Text);
    where.Add(pnContratacao, "RhsEncaminhamento.Contratacao = ", sql::Text);
    // Only the two person criteria decide the join kind. The same text is used for both the
    // candidate join and the person join, since a filter on RhsDadosPessoais can only match
    // through RhsDadosCandidato.
    const std::string_view person = sql::JoinReadBy({pkCodIndividual, pnNome});
    // Five opening parentheses match three joins from VacancyJoins plus two from PersonJoins. Rows
    // come newest referral first.
    std::string statement =
        "SELECT RhsEncaminhamento.CodEncaminhamento, RhsEncaminhamento.CodVaga, "
        "RhsCargo.NomeCargo, RhsVaga.DataSolicitacao, "
        "RhsEncaminhamento.DataEncaminhamento, RhsFilial.NomeFil, RhsDadosPessoais.Nome, "
        "RhsEncaminhamento.Emitido, RhsEncaminhamento.Selecao, "
        "RhsEncaminhamento.Contratacao "
        "FROM ((((( RhsEncaminhamento " +
        VacancyJoins(person) + PersonJoins(person) + where.Clause() + " ORDER BY DataEncaminhamento DESC";
    // The statement passes through fAjustaSql before LoadList, so whatever fAjustaSql changes is
    // the text LoadList runs.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Six opening parentheses: three vacancy joins, the CadGeral join, and two person joins.
// CadGeral's Nome becomes pnNomeFil, and the person's name is aliased Candidato so the two Nome
// columns can be told apart.
void classEncaminhamento::BusEncaminhamento(ado::Connection& ConnRH, std::string& DescErr,
                                            std::int32_t& pkCodEncaminhamento, std::int32_t& pkCodVaga,
                                            std::int32_t& pkCodFilial, std::string& pnNomeFil, std::int32_t& pkCodCargo,
                                            std::string& pnNomeCargo, std::int32_t& pkCodIndividual,
                                            std::string& pnNome, Date& pnDataEncaminhamento, std::string& pnEmitido,
                                            std::string& pnObservacao, std::string& pnSelecao,
                                            std::string& pnContratacao) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsEncaminhamento.*, RhsVaga.CodFilial, CG.Nome, "
             "RhsCargo.CodCargo, RhsCargo.NomeCargo, RhsDadosPessoais.CodIndividual, "
             "RhsDadosPessoais.Nome as Candidato  "
             "FROM (((((( RhsEncaminhamento " +
                 VacancyJoins() + "LEFT JOIN CadGeral CG ON CG.CodGeral = RhsVaga.CodFilial)" + PersonJoins() +
                 "WHERE RhsEncaminhamento.CodEncaminhamento = " + sql::Number(pkCodEncaminhamento));
    // pkCodEncaminhamento is written back from the same row it selected.
    Copy(*rs, "CodEncaminhamento", pkCodEncaminhamento);
    Copy(*rs, "CodVaga", pkCodVaga);
    Copy(*rs, "CodFilial", pkCodFilial);
    // CopyOrEmpty is used for fields reached through LEFT JOINs to CadGeral, RhsCargo and
    // RhsDadosPessoais, which may find no row. Plain Copy reads the referral's own columns and the
    // vacancy's CodFilial.
    CopyOrEmpty(*rs, "Nome", pnNomeFil);
    CopyOrEmpty(*rs, "CodCargo", pkCodCargo);
    CopyOrEmpty(*rs, "NomeCargo", pnNomeCargo);
    CopyOrEmpty(*rs, "CodIndividual", pkCodIndividual);
    CopyOrEmpty(*rs, "Candidato", pnNome);
    Copy(*rs, "DataEncaminhamento", pnDataEncaminhamento);
    Copy(*rs, "Emitido", pnEmitido);
    Copy(*rs, "Observacao", pnObservacao);
    Copy(*rs, "Selecao", pnSelecao);
    Copy(*rs, "Contratacao", pnContratacao);
    rs->Close();
  });
}

// COUNT always yields one row, so a vacancy with no referrals gives 0 here. A query that fails
// inside Trapped also leaves count at 0, so only DescErr separates the two cases.
std::int32_t classEncaminhamento::fQuantEncaminhamentos(ado::Connection& ConnRH, std::string& DescErr,
                                                        std::int32_t& pkCodVaga) {
  std::int32_t count = 0;
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT COUNT(CodVaga) AS QuantEncaminhamentos "
                           "FROM RhsEncaminhamento "
                           "WHERE CodVaga = " +
                               sql::Number(pkCodVaga));
    Copy(*rs, "QuantEncaminhamentos", count);
    rs->Close();
  });
  return count;
}

// Rewrites every column listed in Columns for one referral, with pkCodEncaminhamento used both as
// the key value and in the WHERE clause.
void classEncaminhamento::AltEncaminhamento(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodEncaminhamento, std::int32_t& pkCodVaga,
                                            std::int32_t& pkCodCandidato, Date& pnDataEncaminhamento,
                                            std::string& pnEmitido, std::string& pnObservacao, std::string& pnSelecao,
                                            std::string& pnContratacao) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsEncaminhamento",
                                Columns(pkCodEncaminhamento, pkCodVaga, pkCodCandidato, pnDataEncaminhamento, pnEmitido,
                                        pnObservacao, pnSelecao, pnContratacao),
                                "WHERE CodEncaminhamento = " + sql::Number(pkCodEncaminhamento)));
  });
}

// InsertTrapped receives pkCodEncaminhamento, the table and key column, and fProxCodigo as the key
// source. The insert lambda writes the key it is handed, not pkCodEncaminhamento directly, so the
// key choice stays inside InsertTrapped.
void classEncaminhamento::IncEncaminhamento(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodEncaminhamento, std::int32_t& pkCodVaga,
                                            std::int32_t& pkCodCandidato, Date& pnDataEncaminhamento,
                                            std::string& pnEmitido, std::string& pnObservacao, std::string& pnSelecao,
                                            std::string& pnContratacao) {
  InsertTrapped(
      ConnRH, DescErr, pkCodEncaminhamento, {"RhsEncaminhamento", "CodEncaminhamento"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsEncaminhamento", Columns(key, pkCodVaga, pkCodCandidato, pnDataEncaminhamento,
                                                                 pnEmitido, pnObservacao, pnSelecao, pnContratacao)));
      });
}

std::string classEncaminhamento::fBusSelecao(ado::Connection& ConnRH, std::string& DescErr,
                                             std::int32_t& pkCodEncaminhamento) {
  // Returns "" for a referral that does not exist, as Mark does.
  return Mark(ConnRH, DescErr, "Selecao", pkCodEncaminhamento);
}

std::string classEncaminhamento::fBusContratacao(ado::Connection& ConnRH, std::string& DescErr,
                                                 std::int32_t& pkCodEncaminhamento) {
  // Same lookup as fBusSelecao, on the Contratacao column.
  return Mark(ConnRH, DescErr, "Contratacao", pkCodEncaminhamento);
}

void classEncaminhamento::pInformarContratacao(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                               std::string&, std::int32_t& pkCodEncaminhamento,
                                               std::string& pnContratacao) {
  // Changes only Contratacao for one referral, leaving Selecao, Emitido and the other columns as
  // they are.
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "UPDATE RhsEncaminhamento SET "
            "Contratacao = " +
                sql::Quote(pnContratacao) +
                " "
                "WHERE CodEncaminhamento = " +
                sql::Number(pkCodEncaminhamento));
  });
}

// NextKey is given the MAX of the existing referral codes. Its optional result reaches
// InsertTrapped through the lambda in IncEncaminhamento.
std::optional<std::int32_t> classEncaminhamento::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodEncaminhamento) AS MaxCod "
                 "FROM RhsEncaminhamento");
}

// Built once on the first call as a function-local static and reused afterwards. It publishes the
// eleven public methods under "Quorvel.classEncaminhamento"; the private fProxCodigo is not among
// them. Each name list must follow its method's parameter order, including the User and
// SourceMachine slots.
const com::ClassDescription<classEncaminhamento>& classEncaminhamento::Description() {
  using C = classEncaminhamento;
  static const com::ClassDescription<C> d{
      "Quorvel.classEncaminhamento",
      {
          com::Method<&C::AltEmissaoCodVaga>("AltEmissaoCodVaga",
                                             {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodVaga", "pnEmitido"}),
          com::Method<&C::AltEmissaoCodEncam>(
              "AltEmissaoCodEncam", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodEncaminhamento", "pnEmitido"}),
          com::Method<&C::ExcEncaminhamento>("ExcEncaminhamento",
                                             {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodEncaminhamento"}),
          com::Method<&C::CarEncaminhamento>(
              "CarEncaminhamento", {"ConnRH", "DescErr", "vlArray", "pkCodEncaminhamento", "pkCodVaga", "pkCodFilial",
                                    "pnNomeFilial", "pkCodIndividual", "pkCodCandidato", "pnNome", "pkCodCargo",
                                    "pnNomeCargo", "pnDataEncaminhamento", "pnEmitido", "pnSelecao", "pnContratacao"}),
          com::Method<&C::BusEncaminhamento>(
              "BusEncaminhamento", {"ConnRH", "DescErr", "pkCodEncaminhamento", "pkCodVaga", "pkCodFilial", "pnNomeFil",
                                    "pkCodCargo", "pnNomeCargo", "pkCodIndividual", "pnNome", "pnDataEncaminhamento",
                                    "pnEmitido", "pnObservacao", "pnSelecao", "pnContratacao"}),
          com::Method<&C::fQuantEncaminhamentos>("fQuantEncaminhamentos", {"ConnRH", "DescErr", "pkCodVaga"}),
          com::Method<&C::AltEncaminhamento>(
              "AltEncaminhamento",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodEncaminhamento", "pkCodVaga", "pkCodCandidato",
               "pnDataEncaminhamento", "pnEmitido", "pnObservacao", "pnSelecao", "pnContratacao"}),
          com::Method<&C::IncEncaminhamento>(
              "IncEncaminhamento",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodEncaminhamento", "pkCodVaga", "pkCodCandidato",
               "pnDataEncaminhamento", "pnEmitido", "pnObservacao", "pnSelecao", "pnContratacao"}),
          com::Method<&C::fBusSelecao>("fBusSelecao", {"ConnRH", "DescErr", "pkCodEncaminhamento"}),
          com::Method<&C::fBusContratacao>("fBusContratacao", {"ConnRH", "DescErr", "pkCodEncaminhamento"}),
          com::Method<&C::pInformarContratacao>("pInformarContratacao", {"ConnRH", "DescErr", "User", "SourceMachine",
                                                                         "pkCodEncaminhamento", "pnContratacao"}),
      }};
  return d;
}

}  // namespace quorvel
