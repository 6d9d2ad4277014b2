// SPDX-License-Identifier: MIT
#include "quorvel/administration/classFerias.h"

#include <utility>

#include "platform/automation/convert.h"
#include "platform/automation/date.h"
#include "platform/automation/error.h"
#include "platform/automation/text.h"
#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/column_values.h"
#include "quorvel/common/formatting.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"
#include "quorvel/personnel/classDadosFuncionario.h"

namespace quorvel {

using automation::Variant;

namespace {

// A date filter as given: a date as a date literal, text quoted as it stands
// (as the database keeps dates, DateTextFor).
std::string DateOrText(ado::Connection& ConnRH, const Variant& value) {
  // The branch rests on the variant's type alone. A string, such as a date the user typed, goes
  // through DateTextFor for this connection and is then quoted. Any other value, a Date for
  // instance, becomes the literal that sql::Date makes.
  return value.is_string() ? sql::Quote(DateTextFor(ConnRH, value.as_string())) : sql::Date(value);
}

// The employee filter: the leading number of the value's text (0 without one).
std::string LeadingNumber(const Variant& value) {
  // The value goes through CStr, then Val, then back into a Variant, so a value whose text is
  // "42x" filters on the number 42, and text without a leading number filters on 0.
  return sql::Number(Variant(automation::Val(automation::CStr(value))));
}

// VacationStart writes the column itself, so its callers pass an empty fragment. Texts of up to
// seven characters ("5/2005", "12/2005") take the month-and-year branch, and longer ones
// ("1/5/2005") are compared as a full date.
std::string VacationStart(const Variant& value) {
  // The length test works on CStr's text, whatever the variant's type.
  const std::string text = automation::CStr(value);
  // A month and year ("5/2005") is compared with the month and year of the
  // start as text; the database offers month, year and & for it.
  if (text.size() <= 7) return "Month(InicioFerias) & '/' & Year(InicioFerias) = " + sql::Quote(text);
  // The trailing blank keeps this condition apart from whatever text is appended after it.
  return "InicioFerias = " + sql::Date(value) + " ";
}

// A bound of the acquisition period compared with AnoMes: a date as the
// date text, a year-month number as it stands.
std::string PeriodBound(const std::string& value) {
  // IsDate decides on the text alone. "1/3/2004" is formatted by fFormataDataSql, while a
  // year-month such as "200403" is not a date and is quoted unchanged.
  const Variant v(value);
  return sql::Quote(automation::IsDate(v) ? fFormataDataSql(v) : value);
}

// The insert ends with its request date and no blank after it; the update's
// last value meets WHERE.
constexpr sql::Ends kEnds{.values = ")", .set = ""};

// The columns of RhsFerias in table order, under `key`; the vacation dates
// and the request date (the insert's alone) as their literals.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodFuncionario, const automation::Date& pnInicioAquisicao,
                         const automation::Date& pnFimAquisicao, std::int16_t pnDiasAGozar, double pnValorFerias,
                         std::string start, std::string end, std::int16_t pnDiasGozados,
                         const std::string& pnStatusFerias, const std::string& pnDecTerceiro, std::string requested) {
  using sql::kBlank;
  // Rows marked kInsertOnly (the key and DtSolicitacao) are left out of the update, so the empty
  // request literal that AltFerias passes never reaches its SQL. kBlank and kTight set the spacing
  // around each literal, and InicioFerias carries its own assignment and separator text.
  return {{"CodRegFerias", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodFuncionario", sql::Number(pkCodFuncionario), kBlank},
          {"InicioAquisicao", sql::Date(pnInicioAquisicao)},
          {"FimAquisicao", sql::Date(pnFimAquisicao)},
          {"DiasAGozar", sql::Number(pnDiasAGozar), kBlank},
          {"ValorFerias", sql::Number(pnValorFerias), kBlank},
          {"InicioFerias", std::move(start), kBlank, {.assign = "  = ", .after_set = " , "}},
          {"FimFerias", std::move(end), kBlank},
          {"DiasGozados", sql::Number(pnDiasGozados), kBlank},
          {"StatusFerias", sql::Quote(pnStatusFerias)},
          {"DecTerceiro", sql::Quote(pnDecTerceiro)},
          {"DtSolicitacao", std::move(requested), sql::kTight, sql::kInsertOnly}};
}

}  // namespace

// The left joins keep the vacation row even when the employee row or the personal-data row is
// missing. pkCodRegFerias is overwritten with the key that is read back.
void classFerias::BusFerias(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegFerias,
                            std::int32_t& pkCodFuncionario, std::string& pnNome, automation::Date& pnInicioAquisicao,
                            automation::Date& pnFimAquisicao, std::int16_t& pnDiasAGozar, double& pnValorFerias,
                            Variant& pnInicioFerias, Variant& pnFimFerias, std::int16_t& pnDiasGozados,
                            std::string& pnStatusFerias, std::string& pnDecTerceiro,
                            automation::Date& pnDtSolicitacao) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsFerias.*, RhsDadosPessoais.Nome "
             "FROM (( RhsFerias "
             "LEFT JOIN RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsFerias.CodFuncionario) "
             "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual) "
             "WHERE CodRegFerias = " +
                 sql::Number(pkCodRegFerias));
    Copy(*rs, "CodRegFerias", pkCodRegFerias);
    Copy(*rs, "CodFuncionario", pkCodFuncionario);
    Copy(*rs, "Nome", pnNome);
    Copy(*rs, "InicioAquisicao", pnInicioAquisicao);
    Copy(*rs, "FimAquisicao", pnFimAquisicao);
    Copy(*rs, "DiasAGozar", pnDiasAGozar);
    Copy(*rs, "ValorFerias", pnValorFerias);
    Copy(*rs, "InicioFerias", pnInicioFerias);
    Copy(*rs, "FimFerias", pnFimFerias);
    Copy(*rs, "DiasGozados", pnDiasGozados);
    Copy(*rs, "StatusFerias", pnStatusFerias);
    Copy(*rs, "DecTerceiro", pnDecTerceiro);
    Copy(*rs, "DtSolicitacao", pnDtSolicitacao);
    rs->Close();
  });
}

