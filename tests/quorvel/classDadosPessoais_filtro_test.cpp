// SPDX-License-Identifier: MIT
// classDadosPessoais: the candidate search, against PostgreSQL.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/automation/array.h"
#include "platform/automation/clock.h"
#include "platform/automation/convert.h"
#include "platform/automation/date.h"
#include "platform/automation/regional.h"
#include "quorvel/common/formatting.h"
#include "quorvel/personnel/classDadosPessoais.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using qvtest::Postgres;

automation::VariantArray Codes(std::initializer_list<const char*> s) {
  // The upper bound is size minus one, so the indexes 0 to n-1 match the loop below. The tests put
  // a placeholder such as "X" in element 0, because the search skips that element.
  automation::VariantArray a({automation::Bounds{0, static_cast<long>(s.size()) - 1}});
  long i = 0;
  for (const char* x : s) a.at(i++) = Variant(x);
  return a;
}

// The criteria in the method's order; all Null by default.
struct Criteria {
  Variant sexo = Variant(Null);
  Variant fumante = Variant(Null);
  Variant cargoPret = Variant(Null);
  Variant estadoCivil = Variant(Null);
  Variant filhos = Variant(Null);
  Variant horasExtras = Variant(Null);
  Variant viagens = Variant(Null);
  Variant transporte = Variant(Null);
  // The age range is in whole years. With the ages seeded below (36, 46, 56), only Ana falls in
  // the 40–50 range.
  Variant idadeIni = Variant(Null);
  Variant idadeFim = Variant(Null);
  Variant cidade = Variant(Null);
  Variant grau = Variant(Null);
  Variant cargoExper = Variant(Null);
  // The minimum years of experience only takes effect together with cargoExper. On its own even
  // 50.0 filters nothing. It accepts a number or text with a comma decimal.
  Variant experMin = Variant(Null);
  Variant situacao = Variant(Null);
  // An array of knowledge codes; element 0 is ignored. Every other code must be held, either
  // directly or through a child whose CodCompletoConhec path contains it. Carla's 16 has the path
  // '.15.16.', so it satisfies 15.
  Variant conhec = Variant(Null);
};

// Each TEST_F gets a fresh fixture with its own classDadosPessoais and desc. The database seeded
// in SetUpTestSuite is shared by every test and is not re-seeded between them.
class FiltroTest : public ::testing::Test {
 protected:
  // Born on 1 January, `years` years before this one: the age is years - 1
  // or years whatever year the test runs in.
  static std::string BornYearsAgo(int years) {
    // Only the year is shifted, so the result depends on the run date only through the year.
    const int year = automation::SplitDate(automation::Today()).year - years;
    return "'" + std::to_string(year) + "-01-01'";
  }

