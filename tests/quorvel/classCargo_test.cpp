// SPDX-License-Identifier: MIT
// classCargo against PostgreSQL, its list on SQLite too.
#include <gtest/gtest.h>

#include "platform/automation/convert.h"
#include "platform/com/object.h"
#include "quorvel/personnel/classCargo.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using qvtest::Keys;
using qvtest::Postgres;

const Variant kNull(Null);

class CargoTest : public ::testing::Test {
 public:
  // Clearing RhsCargo and RhsCBO before every test means key allocation in Insert starts from an
  // empty table and yields 1 unless the test seeds rows first.
  void SetUp() override { qvtest::Exec(Postgres(), "DELETE FROM RhsCargo; DELETE FROM RhsCBO"); }
  // Static so the parameterised list tests can seed whichever connection they run on. Seeds five
  // jobs with keys 1, 2, 10, 11 and 12. Job 10 points at CBO code 411005, which RhsCBO lacks; job
  // 11 uses the hyphenated code 2521-05; job 12 has no code and no floor. The highest key is 12,
  // so the next insert gets 13.
  static void Seed(ado::Connection& conn) {
    qvtest::Exec(conn,
                 "DELETE FROM RhsCargo; DELETE FROM RhsCBO;"
                 "INSERT INTO RhsCBO VALUES ('252105', 'Administrador'), ('2521-05', 'Administrador (código)'),"
                 " ('317110', 'Programador de sistemas');"
                 "INSERT INTO RhsCargo VALUES (1, 'Analista de Sistemas', '317110', 4200.5),"
                 " (2, 'Gerente Administrativo', '252105', 9000), (10, 'Auxiliar de Escritório', '411005', 1518.75),"
                 " (11, 'Diretor Geral', '2521-05', 25000), (12, 'Estagiário', NULL, NULL)");
  }
  // Wraps IncCargo and returns the key it writes back; key starts at -1, so a returned -1 shows
  // the key was left unset.
  std::int32_t Insert(std::string nome, std::string cbo, double piso) {
    std::int32_t key = -1;
    c.IncCargo(Postgres(), desc, user, machine, key, nome, cbo, piso);
    return key;
  }
  // Returns one value from the first row as text; a Double column comes back with a decimal comma,
  // as the PisoCargo checks expect.
  std::string Cell(std::string_view sql) { return qvtest::Cell(Postgres(), sql); }

  quorvel::classCargo c;
  // desc is the error text every method takes by reference; user and machine go to each write
  // method (IncCargo, AltCargo, ExcCargo) and to none of the reads.
  std::string desc, user = "ana", machine = "estacao1";
};

// Keys are allocated as MAX(CodCargo)+1: the empty table gives 1, and after a row with key 41 is
// planted the next insert gets 42, not 2. The name and the CBO code carry single quotes and a
// comment marker, and the read-back shows them stored exactly as given.
TEST_F(CargoTest, InsertAllocatesTheNextKey) {
  EXPECT_EQ(Insert("Analista", "317110", 4200.5), 1);
  qvtest::Exec(Postgres(), "INSERT INTO RhsCargo VALUES (41, 'X', NULL, NULL)");
  EXPECT_EQ(Insert("Coordenação d'Obras", "x' OR 1--", 1518.75), 42);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Cell("SELECT NomeCargo || '|' || CodCBO || '|' || PisoCargo FROM RhsCargo WHERE CodCargo = 42"),
            "Coordenação d'Obras|x' OR 1--|1518.75");
  // The floor written from the double 4200.5 reads back through Cell as 4200,5.
  EXPECT_EQ(Cell("SELECT PisoCargo FROM RhsCargo WHERE CodCargo = 1"), "4200,5") << "read back as a Double";
}

// Plants the largest 32-bit key, 2147483647, so MAX+1 has no room; the shared helper gets desc and
// the insert call and checks that no INSERT is sent.
TEST_F(CargoTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsCargo VALUES (2147483647, 'Max', NULL, NULL)", "RhsCargo",
      [&] { return Insert("Analista", "317110", 1); }, desc);
}

