// SPDX-License-Identifier: MIT
#include "quorvel/recruitment/classDadosCandidato.h"

#include "platform/automation/clock.h"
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

// Holds only the join and its closing parenthesis. Each query writes "FROM ( RhsDadosCandidato "
// before it, and the trailing space lets a WHERE clause follow.
constexpr std::string_view kJoin =
    "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosCandidato.CodIndividual) ";

// The columns of RhsDadosCandidato in table order, under `key`. Optional
// texts are always written quoted (Null as ''); the update quotes the salary.
sql::ColumnTable Columns(sql::Write write, std::int32_t CodIndividual, std::int32_t key,
                         std::string_view EncaminhadoPor, std::string_view ParentesEmpresa, const Variant& NomeParentes,
                         std::string_view Datilografia, std::string_view OutrosTiposTrab,
                         const Variant& DescrOutrosTiposTrab, const Variant& OutrosConhecimentos,
                         std::string_view DispHorasExtras, std::string_view DispViagens, double SalarioPretendido,
                         std::string_view TurnoPreferencial, const Variant& OutrasFuncoes,
                         std::string_view MeioTransporte, const Variant& OutrosContatos,
                         const Date& DataUltimaAtualizacao, std::string_view Situacao) {
  using sql::kBlank;
  // The salary is formatted by Number once and shared by the insert and update paths.
  const std::string salary = sql::Number(SalarioPretendido);
  // The entries follow the table's column order. The key CodCandidato comes second, after
  // CodIndividual, and is the only one with kInsertOnly. Variant arguments go through TextOrEmpty,
  // plain strings through Quote, and the date through sql::Date.
  return {{"CodIndividual", sql::Number(CodIndividual), kBlank},
          {"CodCandidato", sql::Number(key), kBlank, sql::kInsertOnly},
          {"EncaminhadoPor", sql::Quote(EncaminhadoPor)},
          {"ParentesEmpresa", sql::Quote(ParentesEmpresa)},
          {"NomeParentes", sql::TextOrEmpty(NomeParentes)},
          {"Datilografia", sql::Quote(Datilografia)},
          {"OutrosTiposTrab", sql::Quote(OutrosTiposTrab)},
          {"DescrOutrosTiposTrab", sql::TextOrEmpty(DescrOutrosTiposTrab)},
          {"OutrosConhecimentos", sql::TextOrEmpty(OutrosConhecimentos)},
          {"DispHorasExtras", sql::Quote(DispHorasExtras)},
          {"DispViagens", sql::Quote(DispViagens)},
          {"SalarioPretendido", write == sql::kUpdate ? sql::Quote(salary) : salary, kBlank},
          {"TurnoPreferencial", sql::Quote(TurnoPreferencial)},
          {"OutrasFuncoes", sql::TextOrEmpty(OutrasFuncoes)},
          {"MeioTransporte", sql::Quote(MeioTransporte)},
          {"OutrosContatos", sql::TextOrEmpty(OutrosContatos)},
          {"DataUltimaAtualizacao", sql::Date(DataUltimaAtualizacao)},
          {"Situacao", sql::Quote(Situacao)}};
}

}  // namespace

// Fills the transport combo with the values already typed into earlier candidate records.
void classDadosCandidato::CarComboMeioTransporte(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  // DISTINCT gives one entry per value, sorted. The condition <> '' also drops Null rows, since a
  // comparison with Null is never true.
  Trapped(DescErr, [&] {
    LoadCombo(ConnRH,
              "SELECT DISTINCT MeioTransporte "
              "FROM RhsDadosCandidato "
              "WHERE MeioTransporte <> '' "
              "ORDER BY MeioTransporte",
              vlArray, "MeioTransporte");
  });
}

// Fills the referrer combo with the values already typed into earlier candidate records.
void classDadosCandidato::CarComboEncaminhadoPor(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  // Same pattern as the transport combo: one entry per distinct non-empty referrer, in sorted
  // order.
  Trapped(DescErr, [&] {
    LoadCombo(ConnRH,
              "SELECT DISTINCT EncaminhadoPor "
              "FROM RhsDadosCandidato "
              "WHERE EncaminhadoPor <> '' "
              "ORDER BY EncaminhadoPor",
              vlArray, "EncaminhadoPor");
  });
}