  static void SetUpTestSuite() {
    // All six tables are emptied first so leftover rows cannot change the counts. Dora has no
    // candidate row, and candidate 19 points at the missing individual 99, so the inner join keeps
    // only Ana, Bruno and Carla. The lowercase 'f' and 'n' values exercise case-insensitive
    // matching. Ana's experience is 730 + 366 = 1096 days, about 3.0 years. Bruno has 366 days,
    // about 1.0 year.
    qvtest::Exec(
        Postgres(),
        "DELETE FROM RhsDadosPessoais; DELETE FROM RhsDadosCandidato; DELETE FROM RhsCargoCandidato;"
        "DELETE FROM RhsExperCandidato; DELETE FROM RhsConhecCandidato; DELETE FROM RhsConhecimento;"
        "INSERT INTO RhsDadosPessoais (CodIndividual, Nome, NomePai, NomeMae, DataNasc, Sexo, NrIdentidade,"
        " NrCPF, Status, Fumante, CodEstadoCivil, NrFilhos, CodCidade, CodGrauInstrucao) VALUES"
        " (1, 'Carla', 'P1', 'M1', " +
            BornYearsAgo(36) +
            ", 'f', 'RG1', 'CPF1', 'Candidato', 'N', 1, 0, 10, 5),"
            " (2, 'Ana', 'P2', 'M2', " +
            BornYearsAgo(46) +
            ", 'F', 'RG2', 'CPF2', 'Candidato', 'S', 2, 2, 20, 7),"
            " (3, 'Bruno', 'P3', 'M3', " +
            BornYearsAgo(56) +
            ", 'M', 'RG3', 'CPF3', 'Candidato', 'n', 1, 1, 10, 3),"
            " (4, 'Dora', 'P4', 'M4', " +
            BornYearsAgo(41) +
            ", 'F', 'RG4', 'CPF4', 'Funcionário', 'N', 1, 0, 10, 5);"
            "INSERT INTO RhsDadosCandidato (CodCandidato, CodIndividual, Situacao, DispHorasExtras, DispViagens,"
            " MeioTransporte) VALUES (11, 1, 'Ativo', 'S', 'N', 'Carro'), (12, 2, 'Ativo', 'N', 'S', 'Ônibus'),"
            " (13, 3, 'Inativo', 'S', 'S', 'Carro'), (19, 99, 'Ativo', 'S', 'S', 'Carro');"
            "INSERT INTO RhsCargoCandidato VALUES (1, 11, 100), (2, 11, 200), (3, 12, 100);"
            // Ana: 2 + 1 years as 100; Bruno: 1 year as 100 (ends in 2021), Carla: 2 years as 200
            // and 578 days (1.58 years) as 300.
            "INSERT INTO RhsExperCandidato (CodRegExperCandidato, CodCandidato, CodCargo, DataEntrada, DataSaida)"
            " VALUES (1, 12, 100, '2010-01-01', '2012-01-01'), (2, 12, 100, '2013-01-01', '2014-01-02'),"
            " (3, 13, 100, '2020-01-01', '2021-01-01'), (4, 11, 200, '2015-01-01', '2017-01-01'),"
            " (5, 11, 300, '2020-01-01', '2021-08-01');"
            "INSERT INTO RhsConhecimento (CodConhec, CodCompletoConhec) VALUES"
            " (12, '.12.'), (15, '.15.'), (16, '.15.16.'), (20, '.20.');"
            "INSERT INTO RhsConhecCandidato (CodRegConhecCandidato, CodCandidato, CodConhec) VALUES"
            " (1, 11, '12'), (2, 11, '16'), (3, 12, '12'), (4, 13, '15'), (5, 13, '20');");
  }

  // The criteria are taken by value and passed in the method's order. desc is cleared first
  // because a non-empty desc is how the search reports failure, and a stale message would hide a
  // success.
  Variant Run(Criteria k) {
    Variant list;
    desc.clear();
    c.CarDadosPessoaisFiltro(Postgres(), desc, list, k.sexo, k.fumante, k.cargoPret, k.estadoCivil, k.filhos,
                             k.horasExtras, k.viagens, k.transporte, k.idadeIni, k.idadeFim, k.cidade, k.grau,
                             k.cargoExper, k.experMin, k.situacao, k.conhec);
    return list;
  }

  quorvel::classDadosPessoais c;
  std::string desc;
};

TEST_F(FiltroTest, NoCriterionListsEveryCandidateWithAPersonOnceByName) {
  const Variant list = Run({});
  // Row 0 of the list is the caption row. "(Idade)" at index 4 is a computed age that is not a
  // selected column. Keys(list, n) joins column n of the data rows, which come in Nome order.
  ASSERT_EQ(desc, "");
  const auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 4u);
  const char* captions[] = {"CodIndividual", "Nome",         "Status", "Situacao", "(Idade)", "DataNasc",
                            "Sexo",          "NrIdentidade", "NrCPF",  "NomePai",  "NomeMae", "CodCandidato"};
  ASSERT_EQ(rows[0].size(), std::size(captions));
  for (std::size_t i = 0; i < std::size(captions); ++i) EXPECT_EQ(automation::CStr(rows[0][i]), captions[i]);
  EXPECT_EQ(qvtest::Keys(list, 1), "Ana Bruno Carla");
  EXPECT_EQ(qvtest::Keys(list, 3), "Ativo Inativo Ativo");  // the candidate's situation
  EXPECT_EQ(qvtest::Keys(list, 11), "12 13 11");
  // rows[1] is Ana, the first name alphabetically. Columns 9 and 10 hold NomePai and NomeMae, even
  // though they are selected third and fourth.
  EXPECT_EQ(automation::CStr(rows[1][9]), "P2");
  EXPECT_EQ(automation::CStr(rows[1][10]), "M2");
}

