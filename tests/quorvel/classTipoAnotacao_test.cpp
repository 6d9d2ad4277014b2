// SPDX-License-Identifier: MIT
// classTipoAnotacao: a catalogue of annotation types, with their two flags.
#include <gtest/gtest.h>

#include "platform/com/object.h"
#include "quorvel/administration/classTipoAnotacao.h"
#include "tests/quorvel/catalogue.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using quorvel::classTipoAnotacao;
using qvtest::CatalogueListTest;
using qvtest::CatalogueTest;
using qvtest::Postgres;

// The null Variant passed for any list filter left unset; as the CarOffPostgres and None cases
// show, a null filter adds no condition to the query.
const Variant kNull(Null);

// Describes this table to the shared catalogue suites. other_columns and other_values add the two
// flag columns, Falta 'N' and Ativado 'S', to rows the shared tests write themselves.
// fetch_arguments 6 counts connection, description, key, text and the two flags sent to
// "bustipoanotacao" by name.
const qvtest::Catalogue kTipoAnotacao{
    .name = "classTipoAnotacao",
    .table = "RhsTipoAnotacao",
    .key = "CodTipoAnotacao",
    .text = "DescrTipoAnotacao",
    .other_columns = ", Falta, Ativado",
    .other_values = ", 'N', 'S'",
    .captions = qvtest::Texts({"CodTipoAnotacao", "DescrTipoAnotacao", "Falta", "Ativado"}),
    .list =
        [](auto& conn, auto& desc, auto& list, auto& code, auto& text) {
          // Both flag filters stay null, so the shared list cases filter on key and description
          // alone.
          Variant falta = kNull, ativado = kNull;
          classTipoAnotacao().CarTipoAnotacao(conn, desc, list, code, text, falta, ativado);
        },
    .fetch =
        [](auto& conn, auto& desc, auto& key, auto& text) {
          // The flag outputs start as "old" so that a fetch which leaves them untouched can be
          // told apart from one that writes them.
          std::string falta = "old", ativado = "old";
          classTipoAnotacao().BusTipoAnotacao(conn, desc, key, text, falta, ativado);
        },
    .fetch_text = [](auto& conn, auto& desc, auto& key,
                     auto& text) { classTipoAnotacao().BusDescrTipoAnotacao(conn, desc, key, text); },
    .insert =
        [](auto& conn, auto& desc, auto& user, auto& machine, auto& key, auto& text) {
          // The flags are fixed at N and S, the same values as other_values.
          std::string falta = "N", ativado = "S";
          classTipoAnotacao().IncTipoAnotacao(conn, desc, user, machine, key, text, falta, ativado);
        },
    .update =
        [](auto& conn, auto& desc, auto& user, auto& machine, auto& key, auto& text) {
          std::string falta = "N", ativado = "S";
          classTipoAnotacao().AltTipoAnotacao(conn, desc, user, machine, key, text, falta, ativado);
        },
    .remove = [](auto& conn, auto& desc, auto& user, auto& machine,
                 auto& key) { classTipoAnotacao().ExcTipoAnotacao(conn, desc, user, machine, key); },
    .create = &com::CreateDispatch<classTipoAnotacao>,
    .fetch_method = "bustipoanotacao",
    .fetch_arguments = 6,
};

// Runs the shared catalogue and list suites over kTipoAnotacao under the TipoAnotacao prefix.
INSTANTIATE_TEST_SUITE_P(TipoAnotacao, CatalogueTest, qvtest::CatalogueCases(kTipoAnotacao), qvtest::CatalogueName);
INSTANTIATE_TEST_SUITE_P(TipoAnotacao, CatalogueListTest, qvtest::CatalogueListCases(kTipoAnotacao),
                         qvtest::CatalogueListName);

