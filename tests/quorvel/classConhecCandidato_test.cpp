// SPDX-License-Identifier: MIT
// classConhecCandidato against PostgreSQL, its list on SQLite too.
#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/convert.h"
#include "platform/com/object.h"
#include "quorvel/recruitment/classConhecCandidato.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using qvtest::Postgres;

// Null filter Variant; the list cases below alias it as kN.
const Variant kNull(Null);

// Shared head of the fetch and list queries: every RhsConhecCandidato column, then three columns
// of the matched node. The trailing space lets a WHERE clause be appended directly.
constexpr const char* kSelect =
    "SELECT RhsConhecCandidato.*, RhsConhecimento.DescrConhec, RhsConhecimento.CodCompletoConhec, "
    "RhsConhecimento.DescrCompletaConhec FROM ( RhsConhecCandidato LEFT JOIN RhsConhecimento ON "
    "RhsConhecimento.CodConhec = RhsConhecCandidato.CodConhec) ";

// SetUp seeds before every test, so tests that need an empty table clear it themselves.
class ConhecCandidatoTest : public ::testing::Test {
 public:
  void SetUp() override { Seed(Postgres()); }
  // Three nodes: 1 at the root, 12 under 1, and 2 at the root, each with a path code and a path
  // text. Record 4 points at node 99, which is not in the tree. Candidate 7 holds records 1, 2 and
  // 5, and the highest key is 5.
  static void Seed(ado::Connection& conn) {
    qvtest::Exec(conn,
                 "DELETE FROM RhsConhecCandidato; DELETE FROM RhsConhecimento;"
                 "INSERT INTO RhsConhecimento VALUES ('1', '', 'Informática', '.1.', '> Informática >'),"
                 " ('12', '1', 'Redes', '.1.12.', '> Informática > Redes >'), ('2', '', 'Inglês', '.2.', '> Inglês >');"
                 "INSERT INTO RhsConhecCandidato VALUES (1, 7, '1', 3, 'Planilhas'), (2, 7, '12', 5, 'Cisco'),"
                 " (3, 12, '2', 3, 'Fluente'), (4, 120, '99', 1, 'Antigo'), (5, 7, '12', 2, 'Cabeamento')");
  }
  // level is std::uint8_t, so only 0 to 255 reach the method; the returned key is the allocated
  // number, or -1 if it was left unset.
  std::int32_t Insert(std::int32_t candidate, std::string code, std::uint8_t level, std::string text) {
    std::int32_t key = -1;
    c.IncConhecCandidato(Postgres(), desc, user, machine, key, candidate, code, level, text);
    return key;
  }
  // Gives candidate, node, level and text of one record joined by '|', or "(none)" when the query
  // finds no row.
  std::string Row(std::int32_t key) {
    const Variant v = qvtest::Scalar(Postgres(),
                                     "SELECT CodCandidato || '|' || CodConhec || '|' || "
                                     "NivelConhecCandidato || '|' || DescrConhecCandidato "
                                     "FROM RhsConhecCandidato WHERE CodRegConhecCandidato = " +
                                         std::to_string(key));
    return v.is_empty() ? "(none)" : automation::CStr(v);
  }

  quorvel::classConhecCandidato c;
  std::string desc, user = "ana", machine = "estacao1";
};

// Emptied first because SetUp seeds. Two identical inserts both succeed with keys 1 and 2, so a
// candidate may hold the same node twice. After key 41 is planted the next key is 42, and the
// quoted node code, level 255 and O'Brien are stored as given.
TEST_F(ConhecCandidatoTest, InsertAllocatesTheNextKey) {
  qvtest::Exec(Postgres(), "DELETE FROM RhsConhecCandidato");
  EXPECT_EQ(Insert(7, "1", 3, "Planilhas"), 1);
  EXPECT_EQ(Insert(7, "1", 3, "Planilhas"), 2) << "a node may repeat";
  qvtest::Exec(Postgres(), "INSERT INTO RhsConhecCandidato VALUES (41, 1, '1', 1, 'x')");
  EXPECT_EQ(Insert(8, "x' OR '1'='1", 255, "O'Brien"), 42);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Row(1), "7|1|3|Planilhas");
  EXPECT_EQ(Row(42), "8|x' OR '1'='1|255|O'Brien");
}

