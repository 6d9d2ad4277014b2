// SPDX-License-Identifier: MIT
#include "tests/quorvel/catalogue.h"

#include <algorithm>
#include <utility>

#include "platform/automation/convert.h"
#include "quorvel/common/new_key.h"

namespace qvtest {

namespace {

// Returns the table name as a std::string so that the SQL below can be built with operator+.
// Adding a string literal to a plain const char* would not compile.
std::string Table(const Catalogue& c) { return c.table; }

}  // namespace

// Names a CatalogueTest instance by its class and database. For example, a class named "Cargo" on
// PostgreSQL gives "Cargo_Postgres", so the same class on the two databases gets two distinct
// names.
std::string CatalogueName(const ::testing::TestParamInfo<CatalogueParam>& info) {
  const auto& [catalogue, postgres] = info.param;
  return std::string(catalogue->name) + (postgres ? "_Postgres" : "_Sqlite");
}

// Appends the list case's own name, so "Cargo" on SQLite with the "ExactCode" case becomes
// "Cargo_Sqlite_ExactCode".
std::string CatalogueListName(const ::testing::TestParamInfo<CatalogueListParam>& info) {
  const auto& [catalogue, postgres, k] = info.param;
  return std::string(catalogue->name) + (postgres ? "_Postgres_" : "_Sqlite_") + k.name;
}

// Each row tuple is the key, the text, then other_values pasted in as written, so a non-empty
// other_values (like other_columns) must start with a comma. The doubled quote in 'Bota d''água'
// stores a single apostrophe, and key 40 gets a NULL text.
void SeedCatalogue(const Catalogue& c, ado::Connection& conn) {
  const std::string others = c.other_values;
  std::string rows;
  // Only the first tuple has no leading comma, giving "(1, 'Fundamental', 'N', 'S'), (2, ...)" for
  // a class whose other values are ", 'N', 'S'".
  for (const char* row : {"1, 'Fundamental'", "2, 'Bota d''água'", "3, 'Cancelada'", "12, 'Pós-graduação'",
                          "13, 'Orçamento suspenso'", "30, 'Sem candidatos'", "40, NULL"})
    rows += std::string(rows.empty() ? "" : ", ") + "(" + row + others + ")";
  // The DELETE runs before the INSERT in the same batch, so rows left by any earlier test go first
  // and the expected key lists hold exactly.
  Exec(conn, "DELETE FROM " + Table(c) + "; INSERT INTO " + Table(c) + " (" + c.key + ", " + c.text + c.other_columns +
                 ") VALUES " + rows);
}

namespace {

// A shared list case, plus a flag saying whether its code filter is text that only makes sense as
// a pattern.
struct CatalogueListCase {
  ListCase pattern;           // the answer of a list that matches the code as a pattern
  bool code_is_text = false;  // the code is no number
};

// Expectations over the seven seeded rows. "%3%" matches codes 3, 13 and 30 read as text, and "1_"
// matches the two-character codes 12 and 13. The lower-case patterns "%cand%" and "orçamento%"
// find "Sem candidatos" and "Orçamento suspenso". Filters that carry a quote and an OR clause
// expect no rows, so a filter that altered the query would fail them.
const CatalogueListCase kCatalogueListCases[] = {
    {{"None", {}, "1 2 3 12 13 30 40"}},
    {{"ExactCode", {Variant("3")}, "3"}},
    {{"CodeAsNumber", {Variant(std::int32_t{13})}, "13"}},
    {{"CodePattern", {Variant("%3%")}, "3 13 30"}, true},
    {{"CodeOfOneMoreDigit", {Variant("1_")}, "12 13"}, true},
    {{"LowerCaseText", {kNull, Variant("%cand%")}, "30"}},
    {{"PortugueseLetters", {kNull, Variant("orçamento%")}, "13"}},
    {{"PortugueseLettersUpperCased", {kNull, Variant("%ção")}, "12"}},
    {{"QuoteInText", {kNull, Variant("bota d'água")}, "2"}},
    {{"Both", {Variant("1%"), Variant("%o%")}, "12 13"}, true},
    {{"NoMatch", {kNull, Variant("zz%")}, ""}},
    {{"EmptyText", {kNull, Variant("")}, ""}},
    {{"WordsInValue", {kNull, Variant("%UPPER%")}, ""}},
    {{"QuoteInCode", {Variant("3' OR '1'='1")}, ""}, true},
    {{"QuoteInTextFilter", {kNull, Variant("x' OR '1'='1")}, ""}},
};

}  // namespace

// Every case is copied, but for a catalogue that compares codes exactly, each text-code case is
// rewritten. It then expects no keys, an error on PostgreSQL and an empty desc on SQLite.
std::vector<ListCase> CatalogueListCasesOf(const Catalogue& catalogue) {
  std::vector<ListCase> cases;
  for (const CatalogueListCase& k : kCatalogueListCases) {
    ListCase c = k.pattern;
    // Cases with a numeric code or a null code, such as "CodeAsNumber" with the int 13, stay as
    // written even for an exact-code catalogue.
    if (catalogue.exact_code && k.code_is_text) {
      c.keys = "";
      c.desc = "-2147217900    Quorvel";  // PostgreSQL refuses a text as the number
      c.sqlite_desc = "";
    }
    cases.push_back(c);
  }
  return cases;
}

// Instantiated by the tests of the catalogue classes alone.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CatalogueTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CatalogueListTest);

TEST_P(CatalogueListTest, Filters) {
  const auto& [catalogue, postgres, k] = GetParam();
  ado::Connection& conn = postgres ? Postgres() : Sqlite();
  SeedCatalogue(*catalogue, conn);
  // f[0] is the code filter and f[1] the text filter, in the order the list call takes them.
  std::vector<Variant> f = k.filters.Args(2);
  std::string desc;
  Variant list = kUntouchedList;
  catalogue->list(conn, desc, list, f[0], f[1]);
  // Keys are sorted before the comparison, so the order in which the list returns its rows does
  // not matter.
  ExpectListed(k, postgres, desc, list, catalogue->captions, [](const Variant& l) { return SortedKeys(l); });
}

// Each test starts on an empty table; tests that need the seven rows call Seed themselves.
void CatalogueTest::SetUp() { Exec(conn(), "DELETE FROM " + Table(catalogue())); }

// The key starts at -1 and is passed by reference, so the value returned is whatever the insert
// wrote there. Any error goes into desc.
std::int32_t CatalogueTest::Insert(std::string text) {
  std::int32_t key = -1;
  catalogue().insert(conn(), desc, user, machine, key, text);
  return key;
}

// Reads the text back with its own query. An empty Variant means no row matched and gives
// "(none)", while a null Variant means the row holds NULL and gives "Null".
std::string CatalogueTest::TextOf(std::int32_t key) const {
  const Catalogue& c = catalogue();
  const Variant v = Scalar(
      conn(), std::string("SELECT ") + c.text + " FROM " + c.table + " WHERE " + c.key + " = " + std::to_string(key));
  if (v.is_empty()) return "(none)";
  return v.is_null() ? "Null" : automation::CStr(v);
}

long CatalogueTest::Rows() const { return Count(conn(), Table(catalogue())); }

TEST_P(CatalogueTest, InsertOnAnEmptyTableTakesKeyOne) {
  if (!catalogue().insert) GTEST_SKIP() << "no insert";
  EXPECT_EQ(Insert("Fundamental"), 1);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(TextOf(1), "Fundamental");
}

// With the seven rows in place and 13 deleted, the new keys follow the greatest key, 40, giving 41
// and then 42.
TEST_P(CatalogueTest, InsertTakesTheKeyAfterTheGreatest) {
  if (!catalogue().insert) GTEST_SKIP() << "no insert";
  Seed();
  Exec(conn(), std::string("DELETE FROM ") + catalogue().table + " WHERE " + catalogue().key + " = 13");
  EXPECT_EQ(Insert("Novo"), 41);
  EXPECT_EQ(Insert("Outro"), 42);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(TextOf(13), "(none)") << "a gap is not filled";
}

TEST_P(CatalogueTest, InsertStoresTheTextAsGiven) {
  if (!catalogue().insert) GTEST_SKIP() << "no insert";
  // Quotes, an OR clause and a backslash must all come back unchanged, each in a row of its own.
  for (const char* text : {"O'Brien", "x' OR '1'='1", "UPPER cstr", "Diretoria d'área", "barra \\ invertida"}) {
    const std::int32_t key = Insert(text);
    EXPECT_EQ(desc, "") << text;
    EXPECT_EQ(TextOf(key), text);
  }
}

TEST_P(CatalogueTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  const Catalogue& c = catalogue();
  if (!c.insert) GTEST_SKIP() << "no insert";
  // A row at key 2147483647 makes the next key overflow an int32, and the helper checks that the
  // insert is refused in that case.
  ExpectInsertRefusedAtTheLastKey(
      std::string("INSERT INTO ") + c.table + " (" + c.key + ", " + c.text + c.other_columns +
          ") VALUES (2147483647, 'Max'" + c.other_values + ")",
      c.table, [&] { return Insert("Novo"); }, desc, conn());
}

// Another writer takes the key of the first `losses` inserts just before
// each is sent: the insert takes the next key and tries again, and hands
// back the key it wrote; with every attempt lost it writes nothing.
TEST_P(CatalogueTest, InsertTakesTheNextKeyWhenAnotherWriterTookIt) {
  const Catalogue& c = catalogue();
  if (!c.insert) GTEST_SKIP() << "no insert";
  struct Case {
    const char* name;
    int losses;
    std::int32_t key;  // handed back
    std::string desc;
  };
  // With one loss the rival takes key 1 and the insert writes 2; with three losses it writes 4.
  // Losing all kInsertAttempts tries leaves the key at 0 and desc holding kKeyTaken.
  const Case cases[] = {
      {"LosesOnce", 1, 2, ""},
      {"LosesThreeTimes", 3, 4, ""},
      {"LosesEveryAttempt", quorvel::kInsertAttempts, 0, std::to_string(quorvel::kKeyTaken) + "    Quorvel"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case empties the table and desc, so the rival's MAX+1 and the expected keys start from
    // zero.
    Exec(conn(), "DELETE FROM " + Table(c));
    desc.clear();
    const std::string rival_row = std::string("(") + c.key + ", " + c.text + c.other_columns +
                                  ") SELECT COALESCE(MAX(" + c.key + "), 0) + 1, 'rival'" + c.other_values;
    Rival rival(postgres(), c.table, rival_row, k.losses);
    EXPECT_EQ(Insert("Novo"), k.key);
    EXPECT_EQ(desc, k.desc);
    // The number of rival rows must equal the number of losses, one for each lost attempt.
    EXPECT_EQ(Count(conn(), Table(c) + " WHERE " + c.text + " = 'rival'"), k.losses);
    EXPECT_EQ(TextOf(k.key), k.key ? "Novo" : "(none)");
  }
}

// A fetch of key `key`: what DescErr, the key and the text (starting as "old") end as.
struct FetchCase {
  const char* name;
  std::int32_t key;
  const char* desc;
  const char* text;
};

// A missing key (77) and a NULL text (40) each set an error and leave the text "old"; in every
// case the key is left unchanged.
const FetchCase kFetchCases[] = {
    {"Found", 13, "", "Orçamento suspenso"},
    {"QuoteInTheText", 2, "", "Bota d'água"},
    {"Missing", 77, "3021    Quorvel", "old"},
    {"NullText", 40, "94    Quorvel", "old"},
};

TEST_P(CatalogueTest, Fetch) {
  if (!catalogue().fetch) GTEST_SKIP() << "no fetch";
  Seed();
  for (const FetchCase& k : kFetchCases) {
    std::int32_t key = k.key;
    std::string text = "old";
    desc.clear();
    catalogue().fetch(conn(), desc, key, text);
    EXPECT_EQ(desc, k.desc) << k.name;
    EXPECT_EQ(key, k.key) << k.name;
    EXPECT_EQ(text, k.text) << k.name;
  }
}

TEST_P(CatalogueTest, FetchOfTheTextAlone) {
  if (!catalogue().fetch_text) GTEST_SKIP() << "no fetch of the text alone";
  Seed();
  for (const FetchCase& k : kFetchCases) {
    std::int32_t key = k.key;
    std::string text = "old";
    desc.clear();
    catalogue().fetch_text(conn(), desc, key, text);
    EXPECT_EQ(desc, k.desc) << k.name;
    EXPECT_EQ(key, k.key) << k.name;
    EXPECT_EQ(text, k.text) << k.name;
  }
}

// desc is set to non-empty text before each call and must survive it, so success must not clear
// it. Fetch and update run on 13 before delete removes it. A method the class lacks is skipped,
// while list is always called.
TEST_P(CatalogueTest, SuccessLeavesDescErrAlone) {
  const Catalogue& c = catalogue();
  Seed();
  std::int32_t key = 13;
  std::string text = "Outro";
  Variant list, code = kNull, filter = kNull;
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"insert",
       [&] {
         if (c.insert) Insert("Novo");
       }},
      {"fetch",
       [&] {
         if (c.fetch) c.fetch(conn(), desc, key, text);
       }},
      {"fetch of the text",
       [&] {
         if (c.fetch_text) c.fetch_text(conn(), desc, key, text);
       }},
      {"update",
       [&] {
         if (c.update) c.update(conn(), desc, user, machine, key, text);
       }},
      {"delete",
       [&] {
         if (c.remove) c.remove(conn(), desc, user, machine, key);
       }},
      {"list", [&] { c.list(conn(), desc, list, code, filter); }},
  };
  for (const auto& [name, call] : calls) {
    desc = "texto anterior";
    call();
    EXPECT_EQ(desc, "texto anterior") << name;
  }
}