TEST_F(FiltroTest, Criteria) {
  struct Case {
    const char* name;
    Criteria k;
    const char* names;
  };
  // Each expected names string is in Nome order. "LowerSMeansNoChildren" shows that "s" means
  // NrFilhos = 0, while "S" means having children. GrauOrHigher keeps codes 5 and 7 and drops
  // Bruno's 3. CargoExper 100 with 2.5 years keeps Ana (about 3.0 years) and drops Bruno (about
  // 1.0). Carla's 578 days under code 300 come to 1.58 years, which passes 1,5 but not 1,6.
  const Case cases[] = {
      {"SexoAnyCase", {.sexo = Variant("f")}, "Ana Carla"},
      {"Fumante", {.fumante = Variant("n")}, "Bruno Carla"},
      {"CargoPretendido", {.cargoPret = Variant(std::int32_t{100})}, "Ana Carla"},
      {"EstadoCivil", {.estadoCivil = Variant(std::int32_t{1})}, "Bruno Carla"},
      {"ComFilhos", {.filhos = Variant("S")}, "Ana Bruno"},
      {"LowerSMeansNoChildren", {.filhos = Variant("s")}, "Carla"},
      {"HorasExtras", {.horasExtras = Variant("S")}, "Bruno Carla"},
      {"Viagens", {.viagens = Variant("S")}, "Ana Bruno"},
      {"Transporte", {.transporte = Variant("Carro")}, "Bruno Carla"},
      {"Cidade", {.cidade = Variant(std::int32_t{10})}, "Bruno Carla"},
      {"GrauOrHigher", {.grau = Variant(std::int32_t{5})}, "Ana Carla"},
      {"Situacao", {.situacao = Variant("Inativo")}, "Bruno"},
      {"CargoExperAlone", {.cargoExper = Variant(std::int32_t{100})}, "Ana Bruno"},
      {"ExperMinSummed", {.cargoExper = Variant(std::int32_t{100}), .experMin = Variant(2.5)}, "Ana"},
      {"ExperMinAloneIgnored", {.experMin = Variant(50.0)}, "Ana Bruno Carla"},
      // Fractional years: 578 days are 1.58 years, enough for 1,5, not for 1,6.
      {"ExperMinFractionText", {.cargoExper = Variant(std::int32_t{300}), .experMin = Variant("1,5")}, "Carla"},
      {"ExperMinFractionNumber", {.cargoExper = Variant(std::int32_t{300}), .experMin = Variant(1.5)}, "Carla"},
      {"ExperMinAboveFraction", {.cargoExper = Variant(std::int32_t{300}), .experMin = Variant("1,6")}, ""},
      {"IdadeRange", {.idadeIni = Variant(std::int32_t{40}), .idadeFim = Variant(std::int32_t{50})}, "Ana"},
      {"Combined", {.sexo = Variant("F"), .cidade = Variant(std::int32_t{10})}, "Carla"},
      {"ConhecElementZeroIgnored", {.conhec = Variant(Codes({"20", "12"}))}, "Ana Carla"},
      {"ConhecAllRequiredWithChildren", {.conhec = Variant(Codes({"X", "12", "15"}))}, "Carla"},
      {"ConhecNoneHolds", {.conhec = Variant(Codes({"X", "12", "20"}))}, ""},
  };
  // Every case runs against the same seed and is expected to succeed, so desc must stay empty.
  for (const Case& k : cases) {
    const Variant list = Run(k.k);
    EXPECT_EQ(desc, "") << k.name;
    EXPECT_EQ(qvtest::Keys(list, 1), k.names) << k.name;
  }
}