// Key 2147483647 leaves no room for MAX+1; the shared helper checks that IncConhecCandidato sends
// no INSERT.
TEST_F(ConhecCandidatoTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsConhecCandidato VALUES (2147483647, 1, '1', 1, 'x')", "RhsConhecCandidato",
      [&] { return Insert(7, "1", 1, "x"); }, desc);
}

TEST_F(ConhecCandidatoTest, Fetch) {
  // Record 6 gets level 300, above what the std::uint8_t output can hold, and record 7 gets a NULL
  // text.
  qvtest::Exec(Postgres(),
               "INSERT INTO RhsConhecCandidato VALUES (6, 7, '1', 300, 'Demais'),"
               " (7, 7, '2', 4, Null)");
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* outputs;  // key|candidate|code|description|code path|description path|level|text
  };
  // Outputs are filled in order and the fetch stops at the first failure. Key 77 is missing and
  // nothing changes. Record 4's node is absent, so the three node columns stay "old". Record 6
  // fills the node columns but not its level of 300, so level stays 99 and desc gets its own text.
  // Record 7 gets level 4 and stops at its NULL text.
  const Case cases[] = {
      {2, "", "2|7|12|Redes|.1.12.|> Informática > Redes >|5|Cisco"},
      {77, "3021    Quorvel", "77|-1|old|old|old|old|99|old"},
      {4, "94    Quorvel", "4|120|99|old|old|old|99|old"},  // its node is gone
      {6, "6    Quorvel", "6|7|1|Informática|.1.|> Informática >|99|old"},
      {7, "94    Quorvel", "7|7|2|Inglês|.2.|> Inglês >|4|old"},
  };
  for (const Case& k : cases) {
    std::int32_t key = k.key, candidate = -1;
    // Every string output starts as "old" and level as 99, so any output BusConhecCandidato leaves
    // alone shows up in the joined text.
    std::string code = "old", node = "old", path = "old", texts = "old", text = "old";
    std::uint8_t level = 99;
    // Cleared on each pass so a desc from the previous key cannot carry over.
    desc.clear();
    c.BusConhecCandidato(Postgres(), desc, key, candidate, code, node, path, texts, level, text);
    EXPECT_EQ(desc, k.desc) << k.key;
    EXPECT_EQ(std::to_string(key) + "|" + std::to_string(candidate) + "|" + code + "|" + node + "|" + path + "|" +
                  texts + "|" + std::to_string(level) + "|" + text,
              k.outputs);
  }
}

// Rewrites record 3 with quoted text, then updates the missing key 99: neither call touches desc,
// record 1 is unchanged, and the quotes are stored as written.
TEST_F(ConhecCandidatoTest, UpdateRewritesItsRowAlone) {
  desc = "texto anterior";
  std::int32_t key = 3, candidate = 18, missing = 99;
  std::string code = "O'Brien", text = "x' OR '1'='1";
  std::uint8_t level = 4;
  c.AltConhecCandidato(Postgres(), desc, user, machine, key, candidate, code, level, text);
  c.AltConhecCandidato(Postgres(), desc, user, machine, missing, candidate, code, level, text);
  EXPECT_EQ(desc, "texto anterior");
  EXPECT_EQ(Row(3), "18|O'Brien|4|x' OR '1'='1");
  EXPECT_EQ(Row(1), "7|1|3|Planilhas");
}

TEST_F(ConhecCandidatoTest, DeleteRemovesItsRowAlone) {
  desc = "texto anterior";
  std::int32_t key = 3, missing = 99;
  // The count is taken first as the baseline; deleting record 3 and the absent 99 lowers it by one
  // and leaves desc alone.
  const long before = qvtest::Count(Postgres(), "RhsConhecCandidato");
  c.ExcConhecCandidato(Postgres(), desc, user, machine, key);
  c.ExcConhecCandidato(Postgres(), desc, user, machine, missing);
  EXPECT_EQ(desc, "texto anterior");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsConhecCandidato WHERE CodRegConhecCandidato = 3"), 0);
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsConhecCandidato"), before - 1);
}

class ConhecCandidatoListTest : public qvtest::ListTest<ConhecCandidatoTest> {};