// Only row 3 changes; rows 1 and 13 keep their seeded texts.
TEST_P(CatalogueTest, UpdateRewritesTheTextOfItsRowAlone) {
  if (!catalogue().update) GTEST_SKIP() << "no update";
  Seed();
  std::int32_t key = 3;
  std::string text = "Cancelada pela diretoria d'área";
  catalogue().update(conn(), desc, user, machine, key, text);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(TextOf(3), "Cancelada pela diretoria d'área");
  EXPECT_EQ(TextOf(1), "Fundamental");
  EXPECT_EQ(TextOf(13), "Orçamento suspenso");
}

// Key 99 is absent, so there is no error, the table still has seven rows and no row with "Nada"
// appears.
TEST_P(CatalogueTest, UpdateOfAMissingKeyChangesNothing) {
  if (!catalogue().update) GTEST_SKIP() << "no update";
  Seed();
  std::int32_t key = 99;
  std::string text = "Nada";
  catalogue().update(conn(), desc, user, machine, key, text);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Rows(), 7);
  EXPECT_EQ(TextOf(99), "(none)");
  EXPECT_EQ(Count(conn(), Table(catalogue()) + " WHERE " + catalogue().text + " = 'Nada'"), 0);
}

TEST_P(CatalogueTest, DeleteRemovesItsRowAlone) {
  if (!catalogue().remove) GTEST_SKIP() << "no delete";
  Seed();
  std::int32_t key = 3;
  catalogue().remove(conn(), desc, user, machine, key);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(TextOf(3), "(none)");
  EXPECT_EQ(Rows(), 6);
}

