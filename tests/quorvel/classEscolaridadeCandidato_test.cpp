// SPDX-License-Identifier: MIT
// classEscolaridadeCandidato against PostgreSQL, its list on SQLite too.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/automation/convert.h"
#include "platform/com/object.h"
#include "quorvel/recruitment/classEscolaridadeCandidato.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using qvtest::Postgres;

// A Variant holding Null, leaving a list filter unset.
const Variant kN(Null);

// The head shared by the fetch and list statements; its trailing space lets a WHERE follow
// directly.
constexpr const char* kSelect =
    "SELECT RhsEscolaridadeCandidato.*, RhsNivelEscolaridade.DescrNivel FROM ( RhsEscolaridadeCandidato LEFT JOIN "
    "RhsNivelEscolaridade ON RhsNivelEscolaridade.CodNivel = RhsEscolaridadeCandidato.CodNivel) ";

class EscolaridadeCandidatoTest : public ::testing::Test {
 public:
  void SetUp() override { Seed(Postgres()); }
  // Row 4 names level 9, which has no RhsNivelEscolaridade row, and an empty school. Row 3 has
  // grade 8 and the year 'em curso'. Candidates 12 and 120 let the pattern "12%" match both.
  static void Seed(ado::Connection& conn) {
    qvtest::Exec(conn,
                 "DELETE FROM RhsEscolaridadeCandidato; DELETE FROM RhsNivelEscolaridade;"
                 "INSERT INTO RhsNivelEscolaridade VALUES (1, 'Fundamental'), (2, 'Médio'), (3, 'Superior');"
                 "INSERT INTO RhsEscolaridadeCandidato VALUES (1, 7, 3, 'UFPE', 3, '2010'),"
                 " (2, 7, 2, 'Escola Estadual', 3, '2005'), (3, 12, 3, 'UFPE', 8, 'em curso'),"
                 " (4, 120, 9, '', 1, '1999'), (5, 12, 1, 'Colégio X', 4, '2000')");
  }
  // grade is a std::uint8_t, so only 0 to 255 can be passed; key comes back holding the allocated
  // key.
  std::int32_t Insert(std::int32_t candidate, std::int32_t level, std::string school, std::uint8_t grade,
                      std::string year) {
    std::int32_t key = -1;
    c.IncEscolaridadeCandidato(Postgres(), desc, user, machine, key, candidate, level, school, grade, year);
    return key;
  }
  // An empty Variant from Scalar means no row. A found row's five fields come joined with '|'.
  std::string Row(std::int32_t key) {
    const Variant v = qvtest::Scalar(Postgres(),
                                     "SELECT CodCandidato || '|' || CodNivel || '|' || NomeEntidade || "
                                     "'|' || SerieSemestre || '|' || AnoConclusao "
                                     "FROM RhsEscolaridadeCandidato WHERE CodRegEscolaridadeCandidato = " +
                                         std::to_string(key));
    return v.is_empty() ? "(none)" : automation::CStr(v);
  }

  quorvel::classEscolaridadeCandidato c;
  std::string desc, user = "ana", machine = "estacao1";
};

// The list starts with a value to show the call replaces it. School names come back distinct and
// non-empty, so row 4's '' is left out, and an empty Variant follows them. The statement has no
// ORDER BY, so the names are sorted here before comparing. With the table empty, only the trailing
// empty Variant remains.
TEST_F(EscolaridadeCandidatoTest, Schools) {
  Variant list("replaced");
  c.CarComboNomeEntidade(Postgres(), desc, list);
  auto values = qvtest::Elements(list);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_TRUE(values.back().is_empty());
  std::vector<std::string> names;
  for (std::size_t i = 0; i + 1 < values.size(); ++i) names.push_back(automation::CStr(values[i]));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Colégio X", "Escola Estadual", "UFPE"}));
  qvtest::Exec(Postgres(), "DELETE FROM RhsEscolaridadeCandidato");
  c.CarComboNomeEntidade(Postgres(), desc, list);
  EXPECT_EQ(qvtest::Elements(list), (std::vector<Variant>{Variant()}));
  EXPECT_EQ(desc, "");
}

