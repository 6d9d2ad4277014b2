// SPDX-License-Identifier: MIT
#include "quorvel/administration/classFaltaFuncionario.h"

#include "platform/automation/convert.h"
#include "platform/com/bind.h"
#include "quorvel/administration/classTipoFalta.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// Handed to LoadList as the converter for the Justificativa entry in CarFaltaFuncionario's column
// list, so that field goes through JustificationWords.
Variant Justification(Record& r) { return JustificationWords(r.Field("Justificativa")); }

// The columns of RhsFaltaFuncionario in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodFuncionario, std::int32_t pkCodTipoFalta,
                         const Variant& pnDataInicio, const Variant& pnDataFinal, const Variant& pnNrHoras,
                         const std::string& pnObservacao) {
  using sql::kBlank;
  // Shared by AltFaltaFuncionario and IncFaltaFuncionario. Dates and hours arrive as Variant and
  // are written through sql::OptionalDate and sql::OptionalTime. Only the key column is marked
  // sql::kInsertOnly.
  return {{"CodRegFaltaFuncionario", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodFuncionario", sql::Number(pkCodFuncionario), kBlank},
          {"CodTipoFalta", sql::Number(pkCodTipoFalta), kBlank},
          {"DataInicio", sql::OptionalDate(pnDataInicio), kBlank},
          {"DataFinal", sql::OptionalDate(pnDataFinal), kBlank},
          {"NrHoras", sql::OptionalTime(pnNrHoras), kBlank},
          {"Observacao", sql::Quote(pnObservacao)}};
}

}  // namespace

// Reads one absence by key and fills the outputs. These include the employee's CodIndividual and
// Nome and the absence type's DescrTipoFalta and Justificativa, all from the joined tables.
void classFaltaFuncionario::BusFaltaFuncionario(ado::Connection& ConnRH, std::string& DescErr,
                                                std::int32_t& pkCodRegFaltaFuncionario, std::int32_t& pkCodFuncionario,
                                                std::int32_t& pkCodIndividual, std::string& pnNome,
                                                std::int32_t& pkCodTipoFalta, std::string& pnDescrTipoFalta,
                                                std::string& pnJustificativa, Variant& pnDataInicio,
                                                Variant& pnDataFinal, Variant& pnNrHoras, std::string& pnObservacao) {
  Trapped(DescErr, [&] {
    // All three joins are LEFT JOINs, so the absence is returned even without a matching employee,
    // person or absence type; the joined fields are then null.
    RecordsetPtr rs = Open(
        ConnRH,
        "SELECT RhsFaltaFuncionario.*, RhsDadosPessoais.Nome, "
        "RhsDadosPessoais.CodIndividual, RhsTipoFalta.DescrTipoFalta, "
        "RhsTipoFalta.Justificativa "
        "FROM ((( RhsFaltaFuncionario "
        "LEFT JOIN RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsFaltaFuncionario.CodFuncionario) "
        "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual) "
        "LEFT JOIN RhsTipoFalta ON RhsTipoFalta.CodTipoFalta = RhsFaltaFuncionario.CodTipoFalta) "
        "WHERE CodRegFaltaFuncionario = " +
            sql::Number(pkCodRegFaltaFuncionario));
    Copy(*rs, "CodRegFaltaFuncionario", pkCodRegFaltaFuncionario);
    Copy(*rs, "CodFuncionario", pkCodFuncionario);
    Copy(*rs, "CodIndividual", pkCodIndividual);
    Copy(*rs, "Nome", pnNome);
    Copy(*rs, "CodTipoFalta", pkCodTipoFalta);
    Copy(*rs, "DescrTipoFalta", pnDescrTipoFalta);
    Copy(*rs, "Justificativa", pnJustificativa);
    Copy(*rs, "DataInicio", pnDataInicio);
    Copy(*rs, "DataFinal", pnDataFinal);
    Copy(*rs, "NrHoras", pnNrHoras);
    Copy(*rs, "Observacao", pnObservacao);
    rs->Close();
  });
}

// Deletes the row with key pkCodRegFaltaFuncionario. The two unnamed strings are User and
// SourceMachine and are not read.
void classFaltaFuncionario::ExcFaltaFuncionario(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                std::string&, std::int32_t& pkCodRegFaltaFuncionario) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsFaltaFuncionario "
            "WHERE CodRegFaltaFuncionario = " +
                sql::Number(pkCodRegFaltaFuncionario));
  });
}