// Returns the person's CodCandidato. Example: person 42 with a candidate row whose CodCandidato is
// 7 gives 7. A person with no candidate row gives -1, and 0 is returned when the lambda ends
// before result is assigned.
std::int32_t classDadosCandidato::fBusCodCandidato(ado::Connection& ConnRH, std::string& DescErr,
                                                   std::int32_t& pkCodIndividual) {
  std::int32_t result = 0;
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT CodIndividual, CodCandidato "
                           "FROM RhsDadosCandidato "
                           "WHERE CodIndividual = " +
                               sql::Number(pkCodIndividual));
    // Starting at -1 keeps that value when EOF_ is true at once, so a person with no candidate row
    // reads -1 rather than 0.
    std::int32_t key = -1;
    if (!rs->EOF_()) Copy(*rs, "CodCandidato", key);
    result = key;
    rs->Close();
  });
  return result;
}

// Lists candidates joined to their person records, narrowed by the criteria given to the Filter.
void classDadosCandidato::CarCandidato(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                       Variant& pkCodIndividual, Variant& pnNome, Variant& pnDatilografia,
                                       Variant& pnFumante, Variant& pnDispHorasExtras, Variant& pnDispViagens,
                                       Variant& pnSituacao) {
  // Six values per list entry. Nome and DataNasc come from the person's record through the join.
  static constexpr Column kColumns[] = {{"CodCandidato"},    {"Nome"},        {"DataNasc"},
                                        {"DispHorasExtras"}, {"DispViagens"}, {"Situacao"}};
  Trapped(DescErr, [&] {
    // The CodIndividual filter names RhsDadosCandidato because both joined tables carry that
    // column. Nome is matched upper-cased with LIKE, and the other flags are matched with '='.
    sql::Filter where;
    where.Add(pkCodIndividual, "RhsDadosCandidato.CodIndividual = ", sql::Number);
    where.Add(pnNome, "UPPER(RhsDadosPessoais.Nome) LIKE ", sql::UpperText);
    where.Add(pnDatilografia, "Datilografia = ", sql::Text);
    where.Add(pnFumante, "RhsDadosPessoais.Fumante = ", sql::Text);
    where.Add(pnDispHorasExtras, "DispHorasExtras = ", sql::Text);
    where.Add(pnDispViagens, "DispViagens = ", sql::Text);
    where.Add(pnSituacao, "RhsDadosCandidato.Situacao = ", sql::Text);
    // The select opens the parenthesis that kJoin closes. Nome, DataNasc and Fumante are taken
    // from the person's record alongside every candidate column.
    std::string statement =
        "SELECT RhsDadosCandidato.*, RhsDadosPessoais.Nome, "
        "RhsDadosPessoais.DataNasc, RhsDadosPessoais.Fumante "
        "FROM ( RhsDadosCandidato " +
        std::string(kJoin) + where.Clause();
    // fAjustaSql gets the finished statement for ConnRH before LoadList runs it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Loads one candidate with the person's name and birth date. Every reference parameter is an
// output, and pkCodCandidato is also read to pick the row.
void classDadosCandidato::BusCandidato(
    ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodIndividual, std::string& pnNome, Date& pnDataNasc,
    std::int32_t& pkCodCandidato, std::string& pnEncaminhadoPor, std::string& pnParentesEmpresa,
    Variant& pnNomeParentes, std::string& pnDatilografia, std::string& pnOutrosTiposTrab,
    Variant& pnDescrOutrosTiposTrab, Variant& pnOutrosConhecimentos, std::string& pnDispHorasExtras,
    std::string& pnDispViagens, double& pnSalarioPretendido, std::string& pnTurnoPreferencial, Variant& pnOutrasFuncoes,
    std::string& pnMeioTransporte, Variant& pnOutrosContatos, Date& pnDataUltimaAtualizacao, std::string& pnSituacao) {
  Trapped(DescErr, [&] {
    // Selected by CodCandidato, so pkCodIndividual is an output here. It is filled from the row,
    // along with Nome and DataNasc from the join.
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsDadosPessoais.Nome, RhsDadosPessoais.DataNasc, "
             "RhsDadosCandidato.* "
             "FROM ( RhsDadosCandidato " +
                 std::string(kJoin) + "WHERE RhsDadosCandidato.CodCandidato = " + sql::Number(pkCodCandidato));
    Copy(*rs, "CodIndividual", pkCodIndividual);
    Copy(*rs, "Nome", pnNome);
    Copy(*rs, "DataNasc", pnDataNasc);
    Copy(*rs, "CodCandidato", pkCodCandidato);
    Copy(*rs, "EncaminhadoPor", pnEncaminhadoPor);
    Copy(*rs, "ParentesEmpresa", pnParentesEmpresa);
    // The Variant outputs take the same nullable columns that Columns writes through TextOrEmpty.
    Copy(*rs, "NomeParentes", pnNomeParentes);
    Copy(*rs, "Datilografia", pnDatilografia);
    Copy(*rs, "OutrosTiposTrab", pnOutrosTiposTrab);
    Copy(*rs, "DescrOutrosTiposTrab", pnDescrOutrosTiposTrab);
    Copy(*rs, "OutrosConhecimentos", pnOutrosConhecimentos);
    Copy(*rs, "DispHorasExtras", pnDispHorasExtras);
    Copy(*rs, "DispViagens", pnDispViagens);
    Copy(*rs, "SalarioPretendido", pnSalarioPretendido);
    Copy(*rs, "TurnoPreferencial", pnTurnoPreferencial);
    Copy(*rs, "OutrasFuncoes", pnOutrasFuncoes);
    Copy(*rs, "MeioTransporte", pnMeioTransporte);
    Copy(*rs, "OutrosContatos", pnOutrosContatos);
    Copy(*rs, "DataUltimaAtualizacao", pnDataUltimaAtualizacao);
    Copy(*rs, "Situacao", pnSituacao);
    rs->Close();
  });
}

// Overwrites the candidate record picked by pkCodCandidato with the arguments passed in.
void classDadosCandidato::AltCandidato(
    ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&, std::int32_t& pkCodIndividual,
    std::int32_t& pkCodCandidato, std::string& pnEncaminhadoPor, std::string& pnParentesEmpresa,
    Variant& pnNomeParentes, std::string& pnDatilografia, std::string& pnOutrosTiposTrab,
    Variant& pnDescrOutrosTiposTrab, Variant& pnOutrosConhecimentos, std::string& pnDispHorasExtras,
    std::string& pnDispViagens, double& pnSalarioPretendido, std::string& pnTurnoPreferencial, Variant& pnOutrasFuncoes,
    std::string& pnMeioTransporte, Variant& pnOutrosContatos, Date& pnDataUltimaAtualizacao, std::string& pnSituacao) {
  Trapped(DescErr, [&] {
    // Every non-key column is rewritten from the arguments, CodIndividual included. kUpdate
    // selects the quoted form of the salary.
    Execute(ConnRH, sql::Update("RhsDadosCandidato",
                                Columns(sql::kUpdate, pkCodIndividual, pkCodCandidato, pnEncaminhadoPor,
                                        pnParentesEmpresa, pnNomeParentes, pnDatilografia, pnOutrosTiposTrab,
                                        pnDescrOutrosTiposTrab, pnOutrosConhecimentos, pnDispHorasExtras, pnDispViagens,
                                        pnSalarioPretendido, pnTurnoPreferencial, pnOutrasFuncoes, pnMeioTransporte,
                                        pnOutrosContatos, pnDataUltimaAtualizacao, pnSituacao),
                                "WHERE CodCandidato = " + sql::Number(pkCodCandidato)));
  });
}

// Adds a candidate record for pkCodIndividual under a newly generated CodCandidato.
void classDadosCandidato::IncCandidato(
    ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&, std::int32_t& pkCodIndividual,
    std::int32_t& pkCodCandidato, std::string& pnEncaminhadoPor, std::string& pnParentesEmpresa,
    Variant& pnNomeParentes, std::string& pnDatilografia, std::string& pnOutrosTiposTrab,
    Variant& pnDescrOutrosTiposTrab, Variant& pnOutrosConhecimentos, std::string& pnDispHorasExtras,
    std::string& pnDispViagens, double& pnSalarioPretendido, std::string& pnTurnoPreferencial, Variant& pnOutrasFuncoes,
    std::string& pnMeioTransporte, Variant& pnOutrosContatos, Date& pnDataUltimaAtualizacao, std::string& pnSituacao) {
  // InsertTrapped receives pkCodCandidato, the table and key column names, and a generator calling
  // fProxCodigo. The writer puts the key it receives in the second column, after pkCodIndividual.
  InsertTrapped(
      ConnRH, DescErr, pkCodCandidato, {"RhsDadosCandidato", "CodCandidato"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsDadosCandidato",
                                    Columns(sql::kInsert, pkCodIndividual, key, pnEncaminhadoPor, pnParentesEmpresa,
                                            pnNomeParentes, pnDatilografia, pnOutrosTiposTrab, pnDescrOutrosTiposTrab,
                                            pnOutrosConhecimentos, pnDispHorasExtras, pnDispViagens,
                                            pnSalarioPretendido, pnTurnoPreferencial, pnOutrasFuncoes, pnMeioTransporte,
                                            pnOutrosContatos, pnDataUltimaAtualizacao, pnSituacao)));
      });
}

