// SPDX-License-Identifier: MIT
// classConhecVaga against PostgreSQL, its list on SQLite too.
#include <gtest/gtest.h>

#include "platform/automation/convert.h"
#include "platform/com/object.h"
#include "quorvel/recruitment/classConhecVaga.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using qvtest::Postgres;

// A Null filter argument puts no condition on its column; the list cases pair it with real values
// to filter one column at a time.
const Variant kNull(Null);

// The FROM clause shared by the expected fetch and list statements. The LEFT JOIN keeps a vacancy
// row whose knowledge code has no node, such as seeded row 4 with code '99', and gives Null node
// columns for it.
constexpr const char* kJoin =
    "FROM ( RhsConhecVaga LEFT JOIN RhsConhecimento ON RhsConhecimento.CodConhec = RhsConhecVaga.CodConhec) ";

// Each test starts on PostgreSQL with five vacancy rows keyed 1 to 5. Row 4 points at code '99',
// which no node bears, and rows 2 and 5 repeat the pair vacancy 7 and code '12'.
class ConhecVagaTest : public ::testing::Test {
 public:
  // Seeding runs before every test, so the row keys, the MAX key 5 and the row counts that the
  // tests expect never depend on an earlier test.
  void SetUp() override { Seed(Postgres()); }
  // Static so that the parameterised list test can seed whichever database it runs on. The vacancy
  // columns are key, vacancy, code and level, and node '12' is a child of node '1'.
  static void Seed(ado::Connection& conn) {
    qvtest::Exec(conn,
                 "DELETE FROM RhsConhecVaga; DELETE FROM RhsConhecimento;"
                 "INSERT INTO RhsConhecimento VALUES ('1', '', 'Informática', '.1.', '> Informática >'),"
                 " ('12', '1', 'Redes', '.1.12.', '> Informática > Redes >'), ('2', '', 'Inglês', '.2.', '> Inglês >');"
                 "INSERT INTO RhsConhecVaga VALUES (1, 7, '1', 3), (2, 7, '12', 5), (3, 17, '2', 3),"
                 " (4, 70, '99', 1), (5, 7, '12', 2)");
  }
  // The key starts at -1, so a call that writes no key hands back -1. IncConhecVaga returns the
  // allocated key through its key argument.
  std::int32_t Insert(std::int32_t vaga, std::string code, std::uint8_t level) {
    std::int32_t key = -1;
    c.IncConhecVaga(Postgres(), desc, user, machine, key, vaga, code, level);
    return key;
  }
  // The three columns are joined in SQL into "vacancy|code|level". A key with no row yields an
  // empty result, read here as "(none)".
  std::string Row(std::int32_t key) {
    const Variant v = qvtest::Scalar(Postgres(),
                                     "SELECT CodVaga || '|' || CodConhec || '|' || NivelConhecVaga "
                                     "FROM RhsConhecVaga WHERE CodRegConhecVaga = " +
                                         std::to_string(key));
    return v.is_empty() ? "(none)" : automation::CStr(v);
  }

  // desc collects the error text that each call leaves behind; it stays empty after a successful
  // call.
  quorvel::classConhecVaga c;
  std::string desc, user = "ana", machine = "estacao1";
};

// The new key is the table's MAX key plus one, so a gap carries over: after a row keyed 41, the
// next key is 42, not 3.
TEST_F(ConhecVagaTest, InsertAllocatesTheNextKey) {
  qvtest::Exec(Postgres(), "DELETE FROM RhsConhecVaga");
  // An empty table has no MAX, and the first key comes out as 1.
  EXPECT_EQ(Insert(7, "1", 3), 1);
  EXPECT_EQ(Insert(7, "1", 3), 2) << "a pair may repeat";
  qvtest::Exec(Postgres(), "INSERT INTO RhsConhecVaga VALUES (41, 1, '1', 1)");
  // The quotes in the code are stored literally, because the statement doubles them. The level 255
  // is the top of the uint8 range.
  EXPECT_EQ(Insert(8, "x' OR '1'='1", 255), 42);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Row(1), "7|1|3");
  EXPECT_EQ(Row(42), "8|x' OR '1'='1|255");
}

// With the MAX key at 2147483647, the next key would not fit in an int32. The helper checks that
// no INSERT reaches the database in that case.
TEST_F(ConhecVagaTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsConhecVaga VALUES (2147483647, 1, '1', 1)", "RhsConhecVaga", [&] { return Insert(7, "1", 1); },
      desc);
}