TEST_F(FiltroTest, Statements) {
  // Brazilian regional settings make "1,5" parse with a comma decimal. The statement must still
  // print it as 1.5.
  automation::ScopedRegionalSettings brazil(automation::RegionalSettings::brazil());
  struct Case {
    const char* name;
    Criteria k;
    const char* where;
  };
  // The Filhos case shows that conditions are joined with AND in the method's order. ConhecQuote
  // shows that a quote inside a knowledge code is doubled inside the LIKE pattern.
  const Case cases[] = {
      {"Sexo", {.sexo = Variant("f")}, "WHERE UPPER(Sexo) = 'F'"},
      {"Filhos", {.sexo = Variant("m"), .filhos = Variant("s")}, "WHERE UPPER(Sexo) = 'M' AND NrFilhos = 0"},
      {"ExperMinComma",
       {.cargoExper = Variant(std::int32_t{7}), .experMin = Variant("1,5")},
       "WHERE RhsDadosCandidato.CodCandidato IN (SELECT CodCandidato FROM RhsExperCandidato WHERE CodCargo = 7 "
       "GROUP BY CodCandidato HAVING (SUM((CASE WHEN DataSaida is null "
       "then  'TODAY'else  DataSaida end ) - (DataEntrada))/365.0) >= 1.5)"},
      {"Experience",
       {.cargoExper = Variant(std::int32_t{7})},
       "WHERE RhsDadosCandidato.CodCandidato IN (SELECT CodCandidato FROM RhsExperCandidato WHERE CodCargo = 7)"},
      {"Position",
       {.cargoPret = Variant(std::int32_t{3})},
       "WHERE RhsDadosCandidato.CodCandidato IN (SELECT CodCandidato FROM RhsCargoCandidato WHERE CodCargo = 3)"},
      {"ConhecOneLevel",
       {.conhec = Variant(Codes({"X", "12"}))},
       "WHERE RhsDadosCandidato.CodCandidato IN (SELECT CodCandidato FROM RhsConhecCandidato INNER JOIN "
       "RhsConhecimento ON RhsConhecimento.CodConhec = RhsConhecCandidato.CodConhec WHERE CodCompletoConhec "
       "LIKE '%.12.%')"},
      {"ConhecQuote",
       {.conhec = Variant(Codes({"X", "1'2"}))},
       "WHERE RhsDadosCandidato.CodCandidato IN (SELECT CodCandidato FROM RhsConhecCandidato INNER JOIN "
       "RhsConhecimento ON RhsConhecimento.CodConhec = RhsConhecCandidato.CodConhec WHERE CodCompletoConhec "
       "LIKE '%.1''2.%')"},
  };
  // Every statement starts with this fixed select and join. The case's WHERE text and " ORDER BY
  // Nome" are appended after it.
  const std::string head =
      "SELECT RhsDadosPessoais.CodIndividual, Nome, NomePai, NomeMae, DataNasc, Sexo, NrIdentidade, "
      "NrCPF, Status, RhsDadosCandidato.Situacao, RhsDadosCandidato.CodCandidato FROM RhsDadosCandidato "
      "INNER JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosCandidato.CodIndividual ";
  // Experience with no DataSaida is counted up to today. The expected text carries a TODAY marker,
  // which is replaced with today's date as fFormataDataSql formats it.
  const std::string today = quorvel::fFormataDataSql(Variant(automation::Today()));
  for (const Case& k : cases) {
    // A Trace is built per case, so front() is the first statement issued by this case's run.
    qvtest::Trace trace;
    Run(k.k);
    EXPECT_EQ(desc, "") << k.name;
    std::string where = k.where;
    // Only the first TODAY is replaced, and each expected string contains at most one.
    if (auto at = where.find("TODAY"); at != std::string::npos) where.replace(at, 5, today);
    ASSERT_FALSE(trace.statements().empty()) << k.name;
    EXPECT_EQ(trace.statements().front(), head + where + " ORDER BY Nome") << k.name;
  }
}