// The order matters. The employee is read first, then the base date is reset, and the row is
// deleted last, because after the DELETE no CodFuncionario can be found for this key.
void classFerias::ExcFerias(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                            std::string& SourceMachine, std::int32_t& pkCodRegFerias) {
  Trapped(DescErr, [&] {
    const std::string key = sql::Number(pkCodRegFerias);
    // The base date belongs to the record's employee, looked up before the record goes.
    std::optional<std::int32_t> employee;
    {
      RecordsetPtr rs = Open(ConnRH,
                             "SELECT CodFuncionario FROM RhsFerias "
                             "WHERE CodRegFerias = " +
                                 key);
      // When no row exists or CodFuncionario is Null, the base date is left alone, but the DELETE
      // below still runs.
      if (!rs->EOF_() && !rs->Fields("CodFuncionario").Value().is_null()) {
        std::int32_t cod = 0;
        Copy(*rs, "CodFuncionario", cod);
        employee = cod;
      }
      rs->Close();
    }
    if (employee) {
      classDadosFuncionario record;
      // A Null variant is passed as the new base date for that employee. The call shares DescErr
      // with this method.
      Variant none(automation::Null);
      record.pAltDataBaseFerias(ConnRH, DescErr, User, SourceMachine, *employee, none);
    }
    Execute(ConnRH,
            "DELETE FROM RhsFerias "
            "WHERE CodRegFerias = " +
                key);
  });
}