class TipoAnotacaoTest : public ::testing::Test {
 public:
  // Each test starts from an empty table, so the key chosen by IncTipoAnotacao is predictable: the
  // first insert into no rows gets 1.
  void SetUp() override { qvtest::Exec(Postgres(), "DELETE FROM RhsTipoAnotacao"); }
  // Five rows with gaps in the keys and mixed flags: key 11 has a lowercase 's' and key 12 has
  // both flags NULL. The delete runs first so that the seed also starts clean on the connection a
  // list test passes in.
  static void Seed(ado::Connection& conn) {
    qvtest::Exec(conn,
                 "DELETE FROM RhsTipoAnotacao;"
                 "INSERT INTO RhsTipoAnotacao VALUES (1, 'Advertência', 'N', 'S'), (2, 'Elogio', 'N', 'N'),"
                 " (10, 'Atestado', 'S', 'S'), (11, 'Suspensão', 's', 'S'), (12, 'Sem flags', NULL, NULL)");
  }
  // key starts at -1 and IncTipoAnotacao writes the key it chose into it, which is what this
  // returns.
  std::int32_t Insert(std::string descr, std::string falta, std::string ativado) {
    std::int32_t key = -1;
    c.IncTipoAnotacao(Postgres(), desc, user, machine, key, descr, falta, ativado);
    return key;
  }
  // Description and flags are joined with '|' in SQL, so one string comparison checks all three
  // stored columns.
  std::string Row(std::int32_t key) {
    return qvtest::Cell(Postgres(),
                        "SELECT DescrTipoAnotacao || '|' || Falta || '|' || Ativado "
                        "FROM RhsTipoAnotacao WHERE CodTipoAnotacao = " +
                            std::to_string(key));
  }

  // One object serves every call of a test; desc receives the error text and stays empty after a
  // call that succeeds.
  classTipoAnotacao c;
  std::string desc, user = "ana", machine = "estacao1";
};

TEST_F(TipoAnotacaoTest, InsertWritesTheFlags) {
  EXPECT_EQ(Insert("Advertência", "N", "S"), 1);
  // A row with key 41 makes the next key 42 rather than 2: the key is MAX(CodTipoAnotacao) + 1,
  // not a count of rows.
  qvtest::Exec(Postgres(), "INSERT INTO RhsTipoAnotacao VALUES (41, 'X', 'N', 'N')");
  // Quotes and words that look like SQL functions must come back exactly as given, neither
  // upper-cased nor altered.
  EXPECT_EQ(Insert("O'Brien x' OR '1'='1", "UPPER", "cstr'"), 42);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Row(1), "Advertência|N|S");
  EXPECT_EQ(Row(42), "O'Brien x' OR '1'='1|UPPER|cstr'");
  // Three rows: the two inserts plus the row added by hand.
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsTipoAnotacao"), 3);
}

// Key 11 was seeded with a lowercase 's' in Falta, and the fetch returns it unchanged.
TEST_F(TipoAnotacaoTest, FetchReadsTheFlags) {
  Seed(Postgres());
  std::int32_t key = 11;
  std::string descr, falta, ativado;
  c.BusTipoAnotacao(Postgres(), desc, key, descr, falta, ativado);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(key, 11);
  EXPECT_EQ(descr, "Suspensão");
  EXPECT_EQ(falta, "s");
  EXPECT_EQ(ativado, "S");
}

TEST_F(TipoAnotacaoTest, FetchOfTheDescriptionAlone) {
  Seed(Postgres());
  std::int32_t key = 11;
  std::string only;
  c.BusDescrTipoAnotacao(Postgres(), desc, key, only);
  EXPECT_EQ(only, "Suspensão");
}

// Only key 11 changes; Row(10) shows the WHERE clause left its neighbour alone.
TEST_F(TipoAnotacaoTest, UpdateRewritesTheFlags) {
  Seed(Postgres());
  std::int32_t key = 11;
  std::string descr = "Suspensão d'ofício", falta = "S", ativado = "N";
  c.AltTipoAnotacao(Postgres(), desc, user, machine, key, descr, falta, ativado);
  EXPECT_EQ(Row(11), "Suspensão d'ofício|S|N");
  EXPECT_EQ(Row(10), "Atestado|S|S");
}

TEST_F(TipoAnotacaoTest, DeleteRemovesTheRow) {
  Seed(Postgres());
  std::int32_t key = 11, missing = 99;
  // A delete that matches no row leaves desc empty, so it is not reported as an error.
  c.ExcTipoAnotacao(Postgres(), desc, user, machine, missing);
  c.ExcTipoAnotacao(Postgres(), desc, user, machine, key);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsTipoAnotacao WHERE CodTipoAnotacao = 11"), 0);
  // Four rows: five seeded minus key 11.
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsTipoAnotacao"), 4);
}