// SQLite takes the experience condition too (its date arithmetic is its own).
TEST_F(FiltroTest, ExperienceConditionRunsOnSqlite) {
  // Run always uses Postgres, so the call is spelled out with the SQLite connection. Only the
  // Postgres database is seeded here. The test therefore checks that no error is reported and that
  // the 12-column caption row is built.
  Variant list;
  Criteria k{.cargoExper = Variant(std::int32_t{300}), .experMin = Variant("1,5")};
  desc.clear();
  c.CarDadosPessoaisFiltro(qvtest::Sqlite(), desc, list, k.sexo, k.fumante, k.cargoPret, k.estadoCivil, k.filhos,
                           k.horasExtras, k.viagens, k.transporte, k.idadeIni, k.idadeFim, k.cidade, k.grau,
                           k.cargoExper, k.experMin, k.situacao, k.conhec);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(qvtest::Rows(list).at(0).size(), 12u) << "the list was made";
}

TEST_F(FiltroTest, AgeOfNinetyOrMoreIsListed) {
  // Eva is born in 1920, so her computed age is at least 100 whenever the test runs. Only the
  // columns the search needs are filled.
  qvtest::Exec(Postgres(),
               "INSERT INTO RhsDadosPessoais (CodIndividual, Nome, DataNasc) VALUES (5, 'Eva', '1920-01-01');"
               "INSERT INTO RhsDadosCandidato (CodCandidato, CodIndividual, Situacao) VALUES (15, 5, 'Antigo')");
  const Variant list = Run({.situacao = Variant("Antigo")});
  // The extra rows are deleted before the assertions, so a failing ASSERT cannot leave Eva behind
  // for later tests.
  qvtest::Exec(Postgres(),
               "DELETE FROM RhsDadosPessoais WHERE CodIndividual = 5;"
               "DELETE FROM RhsDadosCandidato WHERE CodCandidato = 15");
  EXPECT_EQ(desc, "");
  ASSERT_EQ(qvtest::Keys(list, 1), "Eva");
  // Column 4 of data row 1 is the computed "(Idade)" value.
  EXPECT_GE(automation::CLng(qvtest::Rows(list)[1][4]), 100);
}

TEST_F(FiltroTest, HostileValuesFailOrStayLiterals) {
  struct Case {
    const char* name;
    Criteria k;
    bool fails;
    const char* names;
  };
  // Text values that contain quotes are expected to stay literals that match no one, with no error
  // reported. Non-numeric or empty values in numeric criteria, including experMin, are expected to
  // be reported through desc.
  const Case cases[] = {
      {"QuoteInText", {.transporte = Variant("O'Brien")}, false, ""},
      {"InjectionInText", {.situacao = Variant("x' OR '1'='1")}, false, ""},
      {"InjectionInNumber", {.cidade = Variant("1 OR 1=1")}, true, ""},
      {"EmptyNumber", {.grau = Variant()}, true, ""},
      {"InjectionInExperMin", {.cargoExper = Variant(std::int32_t{100}), .experMin = Variant("0) OR (1=1")}, true, ""},
  };
  for (const Case& k : cases) {
    const Variant list = Run(k.k);
    // desc is streamed into the message so an unexpected failure shows its text. Names are
    // compared only for cases that are not expected to fail, because a failed search's list is not
    // checked.
    EXPECT_EQ(!desc.empty(), k.fails) << k.name << ": " << desc;
    if (!k.fails) {
      EXPECT_EQ(qvtest::Keys(list, 1), k.names) << k.name;
    }
  }
}

}  // namespace