// BusConhecVaga writes key, vacancy, code, description and level in that order, and it stops at
// the first value it cannot hand back. That value and the ones after it keep their old contents.
TEST_F(ConhecVagaTest, Fetch) {
  qvtest::Exec(Postgres(), "INSERT INTO RhsConhecVaga VALUES (6, 7, '1', 300)");
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* outputs;  // key|vacancy|code|description|level; -1, "old" and 99 untouched
  };
  // 77 has no row, so error 3021 and nothing is written. Row 4 has a Null description from the
  // join, so error 94 after key, vacancy and code. Row 6 has level 300, which does not fit in a
  // uint8, so error 6 after the description.
  const Case cases[] = {
      {2, "", "2|7|12|Redes|5"},
      {77, "3021    Quorvel", "77|-1|old|old|99"},
      {4, "94    Quorvel", "4|70|99|old|99"},  // its node is gone
      {6, "6    Quorvel", "6|7|1|Informática|99"},
  };
  for (const Case& k : cases) {
    std::int32_t key = k.key, vaga = -1;
    std::string code = "old", descr = "old";
    std::uint8_t level = 99;
    // Cleared each round so that each case's expected text is compared on its own.
    desc.clear();
    c.BusConhecVaga(Postgres(), desc, key, vaga, code, descr, level);
    EXPECT_EQ(desc, k.desc) << k.key;
    EXPECT_EQ(std::to_string(key) + "|" + std::to_string(vaga) + "|" + code + "|" + descr + "|" + std::to_string(level),
              k.outputs);
  }
}

TEST_F(ConhecVagaTest, UpdateRewritesItsRowAlone) {
  desc = "texto anterior";
  std::int32_t key = 3, vaga = 18, missing = 99;
  std::string code = "O'Brien";
  std::uint8_t level = 4;
  c.AltConhecVaga(Postgres(), desc, user, machine, key, vaga, code, level);
  // A key that names no row updates nothing and adds no error text.
  c.AltConhecVaga(Postgres(), desc, user, machine, missing, vaga, code, level);
  // desc keeps its earlier text, so a successful call does not clear it.
  EXPECT_EQ(desc, "texto anterior");
  EXPECT_EQ(Row(3), "18|O'Brien|4");
  EXPECT_EQ(Row(1), "7|1|3");
}

TEST_F(ConhecVagaTest, DeleteRemovesItsRowAlone) {
  desc = "texto anterior";
  std::int32_t key = 3, missing = 99;
  // Counted first, so the final check shows that exactly one row went away.
  const long before = qvtest::Count(Postgres(), "RhsConhecVaga");
  c.ExcConhecVaga(Postgres(), desc, user, machine, key);
  c.ExcConhecVaga(Postgres(), desc, user, machine, missing);
  EXPECT_EQ(desc, "texto anterior");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsConhecVaga WHERE CodRegConhecVaga = 3"), 0);
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsConhecVaga"), before - 1);
}

class ConhecVagaListTest : public qvtest::ListTest<ConhecVagaTest> {};

// Args(3) gives the case's three filter values. The list starts as kUntouchedList, so a list that
// is never written stays recognisable. The rows are compared as sorted keys because the list
// statement has no ORDER BY.
TEST_P(ConhecVagaListTest, Filters) {
  Seed(conn());
  auto f = Args(3);
  Variant list = qvtest::kUntouchedList;
  c.CarConhecVaga(conn(), desc, list, f[0], f[1], f[2]);
  ExpectList(desc, list,
             qvtest::Texts({"CodRegConhecVaga", "CodVaga", "CodConhec", "DescrConhec", "CodCompletoConhec",
                            "DescrCompletaConhec", "NivelConhecVaga"}),
             qvtest::SortedKeys);
}

