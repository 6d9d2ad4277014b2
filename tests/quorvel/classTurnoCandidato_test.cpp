// SPDX-License-Identifier: MIT
// classTurnoCandidato against PostgreSQL, its list on SQLite too.
#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/convert.h"
#include "platform/com/object.h"
#include "quorvel/recruitment/classTurnoCandidato.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using qvtest::Postgres;

const Variant kN(Null);

// Every test starts from the five rows `Seed` writes on PostgreSQL. `Insert` and `Row` wrap the
// class's insert and read the stored row back, so each test checks the table itself and not only
// the outputs.
class TurnoCandidatoTest : public ::testing::Test {
 public:
  void SetUp() override { Seed(Postgres()); }
  static void Seed(ado::Connection& conn) {
    // The rows are chosen for the list cases. Rows 1 and 2 share candidate 12, and row 3's
    // candidate 120 also starts with "12". Row 4's shift differs from 'Manhã' only by case, and
    // row 5 has a Null shift. The leading DELETE makes each seed start from exactly these five
    // rows.
    qvtest::Exec(conn,
                 "DELETE FROM RhsTurnoCandidato;"
                 "INSERT INTO RhsTurnoCandidato VALUES (1, 12, 'Manhã'), (2, 12, 'Noite'), (3, 120, 'Manhã'),"
                 " (4, 7, 'manhã'), (5, 7, Null)");
  }
  // The key goes in as -1, so a returned value other than -1 shows the class wrote the allocated
  // key back through the reference.
  std::int32_t Insert(std::int32_t candidate, std::string shift) {
    std::int32_t key = -1;
    c.IncTurnoCandidato(Postgres(), desc, user, machine, key, candidate, shift);
    return key;
  }
  // Candidate and shift are joined with '|'. A missing key yields an empty result, which is
  // reported as "(none)".
  std::string Row(std::int32_t key) {
    const Variant v = qvtest::Scalar(Postgres(),
                                     "SELECT CodCandidato || '|' || DescrTurnoCandidato "
                                     "FROM RhsTurnoCandidato WHERE CodRegTurnoCandidato = " +
                                         std::to_string(key));
    return v.is_empty() ? "(none)" : automation::CStr(v);
  }

  quorvel::classTurnoCandidato c;
  std::string desc, user = "ana", machine = "estacao1";
};

// The key is the table's MAX plus one. An empty table gives 1, then 2. After a row with key 41 is
// added directly, the next key is 42 whatever the gap below it.
TEST_F(TurnoCandidatoTest, InsertAllocatesTheNextKey) {
  qvtest::Exec(Postgres(), "DELETE FROM RhsTurnoCandidato");
  EXPECT_EQ(Insert(7, "Tarde"), 1);
  EXPECT_EQ(Insert(7, "Tarde"), 2) << "a shift may repeat";
  qvtest::Exec(Postgres(), "INSERT INTO RhsTurnoCandidato VALUES (41, 1, 'x')");
  EXPECT_EQ(Insert(8, "O'Brien"), 42);
  EXPECT_EQ(Row(42), "8|O'Brien");
}

// A row with key 2147483647, the largest int32, makes MAX plus one impossible to hold in the key.
// The shared helper judges what `Insert` returns and what it leaves in `desc` in that state.
TEST_F(TurnoCandidatoTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsTurnoCandidato VALUES (2147483647, 1, 'x')", "RhsTurnoCandidato",
      [&] { return Insert(7, "Tarde"); }, desc);
}

// Each case shows which outputs the fetch wrote. Key 2 fills all outputs and leaves `desc` empty.
// Missing key 77 leaves candidate and shift at their starting values and sets "3021    Quorvel".
// Key 5 fills candidate 7, but its Null shift leaves "old" and sets "94    Quorvel".
TEST_F(TurnoCandidatoTest, Fetch) {
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* outputs;  // key|candidate|shift
  };
  const Case cases[] = {
      {2, "", "2|12|Noite"}, {77, "3021    Quorvel", "77|-1|old"}, {5, "94    Quorvel", "5|7|old"},  // Null shift
  };
  for (const Case& k : cases) {
    // The outputs start at -1 and "old", values no seeded row holds, so an output the fetch did
    // not touch stays recognisable.
    std::int32_t key = k.key, candidate = -1;
    std::string shift = "old";
    // `desc` is an in-out argument, so it is cleared here to keep one case's error text out of the
    // next case.
    desc.clear();
    c.BusTurnoCandidato(Postgres(), desc, key, candidate, shift);
    EXPECT_EQ(desc, k.desc) << k.key;
    EXPECT_EQ(std::to_string(key) + "|" + std::to_string(candidate) + "|" + shift, k.outputs);
  }
}

// `desc` starts non-empty and must come out unchanged from both the real update and the update of
// missing key 99. The shift holds SQL quote text that must be stored verbatim. Row 1 staying as
// seeded shows the WHERE limits the update to key 3.
TEST_F(TurnoCandidatoTest, UpdateRewritesItsRowAlone) {
  desc = "texto anterior";
  std::int32_t key = 3, candidate = 18, missing = 99;
  std::string shift = "x' OR '1'='1";
  c.AltTurnoCandidato(Postgres(), desc, user, machine, key, candidate, shift);
  c.AltTurnoCandidato(Postgres(), desc, user, machine, missing, candidate, shift);
  EXPECT_EQ(Row(3), "18|x' OR '1'='1");
  EXPECT_EQ(Row(1), "12|Manhã");
  EXPECT_EQ(desc, "texto anterior");
}