// Key 1 joins code 317110 to RhsCBO, so the fourth output is the occupation text from the other
// table, and desc stays empty on success.
TEST_F(CargoTest, FetchReadsTheOccupationToo) {
  Seed(Postgres());
  std::int32_t key = 1;
  std::string nome, cbo, descr;
  double piso = 0;
  c.BusCargo(Postgres(), desc, key, nome, cbo, descr, piso);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(nome, "Analista de Sistemas");
  EXPECT_EQ(cbo, "317110");
  EXPECT_EQ(descr, "Programador de sistemas");
  EXPECT_EQ(piso, 4200.5);
}

// BusNomeCargo reads only NomeCargo, as its Statements case shows, so no join is involved.
TEST_F(CargoTest, FetchOfTheNameAlone) {
  Seed(Postgres());
  std::int32_t key = 1;
  std::string only;
  c.BusNomeCargo(Postgres(), desc, key, only);
  EXPECT_EQ(only, "Analista de Sistemas");
}

// Rewrites key 1 with a new name, code and floor, then checks key 2 is unchanged, which shows the
// UPDATE is limited by CodCargo.
TEST_F(CargoTest, UpdateRewritesItsRowAlone) {
  Seed(Postgres());
  std::int32_t key = 1;
  std::string nome = "Analista Sênior", cbo = "252105";
  double piso = 7300.25;
  c.AltCargo(Postgres(), desc, user, machine, key, nome, cbo, piso);
  EXPECT_EQ(Cell("SELECT NomeCargo || '|' || CodCBO || '|' || PisoCargo FROM RhsCargo WHERE CodCargo = 1"),
            "Analista Sênior|252105|7300.25");
  EXPECT_EQ(Cell("SELECT NomeCargo FROM RhsCargo WHERE CodCargo = 2"), "Gerente Administrativo");
}

// An UPDATE that matches no row is not an error: desc stays empty, no row takes the new name and
// the count stays at the five seeded rows.
TEST_F(CargoTest, UpdateOfAMissingKeyChangesNothing) {
  Seed(Postgres());
  std::int32_t missing = 99;
  std::string nome = "Analista Sênior", cbo = "252105";
  double piso = 7300.25;
  c.AltCargo(Postgres(), desc, user, machine, missing, nome, cbo, piso);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsCargo WHERE NomeCargo = 'Analista Sênior'"), 0);
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsCargo"), 5);
}

// Deleting a present key and then a missing one both leave desc empty; only key 1 goes, leaving
// four rows.
TEST_F(CargoTest, DeleteRemovesItsRowAlone) {
  Seed(Postgres());
  std::int32_t key = 1, missing = 99;
  c.ExcCargo(Postgres(), desc, user, machine, key);
  c.ExcCargo(Postgres(), desc, user, machine, missing);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsCargo WHERE CodCargo = 1"), 0);
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsCargo"), 4);
}

// BusCargo writes its outputs in column order and stops at the first NULL, leaving later outputs
// as they were and setting desc to the text in the case. Job 20 has a code that RhsCBO knows but
// no floor.
TEST_F(CargoTest, FetchStopsAtTheFirstNull) {
  Seed(Postgres());
  qvtest::Exec(Postgres(), "INSERT INTO RhsCargo VALUES (20, 'Sem piso', '252105', NULL)");
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* nome;  // outputs start as "old" and -1
    const char* cbo;
    const char* descr;
    double piso;
  };
  // Key 77 does not exist, so nothing is written. Key 10 fills name and code, then stops at the
  // NULL description from the unmatched join. Key 12 stops at its NULL code. Key 20 fills three
  // outputs and stops at its NULL floor, so piso keeps -1.
  const Case cases[] = {
      {77, "3021    Quorvel", "old", "old", "old", -1},
      {10, "94    Quorvel", "Auxiliar de Escritório", "411005", "old", -1},  // code missing from RhsCBO
      {12, "94    Quorvel", "Estagiário", "old", "old", -1},                 // no code at all
      {20, "94    Quorvel", "Sem piso", "252105", "Administrador", -1},
  };
  for (const Case& k : cases) {
    std::int32_t key = k.key;
    // Outputs are reset on each pass so a value left by the previous key cannot pass for one read
    // now.
    std::string nome = "old", cbo = "old", descr = "old";
    double piso = -1;
    // Preset to non-empty text, so the exact match below shows BusCargo replaces desc rather than
    // appending to it.
    desc = "before";
    c.BusCargo(Postgres(), desc, key, nome, cbo, descr, piso);
    EXPECT_EQ(desc, k.desc) << k.key;
    // The key is passed by reference; a failed fetch must leave it as it was.
    EXPECT_EQ(key, k.key);
    EXPECT_EQ(nome, k.nome) << k.key;
    EXPECT_EQ(cbo, k.cbo) << k.key;
    EXPECT_EQ(descr, k.descr) << k.key;
    EXPECT_EQ(piso, k.piso) << k.key;
  }
}