// Keys go 1, 2, then 42 once 41 exists: one past the maximum, as the "Inc" statement case shows.
// Grade 255, the top of std::uint8_t, and the quoted school and year are stored unchanged.
TEST_F(EscolaridadeCandidatoTest, InsertAllocatesTheNextKey) {
  qvtest::Exec(Postgres(), "DELETE FROM RhsEscolaridadeCandidato");
  EXPECT_EQ(Insert(7, 3, "UFPE", 3, "2010"), 1);
  EXPECT_EQ(Insert(7, 3, "UFPE", 3, "2010"), 2);
  qvtest::Exec(Postgres(), "INSERT INTO RhsEscolaridadeCandidato VALUES (41, 1, 1, 'x', 1, '1')");
  EXPECT_EQ(Insert(8, 2, "O'Brien", 255, "x' OR '1'='1"), 42);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Row(1), "7|3|UFPE|3|2010");
  EXPECT_EQ(Row(42), "8|2|O'Brien|255|x' OR '1'='1");
}

// A row at 2147483647, the largest std::int32_t, leaves no next key to allocate.
TEST_F(EscolaridadeCandidatoTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsEscolaridadeCandidato VALUES (2147483647, 1, 1, 'x', 1, '1')", "RhsEscolaridadeCandidato",
      [&] { return Insert(7, 3, "UFPE", 3, "2010"); }, desc);
}

// Row 6's grade of 300 does not fit the std::uint8_t output. Outputs are written in order until
// one cannot be. Row 6 writes up to the school and sets desc. Row 4 stops after its level, because
// the level's description is missing. A missing key writes nothing else, and row 1 fills
// everything.
TEST_F(EscolaridadeCandidatoTest, Fetch) {
  qvtest::Exec(Postgres(), "INSERT INTO RhsEscolaridadeCandidato VALUES (6, 7, 3, 'UFPE', 300, '2011')");
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* outputs;  // key|candidate|level|description|school|grade|year
  };
  const Case cases[] = {
      {1, "", "1|7|3|Superior|UFPE|3|2010"},
      {77, "3021    Quorvel", "77|-1|-1|old|old|99|old"},
      {4, "94    Quorvel", "4|120|9|old|old|99|old"},  // its level is gone
      {6, "6    Quorvel", "6|7|3|Superior|UFPE|99|old"},
  };
  for (const Case& k : cases) {
    std::int32_t key = k.key, candidate = -1, level = -1;
    std::string descr = "old", school = "old", year = "old";
    std::uint8_t grade = 99;
    desc.clear();
    c.BusEscolaridadeCandidato(Postgres(), desc, key, candidate, level, descr, school, grade, year);
    EXPECT_EQ(desc, k.desc) << k.key;
    EXPECT_EQ(std::to_string(key) + "|" + std::to_string(candidate) + "|" + std::to_string(level) + "|" + descr + "|" +
                  school + "|" + std::to_string(grade) + "|" + year,
              k.outputs);
  }
}

// Only row 3 changes, in every column, with its quotes kept. Key 99 matches no row. desc keeps its
// earlier text through both calls.
TEST_F(EscolaridadeCandidatoTest, UpdateRewritesItsRowAlone) {
  qvtest::Exec(Postgres(), "INSERT INTO RhsEscolaridadeCandidato VALUES (6, 7, 3, 'UFPE', 300, '2011')");
  desc = "texto anterior";
  std::int32_t key = 3, candidate = 18, level = 2, missing = 99;
  std::string school = "O'Brien", year = "x' OR '1'='1";
  std::uint8_t grade = 4;
  c.AltEscolaridadeCandidato(Postgres(), desc, user, machine, key, candidate, level, school, grade, year);
  c.AltEscolaridadeCandidato(Postgres(), desc, user, machine, missing, candidate, level, school, grade, year);
  EXPECT_EQ(Row(3), "18|2|O'Brien|4|x' OR '1'='1");
  EXPECT_EQ(Row(1), "7|3|UFPE|3|2010");
  EXPECT_EQ(desc, "texto anterior");
}