// The last three parameters have no name and are never read. Description calls them pnDecTerceiro,
// pnValorFerias and pnDtSolicitacao, so they do not filter the list.
void classFerias::CarFerias(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkCodFuncionario,
                            Variant& pnInicioAquisicao, Variant& pnFimAquisicao, Variant& pnInicioFerias,
                            Variant& pnFimFerias, Variant& pnStatusFerias, Variant& pnNomeFuncionario, Variant&,
                            Variant&, Variant&) {
  // Each entry names a list position and, when it differs, the recordset field that fills it;
  // NomeFuncionario reads Nome. ValorFerias appears at two positions. These 14 entries are padded
  // to the 15 columns that LoadList is given below.
  static constexpr Column kNameColumns[] = {{"CodRegFerias"},    {"CodFuncionario"}, {"NomeFuncionario", "Nome"},
                                            {"InicioAquisicao"}, {"FimAquisicao"},   {"DiasAGozar"},
                                            {"ValorFerias"},     {"InicioFerias"},   {"FimFerias"},
                                            {"DiasGozados"},     {"StatusFerias"},   {"DecTerceiro"},
                                            {"ValorFerias"},     {"DtSolicitacao"}};
  // These are the same entries without the name, 13 in all, for the query that has no join.
  static constexpr Column kPlainColumns[] = {
      {"CodRegFerias"}, {"CodFuncionario"}, {"InicioAquisicao"}, {"FimAquisicao"}, {"DiasAGozar"},
      {"ValorFerias"},  {"InicioFerias"},   {"FimFerias"},       {"DiasGozados"},  {"StatusFerias"},
      {"DecTerceiro"},  {"ValorFerias"},    {"DtSolicitacao"}};
  Trapped(DescErr, [&] {
    // A name of only blanks trims to empty, so the search then takes the plain branch and no join
    // is made.
    const bool by_name = !pnNomeFuncionario.is_null() && !automation::Trim(automation::CStr(pnNomeFuncionario)).empty();
    std::string statement;
    std::string conditions;
    // Binding the connection here gives DateOrText the same one-argument shape as the other
    // literal makers. This lets both branches pass it as a value.
    const auto date_or_text = [&ConnRH](const Variant& value) { return DateOrText(ConnRH, value); };
    if (by_name) {
      // The joins are written into the WHERE clause as inner joins, so a vacation row without an
      // employee or personal-data row drops out of a search by name. The name pattern is
      // upper-cased to match UPPER(Nome).
      statement =
          " SELECT RhsFerias.*, RHsDadosPessoais.Nome, RHsDadosFuncionario.CodIndividual"
          " From RhsFerias, RHsDadosPessoais, RHsDadosFuncionario"
          " Where RhsFerias.CodFuncionario = RHsDadosFuncionario.CodFuncionario"
          " AND RHsDadosFuncionario.CodIndividual = RHsDadosPessoais.CodIndividual"
          " AND UPPER(RHsDadosPessoais.Nome) LIKE " +
          sql::UpperText(pnNomeFuncionario);
      // Because the base statement already holds its WHERE, `also` appends each non-Null filter
      // with " AND " in front.
      const auto also = [&conditions](const Variant& value, std::string_view fragment, auto literal) {
        if (!value.is_null()) conditions += " AND " + std::string(fragment) + literal(value);
      };
      // The column is qualified because RHsDadosFuncionario also has a CodFuncionario column in
      // this join.
      also(pkCodFuncionario, "RhsFerias.CodFuncionario = ", LeadingNumber);
      also(pnInicioAquisicao, "InicioAquisicao = ", date_or_text);
      also(pnFimAquisicao, "FimAquisicao = ", date_or_text);
      also(pnInicioFerias, "", VacationStart);
      also(pnFimFerias, "FimFerias = ", date_or_text);
      // StatusFerias is qualified to the vacation table, like CodFuncionario above.
      also(pnStatusFerias, "RHsFerias.StatusFerias = ", sql::Text);
    } else {
      statement =
          " SELECT *"
          " FROM RhsFerias ";
      // The plain query has no WHERE of its own, so sql::Filter collects the same conditions and
      // its Clause supplies the joining words.
      sql::Filter where;
      where.Add(pkCodFuncionario, "CodFuncionario = ", LeadingNumber);
      where.Add(pnInicioAquisicao, "InicioAquisicao = ", date_or_text);
      where.Add(pnFimAquisicao, "FimAquisicao = ", date_or_text);
      where.Add(pnInicioFerias, "", VacationStart);
      where.Add(pnFimFerias, "FimFerias = ", date_or_text);
      where.Add(pnStatusFerias, "StatusFerias = ", sql::Text);
      conditions = where.Clause();
    }
    // Both branches end with the same ordering by acquisition start, then acquisition end.
    statement += conditions +
                 " "
                 "ORDER BY RHsFerias.InicioAquisicao, RHsFerias.FimAquisicao ";
    // fAjustaSql gets the statement with the connection only once it is complete, so the filters
    // and the ordering have all been added before LoadList reads it.
    fAjustaSql(ConnRH, statement);
    if (by_name) {
      // Fifteen columns whatever the table's width: the last one Empty throughout.
      LoadList(ConnRH, statement, vlArray, kNameColumns, 15);
    } else {
      // There is no width argument here, so the list has one column per entry.
      LoadList(ConnRH, statement, vlArray, kPlainColumns);
    }
  });
}