// Lists absences into vlArray, newest DataInicio first, narrowed by the six Variant criteria.
void classFaltaFuncionario::CarFaltaFuncionario(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                Variant& pkCodRegFaltaFuncionario, Variant& pkCodFuncionario,
                                                Variant& pkCodIndividual, Variant& pkCodTipoFalta,
                                                Variant& pnJustificativa, Variant& pnObservacao) {
  // The fields read for each row. Nome, CodIndividual, DescrTipoFalta and Justificativa come from
  // the joined tables, and only Justificativa has a converter, Justification.
  static constexpr Column kColumns[] = {{"CodRegFaltaFuncionario"},
                                        {"CodIndividual"},
                                        {"CodFuncionario"},
                                        {"Nome"},
                                        {"CodTipoFalta"},
                                        {"DescrTipoFalta"},
                                        {"Justificativa", {}, &Justification},
                                        {"DataInicio"},
                                        {"DataFinal"},
                                        {"NrHoras"},
                                        {"Observacao"}};
  Trapped(DescErr, [&] {
    // CodFuncionario, CodIndividual and CodTipoFalta each exist in two joined tables, so they are
    // qualified with their table to keep them apart. The codes are compared with LIKE against
    // sql::Text literals, while justification and note are upper-cased on the column side.
    sql::Filter where;
    where.Add(pkCodRegFaltaFuncionario, "CodRegFaltaFuncionario LIKE ", sql::Text);
    where.Add(pkCodFuncionario, "RhsFaltaFuncionario.CodFuncionario LIKE ", sql::Text);
    where.Add(pkCodIndividual, "RhsDadosPessoais.CodIndividual LIKE ", sql::Text);
    where.Add(pkCodTipoFalta, "RhsFaltaFuncionario.CodTipoFalta LIKE ", sql::Text);
    where.Add(pnJustificativa, "UPPER(RhsTipoFalta.Justificativa) LIKE ", sql::UpperText);
    where.Add(pnObservacao, "UPPER(Observacao) LIKE ", sql::UpperText);
    // The join keyword for both person-side joins comes from sql::JoinReadBy on the CodIndividual
    // criterion. It is spliced in twice, before RhsDadosFuncionario and before RhsDadosPessoais,
    // while the RhsTipoFalta join is always a LEFT JOIN.
    const std::string person(sql::JoinReadBy({pkCodIndividual}));
    std::string statement =
        " SELECT RhsFaltaFuncionario.*, RhsDadosPessoais.Nome, "
        " RhsDadosPessoais.CodIndividual, RhsTipoFalta.DescrTipoFalta,"
        " RhsTipoFalta.Justificativa "
        " FROM RhsFaltaFuncionario " +
        person + " RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsFaltaFuncionario.CodFuncionario " +
        person +
        " RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual"
        " LEFT JOIN RhsTipoFalta ON RhsTipoFalta.CodTipoFalta = RhsFaltaFuncionario.CodTipoFalta  " +
        where.Clause() + " ORDER BY DataInicio DESC";
    // fAjustaSql sees the finished statement, filter and ORDER BY included, before LoadList opens
    // it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Rewrites the row chosen by pkCodRegFaltaFuncionario with the given values through the shared
// Columns list.
void classFaltaFuncionario::AltFaltaFuncionario(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                std::string&, std::int32_t& pkCodRegFaltaFuncionario,
                                                std::int32_t& pkCodFuncionario, std::int32_t& pkCodTipoFalta,
                                                Variant& pnDataInicio, Variant& pnDataFinal, Variant& pnNrHoras,
                                                std::string& pnObservacao) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsFaltaFuncionario",
                                Columns(pkCodRegFaltaFuncionario, pkCodFuncionario, pkCodTipoFalta, pnDataInicio,
                                        pnDataFinal, pnNrHoras, pnObservacao),
                                "WHERE CodRegFaltaFuncionario = " + sql::Number(pkCodRegFaltaFuncionario)));
  });
}

// Sums the days of each absence whose DataInicio falls between pnDataInicial and pnDataFinal, with
// each absence cut off at pnDataFinal and the optional Variant criteria narrowing the rows.
// Returns 0 when the sum is null and -1 when no row is read. An absence that starts before
// pnDataInicial is not counted at all, even if it runs into the period.
double classFaltaFuncionario::fNrFaltasPeriodo(ado::Connection& ConnRH, std::string& DescErr,
                                               automation::Date& pnDataInicial, automation::Date& pnDataFinal,
                                               Variant& pnJustificativa, Variant& pkCodFuncionario,
                                               Variant& pkCodFilial, Variant& pkCodCA) {
  double result = -1;
  Trapped(DescErr, [&] {
    // Both ends become SQL date literals once and are reused. first and last bound the BETWEEN,
    // and last also caps each absence's end.
    const std::string first = sql::Date(Variant(pnDataInicial));
    const std::string last = sql::Date(Variant(pnDataFinal));
    // Days from the start to the end date, cut at the period's end; one day
    // when the end is missing or before the start.
    const std::string days = DateDays(ConnRH,
                                      "(CASE WHEN DataFinal IS NULL OR DataFinal < DataInicio THEN DataInicio "
                                      "WHEN DataFinal > " +
                                          last + " THEN " + last + " ELSE DataFinal END)") +
                             " + 1 - " + DateDays(ConnRH, "DataInicio");
    // A worked case for the days expression: the period ends on the 31st, and an absence runs from
    // the 28th to the 3rd of the next month. The end is capped at the 31st, so the row adds 31 + 1
    // - 28 = 4 days. A row with no DataFinal adds 1.
    std::string statement =
        " SELECT SUM (" + days +
        ") AS NrFaltas "
        "FROM ((RhsFaltaFuncionario "
        "LEFT JOIN RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsFaltaFuncionario.CodFuncionario) "
        "LEFT JOIN RhsTipoFalta ON RhsTipoFalta.CodTipoFalta = RhsFaltaFuncionario.CodTipoFalta) "
        "WHERE DataInicio BETWEEN " +
        first + " AND " + last + " ";
    // Appends a condition only when its Variant is not null, so an empty criterion leaves the
    // statement unchanged.
    const auto also = [&statement](const Variant& value, std::string_view condition, sql::Filter::Literal literal) {
      if (!value.is_null()) statement += " AND " + std::string(condition) + literal(value);
    };
    also(pnJustificativa, "UPPER(Justificativa) LIKE ", sql::UpperText);
    // The CodFuncionario, CodFilial and CodCA filters read RhsDadosFuncionario, which is why that
    // join is present although none of its fields is selected. The RhsTipoFalta join serves the
    // Justificativa filter.
    also(pkCodFuncionario, " RhsDadosFuncionario.CodFuncionario LIKE ", sql::Text);
    also(pkCodFilial, " RhsDadosFuncionario.CodFilial  LIKE ", sql::Text);
    also(pkCodCA, "  RhsDadosFuncionario.CodCA  LIKE ", sql::Text);
    RecordsetPtr rs = Open(ConnRH, statement);
    if (!rs->EOF_()) {
      Variant total;
      Copy(*rs, "NrFaltas", total);
      // SUM over no rows yields null, which becomes 0. Otherwise the total passes through CDbl and
      // then Int before it is stored in the double result.
      result = total.is_null() ? 0 : automation::Int(automation::CDbl(total));
    }
    rs->Close();
  });
  return result;
}

