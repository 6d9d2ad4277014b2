// SPDX-License-Identifier: MIT
// classCursos against PostgreSQL, its list on SQLite too.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/automation/convert.h"
#include "platform/com/object.h"
#include "quorvel/recruitment/classCursos.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using qvtest::Postgres;

// Tests classCursos's insert, fetch, update, delete and list calls against PostgreSQL, and runs
// the list filters against SQLite as well. SetUp empties RhsCursos and RhsDadosPessoais before
// each test. Tests that need data call Seed, which refills both tables with two people and five
// courses. Course 4 points at person 9, who has no personal row. Results are checked by reading
// rows back through Row and by comparing the exact SQL each call sends. kNull is the Variant
// passed for a list filter that is not used.
const Variant kNull(Null);

// Common prefix of the fetch and list statements. Because of the LEFT JOIN, a course whose person
// is missing still comes back, with a null Nome. It ends in a space so a WHERE clause can be
// appended directly.
constexpr const char* kSelect =
    "SELECT RhsCursos.*, RhsDadosPessoais.Nome FROM ( RhsCursos LEFT JOIN RhsDadosPessoais ON "
    "RhsDadosPessoais.CodIndividual = RhsCursos.CodIndividual) ";

// Arguments of IncCurso bundled into one brace list. key starts at -1 and receives the allocated
// key from IncCurso.
struct Course {
  std::int32_t key = -1, person = 0;
  std::string name, institution, period, duration, diploma;
};

class CursosTest : public ::testing::Test {
 public:
  // Only PostgreSQL is emptied here; the SQLite list runs depend on Seed clearing that database's
  // tables.
  void SetUp() override { qvtest::Exec(Postgres(), "DELETE FROM RhsCursos; DELETE FROM RhsDadosPessoais"); }
  // Takes a connection so the parameterized list tests can fill either database. Course 4 names
  // person 9, who has no row, and course 5 has a NULL period; both drive edge cases in Fetch and
  // the list. Course 4's diploma 'SIM' differs in case from the others' 'Sim', so the diploma
  // filter's case folding shows.
  static void Seed(ado::Connection& conn) {
    qvtest::Exec(conn,
                 "DELETE FROM RhsCursos; DELETE FROM RhsDadosPessoais;"
                 "INSERT INTO RhsDadosPessoais (CodIndividual, Nome) VALUES (1, 'Ana Souza'), (2, 'João Lima');"
                 "INSERT INTO RhsCursos VALUES (1, 1, 'Inglês avançado', 'Cultura Inglesa', '2019', '2 anos', 'Sim'),"
                 " (2, 1, 'Excel', 'SENAC', '2020/1', '40 h', 'Não'),"
                 " (3, 2, 'Gestão de pessoas', 'FGV', '2018', '1 ano', 'Sim'),"
                 " (4, 9, 'Inglês básico', 'Escola 50%', '2015', '6 meses', 'SIM'),"
                 " (5, 2, 'Redes', 'SENAI', NULL, '1 ano', 'Sim')");
  }
  // The struct is taken by value so callers can pass a brace list. IncCurso writes the new key
  // into k.key, and that copy is returned so tests can read the key.
  Course Insert(Course k) {
    c.IncCurso(Postgres(), desc, user, machine, k.key, k.person, k.name, k.institution, k.period, k.duration,
               k.diploma);
    return k;
  }
  // Joins the stored columns with '|' so one string comparison checks a whole row. When no row
  // matches, the scalar is empty and the text is '(none)'.
  std::string Row(std::int32_t key) {
    const Variant v = qvtest::Scalar(Postgres(),
                                     "SELECT CodIndividual || '|' || NomeCurso || '|' || Entidade || '|' || "
                                     "AnoPeriodo || '|' || Duracao || '|' || Diploma FROM RhsCursos "
                                     "WHERE CodRegCurso = " +
                                         std::to_string(key));
    return v.is_empty() ? "(none)" : automation::CStr(v);
  }

  quorvel::classCursos c;
  std::string desc, user = "ana", machine = "estacao1";
};