// A missing key (77) writes none of the outputs. Key 12 has a NULL Falta: the description is
// written before the read stops, both flags keep "old", and desc gets a different error text. desc
// is reset to "before" each time to show that it is overwritten.
TEST_F(TipoAnotacaoTest, FetchErrorsLeaveTheFlags) {
  Seed(Postgres());
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* descr;  // outputs start as "old"
    const char* falta;
    const char* ativado;
  };
  const Case cases[] = {
      {77, "3021    Quorvel", "old", "old", "old"},
      {12, "94    Quorvel", "Sem flags", "old", "old"},
  };
  for (const Case& k : cases) {
    std::int32_t key = k.key;
    std::string descr = "old", falta = "old", ativado = "old";
    desc = "before";
    c.BusTipoAnotacao(Postgres(), desc, key, descr, falta, ativado);
    EXPECT_EQ(desc, k.desc) << k.key;
    EXPECT_EQ(descr, k.descr) << k.key;
    EXPECT_EQ(falta, k.falta) << k.key;
    EXPECT_EQ(ativado, k.ativado) << k.key;
  }
}

// There is no seed here, so key 77 is missing from an empty table and the output keeps "old".
TEST_F(TipoAnotacaoTest, FetchOfTheDescriptionOfAMissingKey) {
  std::int32_t key = 77;
  std::string only = "old";
  c.BusDescrTipoAnotacao(Postgres(), desc, key, only);
  EXPECT_EQ(desc, "3021    Quorvel");
  EXPECT_EQ(only, "old");
}

class TipoAnotacaoListTest : public qvtest::ListTest<TipoAnotacaoTest> {};

TEST_P(TipoAnotacaoListTest, Filters) {
  Seed(conn());
  auto f = Args(4);
  Variant list = qvtest::kUntouchedList;
  // The four filters follow the order key, description, Falta, Ativado. ExpectList compares the
  // result with the case's keys under these four captions.
  c.CarTipoAnotacao(conn(), desc, list, f[0], f[1], f[2], f[3]);
  ExpectList(desc, list, qvtest::Texts({"CodTipoAnotacao", "DescrTipoAnotacao", "Falta", "Ativado"}));
}

// Keys in description order.
const qvtest::ListCase kListCases[] = {
    {"None", {}, "1 10 2 12 11"},
    {"KeyPattern", {Variant("1%")}, "1 10 12 11"},
    {"PortugueseLetters", {kNull, Variant("%ão")}, "11"},
    {"FlagIsExact", {kNull, kNull, Variant("S")}, "10"},
    {"OnlyTheLast", {kNull, kNull, kNull, Variant("N")}, "2"},
    {"Several", {Variant("1_"), Variant("%"), Variant("s"), Variant("S")}, "11"},
    {"FlagTakesNoPattern", {kNull, kNull, Variant("%")}, ""},
    {"InjectionInKey", {Variant("1' OR '1'='1")}, ""},
    {"InjectionInFlag", {kNull, kNull, Variant("x' OR '1'='1")}, ""},
    {"QuoteInDescription", {kNull, Variant("O'Brien")}, ""},
};
// Each case runs on both databases. Keys come in description order: Advertência 1, Atestado 10,
// Elogio 2, Sem flags 12, Suspensão 11. Flags are compared with '=', so "S" leaves out the 's' of
// key 11 and "%" matches nothing. Key patterns are matched on the key as text, so "1%" takes 1,
// 10, 11 and 12.
INSTANTIATE_TEST_SUITE_P(All, TipoAnotacaoListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

// The list has six rows: row 0 holds the captions and rows 1 to 5 hold the seeded rows in
// description order. rows[4] is key 12, whose NULL flags stay null in the list.
TEST_F(TipoAnotacaoTest, ListKeepsNullFlags) {
  Seed(Postgres());
  Variant list, n1 = kNull, n2 = kNull, n3 = kNull, n4 = kNull;
  c.CarTipoAnotacao(Postgres(), desc, list, n1, n2, n3, n4);
  EXPECT_EQ(desc, "");
  const auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1],
            (std::vector<Variant>{Variant(std::int32_t{1}), Variant("Advertência"), Variant("N"), Variant("S")}));
  EXPECT_TRUE(rows[4][2].is_null());
  EXPECT_TRUE(rows[4][3].is_null());
}