// Args(7) gives the filters in order: candidate, node code, node text, path code, path text,
// level, own text. SortedKeys compares the keys after sorting them.
TEST_P(ConhecCandidatoListTest, Filters) {
  Seed(conn());
  auto f = Args(7);
  Variant list = qvtest::kUntouchedList;
  c.CarConhecCandidato(conn(), desc, list, f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
  ExpectList(desc, list,
             qvtest::Texts({"CodRegConhecCandidato", "CodCandidato", "CodConhec", "DescrConhec", "CodCompletoConhec",
                            "DescrCompletaConhec", "NivelConhecCandidato", "DescrConhecCandidato"}),
             qvtest::SortedKeys);
}

const Variant kN = kNull;

const qvtest::ListCase kListCases[] = {
    {"None", {}, "1 2 3 4 5"},
    {"Candidate", {Variant(std::int32_t{12})}, "3"},
    {"CandidatePattern", {Variant("12%")}, "3 4"},
    {"Node", {kN, Variant("12")}, "2 5"},
    {"NodeText", {kN, kN, Variant("redes")}, "2 5"},
    {"Subtree", {kN, kN, kN, Variant(".1.%")}, "1 2 5"},
    {"PathText", {kN, kN, kN, kN, Variant("%ingl%")}, "3"},
    {"Level", {kN, kN, kN, kN, kN, Variant(std::int32_t{3})}, "1 3"},
    {"OwnText", {kN, kN, kN, kN, kN, kN, Variant("cab%")}, "5"},
    {"EmptyOwnText", {kN, kN, kN, kN, kN, kN, Variant("")}, ""},
    {"All",
     {Variant("7"), Variant("12"), Variant("redes"), Variant(".1.12."), Variant("%REDES%"), Variant("5"),
      Variant("cisco")},
     "2"},
    {"QuoteInText", {kN, kN, kN, kN, kN, kN, Variant("x' OR '1'='1")}, ""},
    {"InjectionInLevel", {kN, kN, kN, kN, kN, Variant("1 OR 1=1")}, "", "13    Quorvel"},
    {"EmptyLevel", {kN, kN, kN, kN, kN, Variant()}, "", "13    Quorvel"},
};
// Candidate 12 as a number matches only record 3, but the pattern "12%" also takes candidate 120.
// Node text and path text match regardless of case: "redes" finds records 2 and 5, and "%ingl%"
// finds the Inglês path. ".1.%" selects the subtree under node 1, records 1, 2 and 5. An empty
// own-text pattern is applied, not skipped, and matches nothing. A non-numeric level or an empty
// Variant ends with desc "13    Quorvel".
INSTANTIATE_TEST_SUITE_P(All, ConhecCandidatoListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

TEST_F(ConhecCandidatoTest, ListBringsTheNodeAlong) {
  // The three list calls reuse the same filters and change only the candidate: 120, then 12, then
  // the absent 55.
  Variant list, a(std::int32_t{120}), n = kNull, b = n, d = n, e = n, f = n, g = n;
  c.CarConhecCandidato(Postgres(), desc, list, a, b, d, e, f, g, n);
  auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][2], Variant("99"));
  // Record 4 keeps its code 99, but the join finds no node, so the three node columns are null.
  EXPECT_TRUE(rows[1][3].is_null() && rows[1][4].is_null() && rows[1][5].is_null()) << "a node not in the tree";
  a = Variant(std::int32_t{12});
  c.CarConhecCandidato(Postgres(), desc, list, a, b, d, e, f, g, n);
  rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  // In the list the level comes back as a 16-bit integer, not as the std::uint8_t that
  // BusConhecCandidato fills.
  EXPECT_EQ(rows[1], (std::vector<Variant>{Variant(std::int32_t{3}), Variant(std::int32_t{12}), Variant("2"),
                                           Variant("Inglês"), Variant(".2."), Variant("> Inglês >"),
                                           Variant(std::int16_t{3}), Variant("Fluente")}));
  a = Variant(std::int32_t{55});
  c.CarConhecCandidato(Postgres(), desc, list, a, b, d, e, f, g, n);
  // An empty result is not an error: the caption row remains and desc is still empty.
  EXPECT_EQ(qvtest::Rows(list).size(), 1u) << "the caption row alone";
  EXPECT_EQ(desc, "");
}