TEST_P(CatalogueTest, DeleteOfAMissingKeyChangesNothing) {
  if (!catalogue().remove) GTEST_SKIP() << "no delete";
  Seed();
  std::int32_t key = 99;
  catalogue().remove(conn(), desc, user, machine, key);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Rows(), 7);
}

// An empty table still gives one row, the captions.
TEST_P(CatalogueTest, ListOnAnEmptyTableGivesTheCaptions) {
  Variant list, code = kNull, text = kNull;
  catalogue().list(conn(), desc, list, code, text);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(qvtest::Rows(list).size(), 1u);
  EXPECT_EQ(Captions(list), catalogue().captions);
}

// The code "40" selects the NULL row. The column is located by the caption that equals the text
// column's name, and its cell in the data row must be null.
TEST_P(CatalogueTest, ListKeepsANullText) {
  Seed();
  Variant list, code = Variant("40"), text = kNull;
  catalogue().list(conn(), desc, list, code, text);
  EXPECT_EQ(desc, "");
  const auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  const auto at = std::find(rows[0].begin(), rows[0].end(), Variant(catalogue().text)) - rows[0].begin();
  ASSERT_LT(static_cast<std::size_t>(at), rows[0].size()) << "no column " << catalogue().text;
  EXPECT_TRUE(rows[1][static_cast<std::size_t>(at)].is_null());
}

// The key goes in as the text "13" and comes back as the int 13. The argument list is padded to
// fetch_arguments, and the text is read at fetch_text_at.
TEST_P(CatalogueTest, DispatchByNameTakesTheKeyAsText) {
  if (!catalogue().fetch_method) GTEST_SKIP() << "no fetch";
  Seed();
  const std::shared_ptr<com::IDispatch> object = catalogue().create();
  std::vector<Variant> args{ConnRH(postgres()), Variant(""), Variant("13")};
  args.resize(catalogue().fetch_arguments);
  const com::CallResult r = object->Invoke(catalogue().fetch_method, args);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(args[1], Variant(""));
  EXPECT_EQ(args[2], Variant(std::int32_t{13}));
  EXPECT_EQ(args.at(catalogue().fetch_text_at), Variant("Orçamento suspenso"));
}

}  // namespace qvtest