void classDadosCandidato::AltSituacao(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                      std::int32_t& pkCodCandidato, std::string& pnSituacao) {
  // Changes only the status and stamps DataUltimaAtualizacao with today's date, rather than with a
  // caller-supplied date as AltCandidato does.
  Trapped(DescErr, [&] {
    // SET names its columns bare: neither database takes a table-qualified target.
    Execute(ConnRH,
            "UPDATE RhsDadosCandidato SET "
            "Situacao = " +
                sql::Quote(pnSituacao) +
                ", "
                "DataUltimaAtualizacao = " +
                sql::Date(Variant(automation::Today())) +
                " "
                "WHERE RhsDadosCandidato.CodCandidato = " +
                sql::Number(pkCodCandidato));
  });
}

std::optional<std::int32_t> classDadosCandidato::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  // NextKey derives the new key from the MaxCod value this query returns.
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodCandidato) AS MaxCod "
                 "FROM RhsDadosCandidato");
}

const com::ClassDescription<classDadosCandidato>& classDadosCandidato::Description() {
  using C = classDadosCandidato;
  // AltCandidato and IncCandidato have identical parameter lists, so both bind this one array of
  // names. It must change if either signature changes.
  static constexpr const char* kRecord[] = {"ConnRH",
                                            "DescErr",
                                            "User",
                                            "SourceMachine",
                                            "pkCodIndividual",
                                            "pkCodCandidato",
                                            "pnEncaminhadoPor",
                                            "pnParentesEmpresa",
                                            "pnNomeParentes",
                                            "pnDatilografia",
                                            "pnOutrosTiposTrab",
                                            "pnDescrOutrosTiposTrab",
                                            "pnOutrosConhecimentos",
                                            "pnDispHorasExtras",
                                            "pnDispViagens",
                                            "pnSalarioPretendido",
                                            "pnTurnoPreferencial",
                                            "pnOutrasFuncoes",
                                            "pnMeioTransporte",
                                            "pnOutrosContatos",
                                            "pnDataUltimaAtualizacao",
                                            "pnSituacao"};
  // Built once, on the first call. fBusCodCandidato is exposed as well. BusCandidato lists pnNome
  // and pnDataNasc where the shared record list has User and SourceMachine.
  static const com::ClassDescription<C> d{
      "Quorvel.classDadosCandidato",
      {
          com::Method<&C::CarComboMeioTransporte>("CarComboMeioTransporte", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::CarComboEncaminhadoPor>("CarComboEncaminhadoPor", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::fBusCodCandidato>("fBusCodCandidato", {"ConnRH", "DescErr", "pkCodIndividual"}),
          com::Method<&C::CarCandidato>("CarCandidato",
                                        {"ConnRH", "DescErr", "vlArray", "pkCodIndividual", "pnNome", "pnDatilografia",
                                         "pnFumante", "pnDispHorasExtras", "pnDispViagens", "pnSituacao"}),
          com::Method<&C::BusCandidato>("BusCandidato", {"ConnRH",
                                                         "DescErr",
                                                         "pkCodIndividual",
                                                         "pnNome",
                                                         "pnDataNasc",
                                                         "pkCodCandidato",
                                                         "pnEncaminhadoPor",
                                                         "pnParentesEmpresa",
                                                         "pnNomeParentes",
                                                         "pnDatilografia",
                                                         "pnOutrosTiposTrab",
                                                         "pnDescrOutrosTiposTrab",
                                                         "pnOutrosConhecimentos",
                                                         "pnDispHorasExtras",
                                                         "pnDispViagens",
                                                         "pnSalarioPretendido",
                                                         "pnTurnoPreferencial",
                                                         "pnOutrasFuncoes",
                                                         "pnMeioTransporte",
                                                         "pnOutrosContatos",
                                                         "pnDataUltimaAtualizacao",
                                                         "pnSituacao"}),
          com::Method<&C::AltCandidato>("AltCandidato", kRecord),
          com::Method<&C::IncCandidato>("IncCandidato", kRecord),
          com::Method<&C::AltSituacao>("AltSituacao",
                                       {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodCandidato", "pnSituacao"}),
      }};
  return d;
}

}  // namespace quorvel