// Each case makes one call and compares the SQL sent to the database. The key pattern goes through
// CStr, and the description pattern is upper-cased ('adv%' becomes 'ADV%'). PostgreSQL wraps the
// column in UPPER, while SQLite gets bare parentheses.
TEST_F(TipoAnotacaoTest, Statements) {
  std::int32_t key = 7;
  std::string d = "A", f = "N", a = "S";
  Variant list;
  const std::vector<qvtest::StatementCase> cases = {
      {"BusDescr",
       [&] {
         key = 7;
         std::string only;
         c.BusDescrTipoAnotacao(Postgres(), desc, key, only);
       },
       {"SELECT RhsTipoAnotacao.DescrTipoAnotacao FROM   RhsTipoAnotacao WHERE  RhsTipoAnotacao.CodTipoAnotacao = 7"}},
      {"Exc",
       [&] {
         key = 7;
         c.ExcTipoAnotacao(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsTipoAnotacao WHERE CodTipoAnotacao = 7"}},
      {"CarAll",
       [&] {
         Variant cod("1%"), descr("adv%"), falta("N"), ativado("S");
         c.CarTipoAnotacao(Postgres(), desc, list, cod, descr, falta, ativado);
       },
       {"SELECT RhsTipoAnotacao.* FROM   RhsTipoAnotacao WHERE CStr(CodTipoAnotacao) LIKE '1%' AND "
        "UPPER(DescrTipoAnotacao) LIKE 'ADV%' AND Falta = 'N' AND Ativado = 'S' ORDER BY DescrTipoAnotacao"}},
      {"CarOffPostgres",
       [&] {
         Variant cod("1%"), descr("adv%"), falta = kNull, ativado = kNull;
         c.CarTipoAnotacao(qvtest::Sqlite(), desc, list, cod, descr, falta, ativado);
       },
       {"SELECT RhsTipoAnotacao.* FROM   RhsTipoAnotacao WHERE CStr(CodTipoAnotacao) LIKE '1%' AND "
        "(DescrTipoAnotacao) LIKE 'ADV%' ORDER BY DescrTipoAnotacao"}},
      {"Bus",
       [&] {
         key = 7;
         std::string x, y, z;
         c.BusTipoAnotacao(Postgres(), desc, key, x, y, z);
       },
       {"SELECT RhsTipoAnotacao.* FROM   RhsTipoAnotacao WHERE CodTipoAnotacao = 7"}},
      {"Alt",
       [&] {
         key = 7;
         c.AltTipoAnotacao(Postgres(), desc, user, machine, key, d, f, a);
       },
       {"UPDATE RhsTipoAnotacao SET DescrTipoAnotacao = 'A', Falta = 'N', Ativado = 'S' WHERE CodTipoAnotacao = 7"}},
      {"Inc",
       [&] {
         key = 7;
         c.IncTipoAnotacao(Postgres(), desc, user, machine, key, d, f, a);
       },
       {"SELECT MAX(CodTipoAnotacao) AS MaxCod FROM RhsTipoAnotacao",
        "INSERT INTO RhsTipoAnotacao (CodTipoAnotacao, DescrTipoAnotacao, Falta, Ativado) VALUES ( 1, 'A', 'N', "
        "'S') "}},
  };
  // The second argument empties the table, and Inc reads MAX before inserting. With no rows its
  // expected INSERT uses key 1, even though key held 7.
  qvtest::ExpectStatements(cases, [] { qvtest::Exec(Postgres(), "DELETE FROM RhsTipoAnotacao"); });
}

// The method is found by its lowercase name. The key, sent as the string "10", comes back as an
// int32. The description and both flags of key 10 fill the empty slots.
TEST_F(TipoAnotacaoTest, DispatchByNameGivesTheFlags) {
  Seed(Postgres());
  com::DispatchObject<classTipoAnotacao> object;
  const Variant conn = qvtest::ConnRH(true);
  std::vector<Variant> bus{conn, Variant(""), Variant("10"), Variant(), Variant(), Variant()};
  const com::CallResult r = object.Invoke("bustipoanotacao", bus);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(bus[2], Variant(std::int32_t{10}));
  EXPECT_EQ(bus[3], Variant("Atestado"));
  EXPECT_EQ(bus[4], Variant("S"));
  EXPECT_EQ(bus[5], Variant("S"));
}

}  // namespace