// Without Seed the table is empty, so key 77 is missing: desc gets the listed text and the name
// output keeps "old".
TEST_F(CargoTest, FetchOfTheNameOfAMissingKey) {
  std::int32_t key = 77;
  std::string nome = "old";
  c.BusNomeCargo(Postgres(), desc, key, nome);
  EXPECT_EQ(desc, "3021    Quorvel");
  EXPECT_EQ(nome, "old");
}

// Success does not clear desc: after a list and an insert both succeed, the earlier text is still
// there. The insert gets 13 because the seeded maximum is 12.
TEST_F(CargoTest, SuccessLeavesDescErrAlone) {
  Seed(Postgres());
  desc = "texto anterior";
  Variant list, n1 = kNull, n2 = kNull, n3 = kNull, n4 = kNull;
  c.CarCargo(Postgres(), desc, list, n1, n2, n3, n4);
  EXPECT_EQ(Insert("Novo", "", 0), 13);
  EXPECT_EQ(desc, "texto anterior");
}

class CargoListTest : public qvtest::ListTest<CargoTest> {};

// Args(4) gives the four filters in CarCargo's order: key pattern, name pattern, CBO code and
// floor. The expected captions are the RhsCargo columns followed by DescrCBO from the join.
TEST_P(CargoListTest, Filters) {
  Seed(conn());
  auto f = Args(4);
  Variant list = qvtest::kUntouchedList;
  c.CarCargo(conn(), desc, list, f[0], f[1], f[2], f[3]);
  ExpectList(desc, list, qvtest::Texts({"CodCargo", "NomeCargo", "CodCBO", "DescrCBO", "PisoCargo"}));
}