// With row 6 added there are six rows. Deleting 3 leaves five. Key 99 removes nothing and sets no
// desc.
TEST_F(EscolaridadeCandidatoTest, DeleteRemovesItsRowAlone) {
  qvtest::Exec(Postgres(), "INSERT INTO RhsEscolaridadeCandidato VALUES (6, 7, 3, 'UFPE', 300, '2011')");
  desc = "texto anterior";
  std::int32_t key = 3, missing = 99;
  c.ExcEscolaridadeCandidato(Postgres(), desc, user, machine, key);
  c.ExcEscolaridadeCandidato(Postgres(), desc, user, machine, missing);
  EXPECT_EQ(desc, "texto anterior");
  EXPECT_EQ(Row(3), "(none)");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsEscolaridadeCandidato"), 5);
}

class EscolaridadeCandidatoListTest : public qvtest::ListTest<EscolaridadeCandidatoTest> {};

// Five filters: candidate, level, school, grade and year. The statement has no ORDER BY, so
// SortedKeys compares the keys sorted.
TEST_P(EscolaridadeCandidatoListTest, Filters) {
  Seed(conn());
  auto f = Args(5);
  Variant list = qvtest::kUntouchedList;
  c.CarEscolaridadeCandidato(conn(), desc, list, f[0], f[1], f[2], f[3], f[4]);
  ExpectList(desc, list,
             qvtest::Texts({"CodRegEscolaridadeCandidato", "CodCandidato", "CodNivel", "DescrNivel", "SerieSemestre",
                            "NomeEntidade", "AnoConclusao"}),
             qvtest::SortedKeys);
}

const qvtest::ListCase kListCases[] = {
    {"None", {}, "1 2 3 4 5"},
    {"Candidate", {Variant(std::int32_t{12})}, "3 5"},
    {"CandidatePattern", {Variant("12%")}, "3 4 5"},
    {"Level", {kN, Variant(std::int32_t{3})}, "1 3"},
    {"School", {kN, kN, Variant("UFPE")}, "1 3"},
    {"SchoolPattern", {kN, kN, Variant("Escola%")}, "2"},
    {"Grade", {kN, kN, kN, Variant(std::int32_t{3})}, "1 2"},
    {"YearUpperCased", {kN, kN, kN, kN, Variant("em%")}, "3"},
    {"All", {Variant("7"), Variant("3"), Variant("UFPE"), Variant("3"), Variant("2010")}, "1"},
    {"NoMatch", {Variant(std::int32_t{55})}, ""},
    {"QuoteInSchool", {kN, kN, Variant("x' OR '1'='1")}, ""},
    {"InjectionInGrade", {kN, kN, kN, Variant("1 OR 1=1")}, "", "13    Quorvel"},
    {"EmptyGrade", {kN, kN, kN, Variant()}, "", "13    Quorvel"},
};
// Candidate and level are matched as text with LIKE, so "12%" takes 12 and 120. The school is
// matched as written; the year pattern is upper-cased, so "em%" finds 'em curso'. The grade is
// compared with = and no quotes. Text that is no number, or an empty Variant, therefore gives no
// keys and the desc shown.
INSTANTIATE_TEST_SUITE_P(All, EscolaridadeCandidatoListTest, qvtest::OnBothDatabases(kListCases),
                         qvtest::DatabaseCaseName());

// Candidate 120 matches only row 4. Row 0 is the caption row, so rows[1] is row 4. Its grade
// precedes the school and comes back as std::int16_t, and the description of the absent level 9 is
// Null.
TEST_F(EscolaridadeCandidatoTest, ListRowOrder) {
  Variant list, a(std::int32_t{120}), n = kN, b = n, d = n, e = n;
  c.CarEscolaridadeCandidato(Postgres(), desc, list, a, b, d, e, n);
  auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1],
            (std::vector<Variant>{Variant(std::int32_t{4}), Variant(std::int32_t{120}), Variant(std::int32_t{9}), kN,
                                  Variant(std::int16_t{1}), Variant(""), Variant("1999")}))
      << "grade before the school; a missing level gives Null";
  EXPECT_EQ(desc, "");
}