// User and SourceMachine are accepted but never used.
void classFerias::AltFerias(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                            std::int32_t& pkCodRegFerias, std::int32_t& pkCodFuncionario,
                            automation::Date& pnInicioAquisicao, automation::Date& pnFimAquisicao,
                            std::int16_t& pnDiasAGozar, double& pnValorFerias, Variant& pnInicioFerias,
                            Variant& pnFimFerias, std::int16_t& pnDiasGozados, std::string& pnStatusFerias,
                            std::string& pnDecTerceiro) {
  Trapped(DescErr, [&] {
    // The vacation dates arrive as variants and go through OptionalDate, while the acquisition
    // dates are typed Dates and use sql::Date inside Columns.
    const std::string start = sql::OptionalDate(pnInicioFerias);
    // The `{}` request literal is safe to pass because Update skips insert-only rows.
    const std::string end = sql::OptionalDate(pnFimFerias);
    // The update leaves the request date as it is.
    Execute(ConnRH,
            sql::Update("RhsFerias",
                        Columns(pkCodRegFerias, pkCodFuncionario, pnInicioAquisicao, pnFimAquisicao, pnDiasAGozar,
                                pnValorFerias, start, end, pnDiasGozados, pnStatusFerias, pnDecTerceiro, {}),
                        "WHERE CodRegFerias = " + sql::Number(pkCodRegFerias), kEnds));
  });
}

void classFerias::IncFerias(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                            std::int32_t& pkCodRegFerias, std::int32_t& pkCodFuncionario,
                            automation::Date& pnInicioAquisicao, automation::Date& pnFimAquisicao,
                            std::int16_t& pnDiasAGozar, double& pnValorFerias, Variant& pnInicioFerias,
                            Variant& pnFimFerias, std::int16_t& pnDiasGozados, std::string& pnStatusFerias,
                            std::string& pnDecTerceiro, Variant& pnDtSolicitacao) {
  Trapped(DescErr, [&] {
    // The dates are converted before anything is sent: a request date that is
    // Null (94) or Empty (13), or an Empty vacation date (13), sends nothing.
    pkCodRegFerias = 0;
    // The request date uses sql::Date rather than OptionalDate, so, unlike the vacation dates, it
    // has no optional form.
    const std::string start = sql::OptionalDate(pnInicioFerias);
    const std::string end = sql::OptionalDate(pnFimFerias);
    const std::string requested = sql::Date(pnDtSolicitacao);
    // InsertWithNewKey is given the table and key column, fProxCodigo as the source of new keys,
    // and the insert to run with a key. It reports the key through pkCodRegFerias, which was set
    // to 0 beforehand.
    InsertWithNewKey(
        ConnRH, pkCodRegFerias, {"RhsFerias", "CodRegFerias"}, [&] { return fProxCodigo(ConnRH, DescErr); },
        [&](std::int32_t key) {
          // kEnds closes the insert's values with ")" straight after the request date.
          Execute(ConnRH, sql::Insert("RhsFerias",
                                      Columns(key, pkCodFuncionario, pnInicioAquisicao, pnFimAquisicao, pnDiasAGozar,
                                              pnValorFerias, start, end, pnDiasGozados, pnStatusFerias, pnDecTerceiro,
                                              requested),
                                      kEnds));
        });
  });
}