// Keys in name order.
const qvtest::ListCase kListCases[] = {
    {"None", {}, "1 10 11 12 2"},
    {"OnlyTheLast", {kNull, kNull, kNull, Variant(1518.75)}, "10"},
    {"KeyPattern", {Variant("1%")}, "1 10 11 12"},
    {"LowerCaseName", {kNull, Variant("%ger%")}, "11 2"},
    {"PortugueseLetters", {kNull, Variant("%escritório")}, "10"},
    {"CodeAsNumber", {kNull, kNull, Variant(std::int32_t{252105})}, "2"},
    {"CodeAsDigits", {kNull, kNull, Variant("317110")}, "1"},
    {"CodeQuotedByTheCaller", {kNull, kNull, Variant("'2521-05'")}, "11"},
    {"AmountWithDecimalComma", {kNull, kNull, kNull, Variant("4200,5")}, "1"},
    {"AmountAsInteger", {kNull, kNull, kNull, Variant(std::int32_t{9000})}, "2"},
    {"Several", {Variant("1_"), Variant("%"), Variant("'411005'"), Variant(1518.75)}, "10"},
    {"NoMatch", {kNull, Variant("zz%")}, ""},
    {"QuoteInKey", {Variant("1' OR '1'='1")}, ""},
    {"QuoteInName", {kNull, Variant("x' OR '1'='1")}, ""},
    {"InjectionInCode", {kNull, kNull, Variant("1 OR 1=1")}, "", "13    Quorvel"},
    {"UnclosedQuoteInCode", {kNull, kNull, Variant("'1' OR '1'='1'")}, "", "13    Quorvel"},
    {"TextCode", {kNull, kNull, Variant("2521-05")}, "", "13    Quorvel"},
    {"EmptyCode", {kNull, kNull, Variant()}, "", "13    Quorvel"},
    {"InjectionInAmount", {kNull, kNull, kNull, Variant("1 OR 1=1")}, "", "13    Quorvel"},
    {"EmptyTextAmount", {kNull, kNull, kNull, Variant("")}, "", "13    Quorvel"},
};
// Each case runs once per database. LowerCaseName's "%ger%" is upper-cased and compared with
// UPPER(NomeCargo), matching Diretor Geral (11) then Gerente Administrativo (2) in name order.
// Several narrows "1_" (keys 10, 11, 12) to 10 by code and floor. A code is taken as a number or
// as text the caller has already quoted ('2521-05'); unquoted non-numeric text, an empty Variant
// or a non-numeric amount ends with desc "13    Quorvel" and no keys, while the amount "4200,5"
// matches 4200.5.
INSTANTIATE_TEST_SUITE_P(All, CargoListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

// With no rows, CarCargo still returns one row, the column captions.
TEST_F(CargoTest, ListOnAnEmptyTableGivesTheCaptions) {
  Variant list, n1 = kNull, n2 = kNull, n3 = kNull, n4 = kNull;
  c.CarCargo(Postgres(), desc, list, n1, n2, n3, n4);
  EXPECT_EQ(qvtest::Rows(list).size(), 1u);
}

// Row 0 holds the captions and the rest follow name order, so row 2 is job 10 and row 4 is job 12.
TEST_F(CargoTest, ListKeepsNulls) {
  Variant list, n1 = kNull, n2 = kNull, n3 = kNull, n4 = kNull;
  Seed(Postgres());
  c.CarCargo(Postgres(), desc, list, n1, n2, n3, n4);
  EXPECT_EQ(desc, "");
  const auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1], (std::vector<Variant>{Variant(std::int32_t{1}), Variant("Analista de Sistemas"), Variant("317110"),
                                           Variant("Programador de sistemas"), Variant(4200.5)}));
  // Job 10's code 411005 has no RhsCBO row, so the left join gives NULL.
  EXPECT_TRUE(rows[2][3].is_null()) << "a code missing from RhsCBO";
  // Job 12 stores NULL for both CodCBO and PisoCargo, and the list keeps them as null Variants
  // rather than empty text or zero.
  EXPECT_TRUE(rows[4][2].is_null());
  EXPECT_TRUE(rows[4][4].is_null());
}