// Deleting key 3 and missing key 99 must both leave `desc` alone. Only row 3 goes, so four of the
// five seeded rows remain.
TEST_F(TurnoCandidatoTest, DeleteRemovesItsRowAlone) {
  desc = "texto anterior";
  std::int32_t key = 3, missing = 99;
  c.ExcTurnoCandidato(Postgres(), desc, user, machine, key);
  c.ExcTurnoCandidato(Postgres(), desc, user, machine, missing);
  EXPECT_EQ(desc, "texto anterior");
  EXPECT_EQ(Row(3), "(none)");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsTurnoCandidato"), 4);
}

// Each list case runs once per database. `conn()` gives that run's connection.
class TurnoCandidatoListTest : public qvtest::ListTest<TurnoCandidatoTest> {};

TEST_P(TurnoCandidatoListTest, Filters) {
  // `SetUp` seeds only PostgreSQL, so the connection of the current run is seeded again here.
  Seed(conn());
  // These are the case's two filter arguments, candidate first, then shift.
  auto f = Args(2);
  // The list starts as a marker value, so `ExpectList` can tell whether the call replaced it.
  Variant list = qvtest::kUntouchedList;
  c.CarTurnoCandidato(conn(), desc, list, f[0], f[1]);
  ExpectList(desc, list, qvtest::Texts({"CodRegTurnoCandidato", "CodCandidato", "DescrTurnoCandidato"}),
             qvtest::SortedKeys);
}

// The candidate filter is a LIKE on the candidate as text (see Statements). So 12 matches rows 1
// and 2, while "12%" also takes 120. The shift is compared with '=', which is why row 4's 'manhã'
// is not matched. An empty candidate matches nothing. Quote text finds no row, which shows it was
// compared as a literal.
const qvtest::ListCase kListCases[] = {
    {"None", {}, "1 2 3 4 5"},
    {"Candidate", {Variant(std::int32_t{12})}, "1 2"},
    {"CandidatePattern", {Variant("12%")}, "1 2 3"},
    {"ShiftExactly", {kN, Variant("Manhã")}, "1 3"},
    {"Both", {Variant("12"), Variant("Manhã")}, "1"},
    {"EmptyCandidate", {Variant("")}, ""},
    {"QuoteInCandidate", {Variant("1' OR '1'='1")}, ""},
    {"QuoteInShift", {kN, Variant("x' OR '1'='1")}, ""},
};
INSTANTIATE_TEST_SUITE_P(All, TurnoCandidatoListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

// The exact SQL text is checked. The insert first reads MAX, then writes key 6 after the five
// seeded rows, with the quote in O'Brien doubled.
TEST_F(TurnoCandidatoTest, Statements) {
  // The same filters, 12 and "Noite", are sent to whichever connection is given. The two list
  // cases therefore differ only by engine: cstr(...) on PostgreSQL and bare parentheses on SQLite.
  const auto list = [this](ado::Connection& conn) {
    Variant l, a(std::int32_t{12}), b("Noite");
    c.CarTurnoCandidato(conn, desc, l, a, b);
  };
  const std::vector<qvtest::StatementCase> cases = {
      {"Inc",
       [this] { Insert(7, "O'Brien"); },
       {"SELECT MAX(CodRegTurnoCandidato) AS MaxCod FROM RhsTurnoCandidato",
        "INSERT INTO RhsTurnoCandidato (CodRegTurnoCandidato, CodCandidato, DescrTurnoCandidato) VALUES ( 6,  7, "
        "'O''Brien') "}},
      {"Alt",
       [this] {
         std::int32_t key = 4, candidate = 7;
         std::string shift = "Tarde";
         c.AltTurnoCandidato(Postgres(), desc, user, machine, key, candidate, shift);
       },
       {"UPDATE RhsTurnoCandidato SET CodCandidato = 7, DescrTurnoCandidato = 'Tarde' WHERE CodRegTurnoCandidato = "
        "4"}},
      {"Exc",
       [this] {
         std::int32_t key = 4;
         c.ExcTurnoCandidato(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsTurnoCandidato WHERE CodRegTurnoCandidato = 4"}},
      {"Bus",
       [this] {
         std::int32_t key = 1, candidate = 0;
         std::string shift;
         c.BusTurnoCandidato(Postgres(), desc, key, candidate, shift);
       },
       {"SELECT * FROM RhsTurnoCandidato WHERE CodRegTurnoCandidato = 1"}},
      {"CarPostgres",
       [&] { list(Postgres()); },
       {"SELECT * FROM RhsTurnoCandidato WHERE cstr(CodCandidato) LIKE '12' AND DescrTurnoCandidato = 'Noite'"}},
      {"CarSqlite",
       [&] { list(qvtest::Sqlite()); },
       {"SELECT * FROM RhsTurnoCandidato WHERE (CodCandidato) LIKE '12' AND DescrTurnoCandidato = 'Noite'"}},
  };
  qvtest::ExpectStatements(cases);
}

// The arguments follow the direct call's order: connection, `desc`, user, machine, key, candidate,
// shift. The key slot is an empty Variant and comes back holding 6. The candidate arrives as the
// text "9" and is stored as 9.
TEST_F(TurnoCandidatoTest, DispatchByName) {
  com::DispatchObject<quorvel::classTurnoCandidato> object;
  const Variant conn = qvtest::ConnRH(true);
  std::vector<Variant> inc{conn, Variant(""), Variant("u"), Variant("m"), Variant(), Variant("9"), Variant("Tarde")};
  const com::CallResult r = object.Invoke("IncTurnoCandidato", inc);
  ASSERT_FALSE(r.failed()) << r.error.description;
  // `desc` comes back still empty, so the call reported no error.
  EXPECT_EQ(inc[1], Variant(""));
  EXPECT_EQ(inc[4], Variant(std::int32_t{6}));
  EXPECT_EQ(Row(6), "9|Tarde");
}

}  // namespace