// Only StatusFerias changes; User and SourceMachine are unused.
void classFerias::pAltStatusFerias(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                   std::int32_t& pkCodRegFerias, std::string& pnStatusFerias) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "UPDATE RhsFerias SET "
            "StatusFerias = " +
                sql::Quote(pnStatusFerias) + "WHERE CodRegFerias = " + sql::Number(pkCodRegFerias));
  });
}

// Only DecTerceiro changes, through the same kind of single-column update as pAltStatusFerias.
void classFerias::pAltStatusDecTerceiro(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::int32_t& pkCodRegFerias, std::string& pnStatus) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "UPDATE RhsFerias SET "
            "DecTerceiro = " +
                sql::Quote(pnStatus) + " WHERE CodRegFerias = " + sql::Number(pkCodRegFerias));
  });
}

// This reads the normal ('NOR') payslip of the previous month, adds half its TotalProventos to the
// vacation payslip's TotalLiquido, and writes the sum to two tables.
void classFerias::pAltValorFeriasCOMDecimo(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                                           std::string& SourceMachine, std::int32_t& pkCodFuncionario,
                                           std::string& pnAnoMesAnterior, std::int32_t& pnCodContraCheque,
                                           std::int32_t& pnCodRegFerias) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT TotalProventos FROM FlpCCCabecalho "
             "WHERE CodFuncionario = " +
                 sql::Number(pkCodFuncionario) + " AND AnoMes = " + sql::Quote(pnAnoMesAnterior) + " AND Tipo = 'NOR'");
    // Without a normal payslip for that month, the work falls back to the value without the
    // thirteenth share.
    if (rs->EOF_()) {
      rs->Close();
      pAltValorFeriasSEMDecimo(ConnRH, DescErr, User, SourceMachine, pnCodContraCheque, pnCodRegFerias);
      // The month is taken from the last two characters of the year-month, or the whole text when
      // it is shorter. For example, "200503" gives "03", CInt gives 3, and MonthName(3) names
      // March.
      const std::string month = pnAnoMesAnterior.substr(pnAnoMesAnterior.size() < 2 ? 0 : pnAnoMesAnterior.size() - 2);
      // This assignment comes after the fallback, so it replaces any text the fallback left in
      // DescErr.
      DescErr = "9999 Funcionário sem Contra Cheque no mês de " +
                automation::MonthName(automation::CInt(Variant(month))) + "." + "\r" +
                "Férias calculadas sem parcela de Décimo Terceiro.";
      return;
    }
    double proventos = 0;
    Copy(*rs, "TotalProventos", proventos);
    rs->Close();
    // As a worked example, TotalProventos 3000.50 gives decimo 1500.25. With TotalLiquido 4200.00
    // the value written is 5700.25.
    const double decimo = automation::Round(proventos / 2, 2);
    // This is the vacation ('FER') payslip, chosen by its key alone, not by employee or month.
    rs = Open(ConnRH,
              "SELECT TotalLiquido FROM FlpCCCabecalho "
              "WHERE CodContracheque = " +
                  sql::Number(pnCodContraCheque) + " AND Tipo = 'FER'");
    double liquido = 0;
    Copy(*rs, "TotalLiquido", liquido);
    const std::string valor = fFormataNumeroSql(Variant(automation::Round(liquido + decimo, 2)));
    // The same formatted sum becomes the vacation payslip's TotalProventos and then the record's
    // ValorFerias.
    Execute(ConnRH,
            "UPDATE FlpCCCabecalho SET "
            "TotalProventos = " +
                valor + " WHERE CodContracheque = " + sql::Number(pnCodContraCheque) + " AND Tipo = 'FER'");
    Execute(ConnRH,
            "UPDATE RhsFerias SET "
            "ValorFerias = " +
                valor + " WHERE CodRegFerias = " + sql::Number(pnCodRegFerias));
    rs->Close();
  });
}