// Adds an absence. InsertTrapped gets the table and key column names, a generator that asks
// fProxCodigo for a key, and an inserter that writes the row under the key it is handed.
void classFaltaFuncionario::IncFaltaFuncionario(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                std::string&, std::int32_t& pkCodRegFaltaFuncionario,
                                                std::int32_t& pkCodFuncionario, std::int32_t& pkCodTipoFalta,
                                                Variant& pnDataInicio, Variant& pnDataFinal, Variant& pnNrHoras,
                                                std::string& pnObservacao) {
  InsertTrapped(
      ConnRH, DescErr, pkCodRegFaltaFuncionario, {"RhsFaltaFuncionario", "CodRegFaltaFuncionario"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsFaltaFuncionario", Columns(key, pkCodFuncionario, pkCodTipoFalta, pnDataInicio,
                                                                   pnDataFinal, pnNrHoras, pnObservacao)));
      });
}

// Reads the highest CodRegFaltaFuncionario as MaxCod for NextKey to work from. The optional can
// hold no key.
std::optional<std::int32_t> classFaltaFuncionario::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegFaltaFuncionario) AS MaxCod "
                 "FROM RhsFaltaFuncionario ");
}

const com::ClassDescription<classFaltaFuncionario>& classFaltaFuncionario::Description() {
  using C = classFaltaFuncionario;
  // A function-local static built once on first use. Each name list follows its method's
  // parameters in order, so any signature change must be mirrored here.
  static const com::ClassDescription<C> d{
      "Quorvel.classFaltaFuncionario",
      {
          com::Method<&C::BusFaltaFuncionario>(
              "BusFaltaFuncionario", {"ConnRH", "DescErr", "pkCodRegFaltaFuncionario", "pkCodFuncionario",
                                      "pkCodIndividual", "pnNome", "pkCodTipoFalta", "pnDescrTipoFalta",
                                      "pnJustificativa", "pnDataInicio", "pnDataFinal", "pnNrHoras", "pnObservacao"}),
          com::Method<&C::ExcFaltaFuncionario>(
              "ExcFaltaFuncionario", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegFaltaFuncionario"}),
          com::Method<&C::CarFaltaFuncionario>(
              "CarFaltaFuncionario", {"ConnRH", "DescErr", "vlArray", "pkCodRegFaltaFuncionario", "pkCodFuncionario",
                                      "pkCodIndividual", "pkCodTipoFalta", "pnJustificativa", "pnObservacao"}),
          com::Method<&C::AltFaltaFuncionario>(
              "AltFaltaFuncionario",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegFaltaFuncionario", "pkCodFuncionario",
               "pkCodTipoFalta", "pnDataInicio", "pnDataFinal", "pnNrHoras", "pnObservacao"}),
          com::Method<&C::fNrFaltasPeriodo>("fNrFaltasPeriodo",
                                            {"ConnRH", "DescErr", "pnDataInicial", "pnDataFinal", "pnJustificativa",
                                             "pkCodFuncionario", "pkCodFilial", "pkCodCA"}),
          com::Method<&C::IncFaltaFuncionario>(
              "IncFaltaFuncionario",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegFaltaFuncionario", "pkCodFuncionario",
               "pkCodTipoFalta", "pnDataInicio", "pnDataFinal", "pnNrHoras", "pnObservacao"}),
      }};
  return d;
}

}  // namespace quorvel