// Both connections get the same filters. The level column is qualified because both joined tables
// have CodNivel. Candidate and level go through LIKE, the grade through =. Only PostgreSQL wraps
// the year column in UPPER, while the pattern is upper-cased for both. The insert reads MAX first
// and uses 6, one past the seeded 5, doubling the quote in 'O''Brien'.
TEST_F(EscolaridadeCandidatoTest, Statements) {
  const auto all = [this](ado::Connection& conn) {
    Variant l, a("7"), b(std::int32_t{3}), d("UF%"), e(std::int32_t{3}), f("em%");
    c.CarEscolaridadeCandidato(conn, desc, l, a, b, d, e, f);
  };
  const std::string where =
      "WHERE (CodCandidato) LIKE '7' AND (RhsEscolaridadeCandidato.CodNivel) LIKE '3' AND "
      "NomeEntidade LIKE 'UF%' AND SerieSemestre = 3 AND ";
  const std::vector<qvtest::StatementCase> cases = {
      {"Inc",
       [this] { Insert(7, 3, "O'Brien", 3, "2010"); },
       {"SELECT MAX(CodRegEscolaridadeCandidato) AS MaxCod FROM RhsEscolaridadeCandidato",
        "INSERT INTO RhsEscolaridadeCandidato (CodRegEscolaridadeCandidato, CodCandidato, CodNivel, NomeEntidade, "
        "SerieSemestre, AnoConclusao) VALUES ( 6,  7,  3, 'O''Brien',  3 , '2010') "}},
      {"Alt",
       [this] {
         std::int32_t key = 4, candidate = 7, level = 2;
         std::string school = "UFPE", year = "2011";
         std::uint8_t grade = 5;
         c.AltEscolaridadeCandidato(Postgres(), desc, user, machine, key, candidate, level, school, grade, year);
       },
       {"UPDATE RhsEscolaridadeCandidato SET CodCandidato = 7, CodNivel = 2, NomeEntidade = 'UFPE', "
        "SerieSemestre = 5, AnoConclusao = '2011' WHERE CodRegEscolaridadeCandidato = 4"}},
      {"Exc",
       [this] {
         std::int32_t key = 4;
         c.ExcEscolaridadeCandidato(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsEscolaridadeCandidato WHERE CodRegEscolaridadeCandidato = 4"}},
      {"Bus",
       [this] {
         std::int32_t key = 2, candidate = 0, level = 0;
         std::string descr, school, year;
         std::uint8_t grade = 0;
         c.BusEscolaridadeCandidato(Postgres(), desc, key, candidate, level, descr, school, grade, year);
       },
       {std::string(kSelect) + "WHERE CodRegEscolaridadeCandidato = 2"}},
      {"Combo",
       [this] {
         Variant l;
         c.CarComboNomeEntidade(Postgres(), desc, l);
       },
       {"SELECT DISTINCT NomeEntidade FROM RhsEscolaridadeCandidato WHERE NomeEntidade <> ''"}},
      {"CarPostgres", [&] { all(Postgres()); }, {kSelect + where + "UPPER(AnoConclusao) LIKE 'EM%'"}},
      {"CarSqlite", [&] { all(qvtest::Sqlite()); }, {kSelect + where + "(AnoConclusao) LIKE 'EM%'"}},
  };
  qvtest::ExpectStatements(cases);
}

// Arguments arrive as strings and are converted. inc[4] is the key slot: it goes in as an empty
// Variant and comes back holding 6, one past the seeded maximum, while desc stays "".
TEST_F(EscolaridadeCandidatoTest, DispatchByName) {
  com::DispatchObject<quorvel::classEscolaridadeCandidato> object;
  const Variant conn = qvtest::ConnRH(true);
  std::vector<Variant> inc{conn,         Variant(""),  Variant("u"),     Variant("m"), Variant(),
                           Variant("9"), Variant("2"), Variant("SENAI"), Variant("3"), Variant("2019")};
  const com::CallResult r = object.Invoke("IncEscolaridadeCandidato", inc);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(inc[1], Variant(""));
  EXPECT_EQ(inc[4], Variant(std::int32_t{6}));
  EXPECT_EQ(Row(6), "9|2|SENAI|3|2019");
}

}  // namespace
