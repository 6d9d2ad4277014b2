// SPDX-License-Identifier: MIT
// classEPI: a catalogue of protective equipment, its list alone.
#include "quorvel/health/classEPI.h"

#include <gtest/gtest.h>

#include "platform/com/object.h"
#include "tests/quorvel/catalogue.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using quorvel::classEPI;
using qvtest::CatalogueListTest;
using qvtest::CatalogueTest;

// A Variant holding Null; passed as a filter it adds no condition, as the "None" statement case
// shows with a statement that has no WHERE.
const Variant kNull(Null);

// Describes classEPI to the shared catalogue suites: its table, key and text columns, the two
// captions of the header row, and a list callable that forwards the connection, description, list
// and the key and name filters to CarEPI on a fresh object.
const qvtest::Catalogue kEPI{
    .name = "classEPI",
    .table = "RhsEPI",
    .key = "CodEPI",
    .text = "NomeEPI",
    .captions = qvtest::Texts({"CodEPI", "NomeEPI"}),
    .list = [](auto& conn, auto& desc, auto& list, auto& code,
               auto& text) { classEPI().CarEPI(conn, desc, list, code, text); },
};

// Both shared suites take their cases and test names from qvtest, built from kEPI alone.
INSTANTIATE_TEST_SUITE_P(EPI, CatalogueTest, qvtest::CatalogueCases(kEPI), qvtest::CatalogueName);
INSTANTIATE_TEST_SUITE_P(EPI, CatalogueListTest, qvtest::CatalogueListCases(kEPI), qvtest::CatalogueListName);

// Replaces the table's rows. The keys let "7%" match 7 and 70 but not 17. The names carry accented
// letters and, through the doubled quote, an apostrophe in 'Bota d'água'.
void Seed(ado::Connection& conn) {
  qvtest::Exec(conn,
               "DELETE FROM RhsEPI;"
               "INSERT INTO RhsEPI VALUES (7, 'Luva de raspa'), (3, 'Capacete'), (17, 'Óculos de proteção'),"
               " (70, 'Protetor auricular'), (8, 'Bota d''água')");
}

class EPIListTest : public qvtest::ListTest<> {};

TEST_P(EPIListTest, Filters) {
  Seed(conn());
  classEPI c;
  std::string desc;
  // Args(2) gives the case's key and name filters as two Variants, even where the case lists
  // fewer. ExpectList then compares desc and the written list, header row of captions included,
  // with the case.
  auto f = Args(2);
  Variant list = qvtest::kUntouchedList;
  c.CarEPI(conn(), desc, list, f[0], f[1]);
  ExpectList(desc, list, qvtest::Texts({"CodEPI", "NomeEPI"}));
}

// Keys in name order.
const qvtest::ListCase kListCases[] = {
    {"None", {}, "8 3 7 70 17"},
    {"Key", {Variant(std::int32_t{7})}, "7"},
    {"KeyPattern", {Variant("7%")}, "7 70"},
    {"LowerCaseName", {kNull, Variant("%prote%")}, "70 17"},
    {"PortugueseLetters", {kNull, Variant("óculos%")}, "17"},
    {"QuoteInName", {kNull, Variant("bota d'água")}, "8"},
    {"Both", {Variant("%7%"), Variant("L%")}, "7"},
};
// Expected keys follow NomeEPI: Bota, Capacete, Luva, Protetor, then Óculos last. Names match
// regardless of case, so "%prote%" finds both Protetor and proteção. The key is matched as text
// with LIKE, so "7%" finds 7 and 70. "Both" needs a key containing 7 and a name starting with L.
INSTANTIATE_TEST_SUITE_P(All, EPIListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

class EPITest : public ::testing::Test {
 protected:
  void SetUp() override { qvtest::Exec(qvtest::Postgres(), "DELETE FROM RhsEPI"); }
  void TearDown() override { qvtest::Exec(qvtest::Postgres(), "ALTER TABLE RhsEPI DROP COLUMN IF EXISTS CA"); }
  classEPI c;
  std::string desc;
  Variant list, cod = kNull, nome = kNull;
};

TEST_F(EPITest, AFurtherColumnWidensTheCaptions) {
  qvtest::Exec(qvtest::Postgres(), "ALTER TABLE RhsEPI ADD COLUMN CA varchar(10)");
  c.CarEPI(qvtest::Postgres(), desc, list, cod, nome);
  EXPECT_EQ(qvtest::Rows(list),
            (std::vector<std::vector<Variant>>{{Variant("CodEPI"), Variant("NomeEPI"), Variant()}}));
}

TEST_F(EPITest, AFurtherColumnStaysEmptyInTheRows) {
  qvtest::Exec(qvtest::Postgres(),
               "ALTER TABLE RhsEPI ADD COLUMN CA varchar(10);"
               "INSERT INTO RhsEPI VALUES (3, 'Capacete', '12345'), (1, 'Avental', NULL)");
  c.CarEPI(qvtest::Postgres(), desc, list, cod, nome);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(qvtest::Rows(list),
            (std::vector<std::vector<Variant>>{{Variant("CodEPI"), Variant("NomeEPI"), Variant()},
                                               {Variant(std::int32_t{1}), Variant("Avental"), Variant()},
                                               {Variant(std::int32_t{3}), Variant("Capacete"), Variant()}}));
}

// The name pattern reaches the statement upper-cased. Only PostgreSQL also wraps the column in
// UPPER; other connections get bare parentheses. The key is compared as text through CStr. With no
// filters the WHERE is left out but its spacing stays, hence two spaces before ORDER BY.
TEST_F(EPITest, Statements) {
  const std::vector<qvtest::StatementCase> cases = {
      {"None",
       [&] {
         Variant a = kNull, b = kNull;
         c.CarEPI(qvtest::Postgres(), desc, list, a, b);
       },
       {"SELECT * FROM RhsEPI  ORDER BY NomeEPI"}},
      {"Both",
       [&] {
         Variant a(std::int32_t{7}), b("luva%");
         c.CarEPI(qvtest::Postgres(), desc, list, a, b);
       },
       {"SELECT * FROM RhsEPI WHERE CStr(CodEPI) LIKE '7' AND UPPER(NomeEPI) LIKE 'LUVA%' ORDER BY NomeEPI"}},
      {"OffPostgres",
       [&] {
         Variant a(std::int32_t{7}), b("luva%");
         c.CarEPI(qvtest::Sqlite(), desc, list, a, b);
       },
       {"SELECT * FROM RhsEPI WHERE CStr(CodEPI) LIKE '7' AND (NomeEPI) LIKE 'LUVA%' ORDER BY NomeEPI"}},
  };
  qvtest::ExpectStatements(cases);
}

// The method is found under "CAREPI", in a different letter case than CarEPI. The list is written
// back into args[2]. With no key and the name "cap%", only Capacete, key 3, matches.
TEST_F(EPITest, DispatchByName) {
  Seed(qvtest::Postgres());
  com::DispatchObject<classEPI> object;
  const Variant conn = qvtest::ConnRH(true);
  std::vector<Variant> args{conn, Variant(""), Variant(), kNull, Variant("cap%")};
  const com::CallResult r = object.Invoke("CAREPI", args);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(qvtest::Keys(args[2]), "3");
}

}  // namespace