TEST_F(CursosTest, InsertAllocatesTheNextKey) {
  // On an empty table the first key is 1.
  EXPECT_EQ(Insert({-1, 1, "Inglês", "Cultura", "2019", "2 anos", "Sim"}).key, 1);
  // Inserting row 41 directly shows the key is the current maximum plus one: the next insert gets
  // 42, not 2.
  qvtest::Exec(Postgres(), "INSERT INTO RhsCursos (CodRegCurso, CodIndividual) VALUES (41, 1)");
  // Quotes and SQL-looking text are passed as plain values and must come back unchanged in
  // Row(42).
  EXPECT_EQ(Insert({-1, 2, "O'Brien", "x' OR '1'='1", "UPPER", "cstr(1)", "csng"}).key, 42);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Row(1), "1|Inglês|Cultura|2019|2 anos|Sim");
  EXPECT_EQ(Row(42), "2|O'Brien|x' OR '1'='1|UPPER|cstr(1)|csng");
}

TEST_F(CursosTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  // Plants a row at the largest int32 key, so maximum plus one cannot be represented. The callback
  // runs the insert and returns its key to the shared helper, which also receives desc.
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsCursos (CodRegCurso, CodIndividual) VALUES (2147483647, 1)", "RhsCursos",
      [&] {
        return Insert({-1, 1, "a", "b", "c", "d", "e"}).key;
      },
      desc);
}

TEST_F(CursosTest, Fetch) {
  Seed(Postgres());
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* outputs;  // key|person|name|course|institution|period|duration|diploma; "old"/-1 untouched
  };
  // Key 1 fills every output. Key 77 has no row: desc gets the error text and person stays -1. For
  // key 4 the person is written as 9, but because that person has no row, the name and every later
  // output stay 'old'. Key 5's NULL period stops the copy after the institution, with the same
  // error text.
  const Case cases[] = {
      {1, "", "1|1|Ana Souza|Inglês avançado|Cultura Inglesa|2019|2 anos|Sim"},
      {77, "3021    Quorvel", "77|-1|old|old|old|old|old|old"},
      {4, "94    Quorvel", "4|9|old|old|old|old|old|old"},  // the person is missing
      {5, "94    Quorvel", "5|2|João Lima|Redes|SENAI|old|old|old"},
  };
  for (const Case& k : cases) {
    // Outputs are preset to -1 and 'old' on each round, so the expected string shows exactly which
    // ones BusCurso wrote before it stopped.
    std::int32_t key = k.key, person = -1;
    std::string n = "old", a = "old", b = "old", p = "old", d = "old", g = "old";
    // Cleared each round so an error text from an earlier case cannot carry over.
    desc.clear();
    c.BusCurso(Postgres(), desc, key, person, n, a, b, p, d, g);
    EXPECT_EQ(desc, k.desc) << k.key;
    EXPECT_EQ(
        std::to_string(key) + "|" + std::to_string(person) + "|" + n + "|" + a + "|" + b + "|" + p + "|" + d + "|" + g,
        k.outputs);
  }
}

TEST_F(CursosTest, UpdateRewritesItsRowAlone) {
  Seed(Postgres());
  // desc starts non-empty to show that calls which succeed, or touch no row, leave it as it was.
  desc = "texto anterior";
  std::int32_t key = 2, person = 2, missing = 99;
  std::string a = "Excel avançado", b = "SENAC d'Oeste", p = "2021", d = "60 h", g = "Sim";
  c.AltCurso(Postgres(), desc, user, machine, key, person, a, b, p, d, g);
  // Key 99 has no row. The update matches nothing and is not reported as an error, as the
  // unchanged desc shows.
  c.AltCurso(Postgres(), desc, user, machine, missing, person, a, b, p, d, g);
  EXPECT_EQ(desc, "texto anterior");
  EXPECT_EQ(Row(2), "2|Excel avançado|SENAC d'Oeste|2021|60 h|Sim");
  // Course 1 keeps its seeded values, so the WHERE clause kept the update to key 2.
  EXPECT_EQ(Row(1), "1|Inglês avançado|Cultura Inglesa|2019|2 anos|Sim");
}

TEST_F(CursosTest, DeleteRemovesItsRowAlone) {
  Seed(Postgres());
  desc = "texto anterior";
  std::int32_t key = 2, missing = 99;
  c.ExcCurso(Postgres(), desc, user, machine, key);
  c.ExcCurso(Postgres(), desc, user, machine, missing);
  EXPECT_EQ(desc, "texto anterior");
  // Five seeded rows minus key 2 leaves four; deleting 99 removed nothing and set no error.
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsCursos"), 4);
}