// Each case makes one call and compares the exact SQL sent, spacing included. Null filters add
// nothing. Key and name go into LIKE, with the name column wrapped in UPPER and its pattern
// upper-cased. A numeric code and the floor go in unquoted, and the tests are joined with AND.
TEST_F(CargoTest, Statements) {
  const std::vector<qvtest::StatementCase> cases = {
      {"Exc",
       [this] {
         std::int32_t key = 7;
         c.ExcCargo(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsCargo WHERE CodCargo = 7"}},
      {"BusNome",
       [this] {
         std::int32_t key = 7;
         std::string n;
         c.BusNomeCargo(Postgres(), desc, key, n);
       },
       {"SELECT RhsCargo.NomeCargo FROM   RhsCargo WHERE  RhsCargo.CodCargo = 7"}},
      {"CarKey",
       [this] {
         Variant list, cod("1%"), n1 = kNull, n2 = kNull, n3 = kNull;
         c.CarCargo(Postgres(), desc, list, cod, n1, n2, n3);
       },
       {"SELECT RhsCargo.*, RhsCBO.DescrCBO FROM ( RhsCargo LEFT JOIN RhsCBO ON RhsCBO.CodCBO = RhsCargo.CodCBO) "
        "WHERE  CodCargo LIKE '1%' ORDER BY NomeCargo"}},
      {"CarAll",
       [this] {
         Variant list, cod("1%"), nome("ana%"), cbo(std::int32_t{252105}), piso(1518.75);
         c.CarCargo(Postgres(), desc, list, cod, nome, cbo, piso);
       },
       {"SELECT RhsCargo.*, RhsCBO.DescrCBO FROM ( RhsCargo LEFT JOIN RhsCBO ON RhsCBO.CodCBO = RhsCargo.CodCBO) "
        "WHERE  CodCargo LIKE '1%' AND UPPER(NomeCargo) LIKE 'ANA%' AND RhsCargo.CodCBO = 252105 AND "
        "PisoCargo = 1518.75  ORDER BY NomeCargo"}},
      {"CarOffPostgres",
       [this] {
         // On SQLite, UPPER is dropped, but the parentheses and the upper-cased pattern stay.
         Variant list, cod = kNull, nome("ana%"), n2 = kNull, n3 = kNull;
         c.CarCargo(qvtest::Sqlite(), desc, list, cod, nome, n2, n3);
       },
       {"SELECT RhsCargo.*, RhsCBO.DescrCBO FROM ( RhsCargo LEFT JOIN RhsCBO ON RhsCBO.CodCBO = RhsCargo.CodCBO) "
        "WHERE (NomeCargo) LIKE 'ANA%' ORDER BY NomeCargo"}},
      {"Bus",
       [this] {
         std::int32_t key = 7;
         std::string n, cbo, d;
         double p = 0;
         c.BusCargo(Postgres(), desc, key, n, cbo, d, p);
       },
       {"SELECT RhsCargo.*, RhsCBO.DescrCBO FROM ( RhsCargo LEFT JOIN RhsCBO ON RhsCBO.CodCBO = RhsCargo.CodCBO) "
        "WHERE CodCargo = 7"}},
      {"Alt",
       [this] {
         std::int32_t key = 7;
         std::string n = "A", cbo = "B";
         double p = 1234.5;
         c.AltCargo(Postgres(), desc, user, machine, key, n, cbo, p);
       },
       {"UPDATE RhsCargo SET NomeCargo = 'A', CodCBO = 'B', PisoCargo = 1234.5 WHERE CodCargo = 7"}},
      {"Inc",
       [this] {
         std::int32_t key = 7;
         std::string n = "A", cbo = "B";
         double p = 1234.5;
         // The table is empty, so MAX yields no value and the INSERT uses key 1, not the 7 passed
         // in.
         c.IncCargo(Postgres(), desc, user, machine, key, n, cbo, p);
       },
       {"SELECT MAX(CodCargo) AS MaxCod FROM RhsCargo",
        "INSERT INTO RhsCargo (CodCargo, NomeCargo, CodCBO, PisoCargo) VALUES ( 1, 'A', 'B',  1234.5 )"}},
  };
  // The lambda empties RhsCargo; the Inc case relies on an empty table for its key of 1.
  qvtest::ExpectStatements(cases, [] { qvtest::Exec(Postgres(), "DELETE FROM RhsCargo"); });
}

// Seeds instead of clearing, so dispatch calls see the five jobs; object calls classCargo by
// method name with Variant arguments.
class CargoDispatchTest : public CargoTest {
 protected:
  void SetUp() override { Seed(Postgres()); }
  com::DispatchObject<quorvel::classCargo> object;
  const Variant conn = qvtest::ConnRH(true);
};

// Arguments go by position as in BusCargo: connection, desc, key, name, code, description, floor.
// The key is sent as the text "2" and comes back as a 32-bit integer, and the lower-case method
// name still resolves.
TEST_F(CargoDispatchTest, FetchGivesEveryColumnInItsType) {
  std::vector<Variant> bus{conn, Variant(""), Variant("2"), Variant(), Variant(), Variant(), Variant()};
  const com::CallResult r = object.Invoke("buscargo", bus);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(bus[2], Variant(std::int32_t{2}));
  EXPECT_EQ(bus[3], Variant("Gerente Administrativo"));
  EXPECT_EQ(bus[4], Variant("252105"));
  EXPECT_EQ(bus[5], Variant("Administrador"));
  EXPECT_EQ(bus[6], Variant(9000.0));
}

// The floor arrives as the text "1.518,75", with a dot grouping thousands and a comma for
// decimals. It is converted to 1518.75 and written back into the argument, and the key slot gets
// 13, one above the seeded maximum.
TEST_F(CargoDispatchTest, InsertTakesTheFloorWithDecimalComma) {
  std::vector<Variant> inc{conn,      Variant(""),     Variant("u"),      Variant("m"),
                           Variant(), Variant("Novo"), Variant("317110"), Variant("1.518,75")};
  const com::CallResult r = object.Invoke("IncCargo", inc);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(inc[4], Variant(std::int32_t{13}));
  EXPECT_EQ(inc[7], Variant(1518.75));
  EXPECT_EQ(Cell("SELECT PisoCargo FROM RhsCargo WHERE CodCargo = 13"), "1518,75");
}

}  // namespace