// ValorFerias becomes the vacation payslip's TotalLiquido, written without rounding.
void classFerias::pAltValorFeriasSEMDecimo(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                           std::int32_t& pkCodContracheque, std::int32_t& pnCodRegFerias) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT TotalLiquido FROM FlpCCCabecalho "
                           "WHERE CodContraCheque = " +
                               sql::Number(pkCodContracheque) + " AND Tipo = 'FER'");
    // When no 'FER' payslip has this key, nothing is updated and DescErr gets no message from this
    // code.
    if (!rs->EOF_()) {
      double liquido = 0;
      Copy(*rs, "TotalLiquido", liquido);
      Execute(ConnRH,
              "UPDATE RhsFerias SET "
              "ValorFerias = " +
                  fFormataNumeroSql(liquido) + " WHERE CodRegFerias = " + sql::Number(pnCodRegFerias));
    }
    rs->Close();
  });
}

// The flow is: find the period's normal payslips, group their hour items by event (events marked
// IncidFerias 'S'), then add one averaged item per event to the vacation payslip.
void classFerias::pCalculaMediaEvento(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                                      std::string& SourceMachine, std::int32_t& pkCodFuncionario,
                                      std::int32_t& pkCodContracheque, std::string& pnDtIniAqui,
                                      std::string& pnDtFinAqui) {
  Trapped(DescErr, [&] {
    // Two year-month numbers a year apart make twelve months; any other span none.
    const double months = automation::Val(pnDtFinAqui) - automation::Val(pnDtIniAqui) == 100 ? 12 : 0;
    // AnoMes is compared with quoted text, so the bounds work as a text range and both ends are
    // included.
    RecordsetPtr rs = Open(ConnRH,
                           " SELECT CodContraCheque FROM FlpCCCabecalho"
                           " WHERE CodFuncionario = " +
                               sql::Number(pkCodFuncionario) + " AND AnoMes >= " + PeriodBound(pnDtIniAqui) +
                               " AND AnoMes <= " + PeriodBound(pnDtFinAqui) + " AND Tipo = 'NOR'");
    std::string payslips;
    // This builds "CodContraCheque = 7 OR CodContraCheque = 9", which is reused in parentheses by
    // both queries below.
    for (; !rs->EOF_(); rs->MoveNext()) {
      if (!payslips.empty()) payslips += " OR ";
      payslips += "CodContraCheque = " + automation::CStr(Record(*rs).Field("CodContracheque"));
    }
    rs->Close();
    // With no payslips in the period, the method returns before the month check, and nothing is
    // added.
    if (payslips.empty()) return;
    // The query returns one row per event that has hour items ('H') on those payslips and incides
    // on vacation.
    rs = Open(ConnRH,
              " SELECT COUNT(FlpCCItens.CodEventoDet)AS Contador,FlpCCItens.CodEventoDet "
              " FROM FlpCCItens, FlpEventoDetalhe"
              " WHERE FlpCCItens.CodEventoDet = FlpEventoDetalhe.CodEventoDet"
              " AND FlpEventoDetalhe.IncidFerias = 'S'"
              " AND (" +
                  payslips + ")" +
                  " AND FlpCCItens.Unidade = 'H'"
                  " GROUP BY FlpCCItens.CodEventoDet");
    for (; !rs->EOF_(); rs->MoveNext()) {
      std::int32_t evento = 0;
      Copy(*rs, "CodEventoDet", evento);
      // The total of the hours that Contador counts: the event's hour items on the period's payslips.
      RecordsetPtr items = Open(ConnRH,
                                " SELECT Unidade, Referencia ,Valor FROM FlpCCItens"
                                " WHERE CodEventoDet = " +
                                    sql::Number(evento) + " AND (" + payslips + ")" + " AND Unidade = 'H'");
      double total = 0;
      std::string unidade = "H";
      for (; !items->EOF_(); items->MoveNext()) {
        double referencia = 0;
        Copy(*items, "Referencia", referencia);
        total += referencia;
      }
      items->Close();
      // With months at 0, error 11 is raised at the first event, before any item is added for it.
      if (months == 0) automation::raise(11);
      // For example, 150 hours over 12 months gives a media of 12.5.
      double media = automation::Round(total / months, 2), zero = 0;
      std::int32_t key = 0, none = 0;
      // The items object is created on the first event of the first call and kept for later calls.
      if (!mobjCCItens) mobjCCItens = std::make_unique<classCCItens>();
      // The average and the unit "H" go to pkCodContracheque for this event, with a key of 0 and
      // zeros for the remaining numbers. DescErr is shared with this call.
      mobjCCItens->IncCCItens(ConnRH, DescErr, User, SourceMachine, key, pkCodContracheque, evento, media, unidade,
                              zero, none, none, none, none);
    }
    rs->Close();
  });
}