class CursosListTest : public qvtest::ListTest<CursosTest> {};

// The courses' names, sorted.
std::string CourseNames(const Variant& list) {
  // Column 2 is NomeCurso in the caption order passed to ExpectList. Sorting makes the expected
  // text independent of row order.
  std::vector<std::string> names;
  for (const Variant& v : qvtest::Column(list, 2)) names.push_back(automation::CStr(v));
  std::sort(names.begin(), names.end());
  std::string text;
  for (const auto& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

TEST_P(CursosListTest, Filters) {
  Seed(conn());
  // The five filters are person, course name, institution, period and diploma, in CarCurso's
  // order, as the positions in kListCases show.
  auto f = Args(5);
  // Starts as qvtest::kUntouchedList so the check can see whether CarCurso replaced it.
  Variant list = qvtest::kUntouchedList;
  c.CarCurso(conn(), desc, list, f[0], f[1], f[2], f[3], f[4]);
  ExpectList(desc, list,
             qvtest::Texts({"CodIndividual", "Nome", "NomeCurso", "Entidade", "AnoPeriodo", "Duracao", "Diploma"}),
             CourseNames);
}

// Each case lists its filters in argument order, then the expected sorted names, then an optional
// expected desc. Text filters match anywhere and ignore case, accented letters included. A '_'
// given by the caller acts as a wildcard. Diploma compares whole values without case, so 'S' finds
// nothing while 'sim' finds both 'Sim' and 'SIM'. Period '20' skips course 5, whose period is
// NULL. A person that is not a number, is empty or is empty text is refused with the error text.
const qvtest::ListCase kListCases[] = {
    {"None", {}, "Excel, Gestão de pessoas, Inglês avançado, Inglês básico, Redes"},
    {"Person", {Variant(std::int32_t{2})}, "Gestão de pessoas, Redes"},
    {"PersonAsText", {Variant("1")}, "Excel, Inglês avançado"},
    {"NameAnywhere", {kNull, Variant("inglês")}, "Inglês avançado, Inglês básico"},
    {"NameAnywhereAscii", {kNull, Variant("ado")}, "Inglês avançado"},
    {"CallersWildcards", {kNull, Variant("i_gl")}, "Inglês avançado, Inglês básico"},
    {"Institution", {kNull, kNull, Variant("sena")}, "Excel, Redes"},
    {"Period", {kNull, kNull, kNull, Variant("20")}, "Excel, Gestão de pessoas, Inglês avançado, Inglês básico"},
    {"DiplomaWhole",
     {kNull, kNull, kNull, kNull, Variant("sim")},
     "Gestão de pessoas, Inglês avançado, Inglês básico, Redes"},
    {"DiplomaStartOnly", {kNull, kNull, kNull, kNull, Variant("S")}, ""},
    {"All",
     {Variant(std::int32_t{1}), Variant("ingl"), Variant("cultura"), Variant("19"), Variant("SIM")},
     "Inglês avançado"},
    {"QuoteInName", {kNull, Variant("x' OR '1'='1")}, ""},
    {"PersonInjection", {Variant("1 OR 1=1")}, "", "13    Quorvel"},
    {"PersonEmpty", {Variant()}, "", "13    Quorvel"},
    {"PersonEmptyText", {Variant("")}, "", "13    Quorvel"},
};
INSTANTIATE_TEST_SUITE_P(All, CursosListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

TEST_F(CursosTest, ListOnAnEmptyTableGivesTheCaptions) {
  Variant list, a = kNull, b = kNull, d = kNull, e = kNull, f = kNull;
  // With no rows, the list still holds one row: the seven captions.
  c.CarCurso(Postgres(), desc, list, a, b, d, e, f);
  EXPECT_EQ(qvtest::Rows(list).size(), 1u);
  EXPECT_EQ(qvtest::Rows(list)[0].size(), 7u);
}

TEST_F(CursosTest, ListKeepsACourseWhosePersonIsMissing) {
  Seed(Postgres());
  Variant list, person(std::int32_t{9}), b = kNull, d = kNull, e = kNull, f = kNull;
  // Person 9 has no personal row, yet course 4 is listed. The left join leaves the name, column 1,
  // null.
  c.CarCurso(Postgres(), desc, list, person, b, d, e, f);
  EXPECT_EQ(desc, "");
  const auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0], Variant(std::int32_t{9}));
  EXPECT_TRUE(rows[1][1].is_null()) << "a course whose person is missing";
}

TEST_F(CursosTest, Statements) {
  const std::vector<qvtest::StatementCase> cases = {
      {"Inc",
       [this] {
         // The key query runs first. The insert doubles the quote in O'Brien and uses key 1
         // because the table is empty.
         Insert({-1, 3, "O'Brien", "b", "c", "d", "e"});
       },
       {"SELECT MAX(CodRegCurso) AS MaxCod FROM RhsCursos",
        "INSERT INTO RhsCursos (CodRegCurso, CodIndividual, NomeCurso, Entidade, AnoPeriodo, Duracao, Diploma) "
        "VALUES ( 1,  3, 'O''Brien', 'b', 'c', 'd', 'e') "}},
      {"Alt",
       [this] {
         std::int32_t key = 7, person = 3;
         std::string a = "a", b = "b", p = "c", d = "d", g = "e";
         c.AltCurso(Postgres(), desc, user, machine, key, person, a, b, p, d, g);
       },
       {"UPDATE RhsCursos SET CodIndividual = 3, NomeCurso = 'a', Entidade = 'b', AnoPeriodo = 'c', "
        "Duracao = 'd', Diploma = 'e' WHERE CodRegCurso = 7"}},
      {"Exc",
       [this] {
         std::int32_t key = 7;
         c.ExcCurso(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsCursos WHERE CodRegCurso = 7"}},
      {"Bus",
       [this] {
         std::int32_t key = 7, person = 0;
         std::string n, a, b, p, d, g;
         c.BusCurso(Postgres(), desc, key, person, n, a, b, p, d, g);
       },
       {std::string(kSelect) + "WHERE CodRegCurso = 7"}},
      {"CarAll",
       [this] {
         // On PostgreSQL each text filter is wrapped in UPPER, with the value uppercased and
         // surrounded by %. The caller's own % in 'x%' is kept as it is, and diploma is compared
         // with = instead of LIKE.
         Variant l, a(std::int32_t{3}), b("inglês"), d("x%"), e("2019"), f("sim");
         c.CarCurso(Postgres(), desc, l, a, b, d, e, f);
       },
       {std::string(kSelect) + "WHERE RhsCursos.CodIndividual = 3 AND UPPER(NomeCurso) LIKE '%INGLÊS%' AND "
                               "UPPER(Entidade) LIKE '%X%%' AND UPPER(AnoPeriodo) LIKE '%2019%' AND "
                               "UPPER(Diploma) = 'SIM'"}},
      {"CarOffPostgres",
       [this] {
         Variant l, a = kNull, b("inglês"), d = kNull, e = kNull, f = kNull;
         // Off PostgreSQL the column is only put in parentheses, not wrapped in UPPER, while the
         // value is still uppercased.
         c.CarCurso(qvtest::Sqlite(), desc, l, a, b, d, e, f);
       },
       {std::string(kSelect) + "WHERE (NomeCurso) LIKE '%INGLÊS%'"}},
  };
  qvtest::ExpectStatements(cases);
}

TEST_F(CursosTest, DispatchByName) {
  Seed(Postgres());
  com::DispatchObject<quorvel::classCursos> object;
  const Variant conn = qvtest::ConnRH(true);
  // Variants in parameter order: connection, desc, the key as the text '3', then seven empty
  // outputs. Invoke writes the outputs back into this vector, and they are read after the call.
  // The lower-case name 'buscurso' still reaches BusCurso.
  std::vector<Variant> bus{conn,      Variant(""), Variant("3"), Variant(), Variant(),
                           Variant(), Variant(),   Variant(),    Variant(), Variant()};
  const com::CallResult r = object.Invoke("buscurso", bus);
  ASSERT_FALSE(r.failed()) << r.error.description;
  // Index 3 is the person, 4 the person's name, 5 the course name and 9 the diploma of course 3.
  EXPECT_EQ(bus[3], Variant(std::int32_t{2}));
  EXPECT_EQ(bus[4], Variant("João Lima"));
  EXPECT_EQ(bus[5], Variant("Gestão de pessoas"));
  EXPECT_EQ(bus[9], Variant("Sim"));
}

}  // namespace