// Compares the SQL text on both databases with every filter set. Text columns are wrapped in UPPER
// and their patterns upper-cased, so "ação" becomes 'AÇÃO'.
TEST_F(ConhecCandidatoTest, Statements) {
  const auto all = [this](ado::Connection& conn) {
    Variant l, a("7"), b("1%"), d("redes"), e(".1.%"), f("%inf%"), g(std::int32_t{3}), h("ação");
    c.CarConhecCandidato(conn, desc, l, a, b, d, e, f, g, h);
  };
  const std::string where =
      "WHERE (CodCandidato) LIKE '7' AND RhsConhecCandidato.CodConhec LIKE '1%' AND UPPER(DescrConhec) LIKE "
      "'REDES' AND CodCompletoConhec LIKE '.1.%' AND UPPER(DescrCompletaConhec) LIKE '%INF%' AND "
      "NivelConhecCandidato = 3 AND UPPER(DescrConhecCandidato) LIKE 'AÇÃO'";
  std::string sqlite_where = where;
  // The SQLite text is the PostgreSQL text with each "UPPER" removed and the parentheses kept, so
  // "UPPER(DescrConhec)" becomes "(DescrConhec)".
  for (std::size_t at; (at = sqlite_where.find("UPPER")) != std::string::npos;) sqlite_where.erase(at, 5);
  // The Inc case expects key 6 because SetUp seeded up to 5 and no reset is passed. Quotes in text
  // values are doubled, as in 'O''Brien'.
  const std::vector<qvtest::StatementCase> cases = {
      {"Inc",
       [this] { Insert(7, "O'Brien", 3, "a'b"); },
       {"SELECT MAX(CodRegConhecCandidato) AS MaxCod FROM RhsConhecCandidato",
        "INSERT INTO RhsConhecCandidato (CodRegConhecCandidato, CodCandidato, CodConhec, NivelConhecCandidato, "
        "DescrConhecCandidato) VALUES ( 6,  7, 'O''Brien',  3, 'a''b') "}},
      {"Alt",
       [this] {
         std::int32_t key = 4, candidate = 7;
         std::string code = "12", text = "Cisco";
         std::uint8_t level = 2;
         c.AltConhecCandidato(Postgres(), desc, user, machine, key, candidate, code, level, text);
       },
       {"UPDATE RhsConhecCandidato SET CodCandidato = 7, CodConhec = '12', NivelConhecCandidato = 2, "
        "DescrConhecCandidato = 'Cisco' WHERE CodRegConhecCandidato = 4"}},
      {"Exc",
       [this] {
         std::int32_t key = 4;
         c.ExcConhecCandidato(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsConhecCandidato WHERE CodRegConhecCandidato = 4"}},
      {"Bus",
       [this] {
         std::int32_t key = 2, candidate = 0;
         std::string code, node, path, texts, text;
         std::uint8_t level = 0;
         c.BusConhecCandidato(Postgres(), desc, key, candidate, code, node, path, texts, level, text);
       },
       {std::string(kSelect) + "WHERE CodRegConhecCandidato = 2"}},
      {"CarPostgres", [&] { all(Postgres()); }, {kSelect + where}},
      {"CarSqlite", [&] { all(qvtest::Sqlite()); }, {kSelect + sqlite_where}},
  };
  qvtest::ExpectStatements(cases);
}

TEST_F(ConhecCandidatoTest, DispatchByName) {
  com::DispatchObject<quorvel::classConhecCandidato> object;
  const Variant conn = qvtest::ConnRH(true);
  // Arguments are text Variants in IncConhecCandidato's order. The empty key slot comes back as 6,
  // the seeded maximum plus one, and desc stays "".
  std::vector<Variant> inc{conn,         Variant(""),   Variant("u"), Variant("m"),         Variant(),
                           Variant("9"), Variant("12"), Variant("4"), Variant("Roteadores")};
  const com::CallResult r = object.Invoke("IncConhecCandidato", inc);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(inc[1], Variant(""));
  EXPECT_EQ(inc[4], Variant(std::int32_t{6}));
  EXPECT_EQ(Row(6), "9|12|4|Roteadores");
}

}  // namespace