// Vacancy and code filters use LIKE, so '7%' matches vacancies 7 and 70 but not 17, and '1%'
// matches codes '1' and '12'. Level is compared with '=', so a non-numeric or empty level ends
// with error 13 and no rows.
const qvtest::ListCase kListCases[] = {
    {"None", {}, "1 2 3 4 5"},
    {"Vacancy", {Variant(std::int32_t{7})}, "1 2 5"},
    {"VacancyPattern", {Variant("7%")}, "1 2 4 5"},
    {"Node", {kNull, Variant("12")}, "2 5"},
    {"NodePattern", {kNull, Variant("1%")}, "1 2 5"},
    {"Level", {kNull, kNull, Variant(std::int32_t{3})}, "1 3"},
    {"All", {Variant("7"), Variant("12"), Variant("5")}, "2"},
    {"QuoteInNode", {kNull, Variant("1' OR '1'='1")}, ""},
    {"InjectionInLevel", {kNull, kNull, Variant("1 OR 1=1")}, "", "13    Quorvel"},
    {"EmptyLevel", {kNull, kNull, Variant()}, "", "13    Quorvel"},
};
INSTANTIATE_TEST_SUITE_P(All, ConhecVagaListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

// The caption row counts as row 0, so a size of 2 means one data row.
TEST_F(ConhecVagaTest, ListBringsTheNodeAlong) {
  Variant list, a(std::int32_t{70}), b = kNull, d = kNull;
  c.CarConhecVaga(Postgres(), desc, list, a, b, d);
  auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  // For vacancy 70 that one row is row 4: its code '99' comes back but its three node columns are
  // Null. For vacancy 17 the level comes back as a 16-bit integer.
  EXPECT_EQ(rows[1][2], Variant("99"));
  EXPECT_TRUE(rows[1][3].is_null() && rows[1][4].is_null() && rows[1][5].is_null()) << "a deleted node";
  a = Variant(std::int32_t{17});
  c.CarConhecVaga(Postgres(), desc, list, a, b, d);
  rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1],
            (std::vector<Variant>{Variant(std::int32_t{3}), Variant(std::int32_t{17}), Variant("2"), Variant("Inglês"),
                                  Variant(".2."), Variant("> Inglês >"), Variant(std::int16_t{3})}));
  EXPECT_EQ(desc, "");
}

// Each case pairs a call with the exact statements it sends, in order. The insert first reads MAX
// (5 after seeding) and then inserts key 6 with the quote in 'O''Brien' doubled. Even on SQLite
// the list compares the vacancy with LIKE as text.
TEST_F(ConhecVagaTest, Statements) {
  const std::vector<qvtest::StatementCase> cases = {
      {"Inc",
       [this] { Insert(7, "O'Brien", 3); },
       {"SELECT MAX(CodRegConhecVaga) AS MaxCod FROM RhsConhecVaga",
        "INSERT INTO RhsConhecVaga (CodRegConhecVaga, CodVaga, CodConhec, NivelConhecVaga) VALUES ( 6,  7, "
        "'O''Brien',  3) "}},
      {"Alt",
       [this] {
         std::int32_t key = 4, vaga = 7;
         std::string code = "12";
         std::uint8_t level = 2;
         c.AltConhecVaga(Postgres(), desc, user, machine, key, vaga, code, level);
       },
       {"UPDATE RhsConhecVaga SET CodVaga = 7, CodConhec = '12', NivelConhecVaga = 2 WHERE CodRegConhecVaga = 4"}},
      {"Exc",
       [this] {
         std::int32_t key = 4;
         c.ExcConhecVaga(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsConhecVaga WHERE CodRegConhecVaga = 4"}},
      {"Bus",
       [this] {
         std::int32_t key = 4, vaga = 0;
         std::string code, descr;
         std::uint8_t level = 0;
         c.BusConhecVaga(Postgres(), desc, key, vaga, code, descr, level);
       },
       {std::string("SELECT RhsConhecVaga.*, RhsConhecimento.DescrConhec ") + kJoin + "WHERE CodRegConhecVaga = 4"}},
      {"CarAll",
       [this] {
         Variant l, a(std::int32_t{7}), b("1%"), d(std::int32_t{3});
         c.CarConhecVaga(qvtest::Sqlite(), desc, l, a, b, d);
       },
       {std::string("SELECT RhsConhecVaga.*, RhsConhecimento.DescrConhec, RhsConhecimento.CodCompletoConhec, "
                    "RhsConhecimento.DescrCompletaConhec ") +
        kJoin + "WHERE CodVaga LIKE '7' AND RhsConhecVaga.CodConhec LIKE '1%' AND NivelConhecVaga = 3"}},
  };
  qvtest::ExpectStatements(cases);
}

// The call goes through the dispatch interface with Variants in the method's argument order. The
// vacancy and level are passed as text "9" and "4", and the key comes back at position 4 as Int32
// 6, the seeded MAX of 5 plus one.
TEST_F(ConhecVagaTest, DispatchByName) {
  com::DispatchObject<quorvel::classConhecVaga> object;
  const Variant conn = qvtest::ConnRH(true);
  std::vector<Variant> inc{conn,      Variant(""),  Variant("u"),  Variant("m"),
                           Variant(), Variant("9"), Variant("12"), Variant("4")};
  const com::CallResult r = object.Invoke("IncConhecVaga", inc);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(inc[1], Variant(""));
  EXPECT_EQ(inc[4], Variant(std::int32_t{6}));
  EXPECT_EQ(Row(6), "9|12|4");
}

}  // namespace