// The new key is worked out from the current MAX(CodRegFerias) through NextKey.
std::optional<std::int32_t> classFerias::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegFerias) AS MaxCod "
                 "FROM RhsFerias");
}

// Each name list follows its method's parameters in order, including CarFerias's three unnamed
// trailing ones, so adding or reordering parameters needs the same change here.
const com::ClassDescription<classFerias>& classFerias::Description() {
  using C = classFerias;
  // As a function-local static, the description is built once, on the first call.
  static const com::ClassDescription<C> d{
      "Quorvel.classFerias",
      {
          com::Method<&C::BusFerias>(
              "BusFerias", {"ConnRH", "DescErr", "pkCodRegFerias", "pkCodFuncionario", "pnNome", "pnInicioAquisicao",
                            "pnFimAquisicao", "pnDiasAGozar", "pnValorFerias", "pnInicioFerias", "pnFimFerias",
                            "pnDiasGozados", "pnStatusFerias", "pnDecTerceiro", "pnDtSolicitacao"}),
          com::Method<&C::ExcFerias>("ExcFerias", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegFerias"}),
          com::Method<&C::CarFerias>(
              "CarFerias", {"ConnRH", "DescErr", "vlArray", "pkCodFuncionario", "pnInicioAquisicao", "pnFimAquisicao",
                            "pnInicioFerias", "pnFimFerias", "pnStatusFerias", "pnNomeFuncionario", "pnDecTerceiro",
                            "pnValorFerias", "pnDtSolicitacao"}),
          com::Method<&C::AltFerias>(
              "AltFerias", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegFerias", "pkCodFuncionario",
                            "pnInicioAquisicao", "pnFimAquisicao", "pnDiasAGozar", "pnValorFerias", "pnInicioFerias",
                            "pnFimFerias", "pnDiasGozados", "pnStatusFerias", "pnDecTerceiro"}),
          com::Method<&C::IncFerias>(
              "IncFerias", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegFerias", "pkCodFuncionario",
                            "pnInicioAquisicao", "pnFimAquisicao", "pnDiasAGozar", "pnValorFerias", "pnInicioFerias",
                            "pnFimFerias", "pnDiasGozados", "pnStatusFerias", "pnDecTerceiro", "pnDtSolicitacao"}),
          com::Method<&C::pAltStatusFerias>(
              "pAltStatusFerias", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegFerias", "pnStatusFerias"}),
          com::Method<&C::pAltValorFeriasCOMDecimo>("pAltValorFeriasCOMDecimo",
                                                    {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodFuncionario",
                                                     "pnAnoMesAnterior", "pnCodContraCheque", "pnCodRegFerias"}),
          com::Method<&C::pAltValorFeriasSEMDecimo>(
              "pAltValorFeriasSEMDecimo",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodContracheque", "pnCodRegFerias"}),
          com::Method<&C::pAltStatusDecTerceiro>(
              "pAltStatusDecTerceiro", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegFerias", "pnStatus"}),
          com::Method<&C::pCalculaMediaEvento>("pCalculaMediaEvento",
                                               {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodFuncionario",
                                                "pkCodContracheque", "pnDtIniAqui", "pnDtFinAqui"}),
      }};
  return d;
}

}  // namespace quorvel
