// SPDX-License-Identifier: MIT
// classPerfilCargo against PostgreSQL, its list on SQLite too.
#include "quorvel/health/classPerfilCargo.h"

#include <gtest/gtest.h>

#include "platform/com/object.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Variant;
using qvtest::kNull;
using qvtest::Postgres;

// The writable values of a profile.
struct Profile {
  // The fields follow the argument order of IncPerfilCargo and AltPerfilCargo after the key, so
  // Insert and the tests pass them straight through.
  std::int32_t filial, cargo;
  // The ages are Variants so that they can be null, written as Null, or a number given as an
  // integer, text or double. Text that is not a number makes insert and update stop with code 13.
  Variant idade_min, idade_max;
  std::string sexo;
  std::int32_t grau;
  // Years and months are bytes. The largest value the insert test stores is 255. The Seed row 16
  // holds 300 years, and fetching it sets desc to code 6 and leaves both outputs at their starting
  // 255.
  std::uint8_t anos, meses;
};

class PerfilTest : public ::testing::Test {
 public:
  // Each test starts from an empty profile table, so keys allocated from MAX start at 1.
  void SetUp() override { qvtest::Exec(Postgres(), "DELETE FROM RhsPerfilCargo"); }
  // Seed refills the profile table and every table that its fetch and list join to, on the given
  // connection, so list tests can use either database. The rows also cover missing names: row 13
  // has branch 3, which is absent from CadGeral, and grade 9, which is absent altogether. Row 14
  // has branch 9, found in neither table. Row 15 has position 99, which is missing. Row 16 has 300
  // years.
  static void Seed(ado::Connection& conn) {
    qvtest::Exec(
        conn,
        "DELETE FROM RhsPerfilCargo; DELETE FROM RhsFilial; DELETE FROM CadGeral; DELETE FROM RhsCargo;"
        "DELETE FROM RhsGrauInstrucao;"
        "INSERT INTO RhsFilial (CodFilial, NomeFil) VALUES (1, 'Matriz São Paulo'), (2, 'Filial Recife'),"
        " (3, 'Filial Curitiba');"
        "INSERT INTO CadGeral VALUES (1, 'Matriz SP (geral)'), (2, 'Recife (geral)');"
        "INSERT INTO RhsCargo VALUES (10, 'Analista', NULL, NULL), (11, 'Técnico de Segurança', NULL, NULL),"
        " (12, 'Auxiliar', NULL, NULL);"
        "INSERT INTO RhsGrauInstrucao VALUES (5, 'Médio completo'), (7, 'Superior completo');"
        "INSERT INTO RhsPerfilCargo VALUES (1, 1, 10, 18, 60, 'M', 7, 2, 6), (2, 2, 11, NULL, NULL, 'F', 5, 0, 0),"
        " (12, 1, 11, 21, NULL, 'I', 5, 1, 0), (13, 3, 12, NULL, 45, '', 9, 0, 3),"
        " (14, 9, 10, NULL, NULL, 'M', 5, 0, 0), (15, 2, 99, NULL, NULL, 'M', 5, 0, 0),"
        " (16, 2, 12, NULL, NULL, 'M', 5, 300, 0)");
  }
  // key starts at -1 so that a call which never reached key allocation shows up. Otherwise it
  // holds the key that IncPerfilCargo wrote back.
  std::int32_t Insert(Profile p) {
    std::int32_t key = -1;
    c.IncPerfilCargo(Postgres(), desc, user, machine, key, p.filial, p.cargo, p.idade_min, p.idade_max, p.sexo, p.grau,
                     p.anos, p.meses);
    return key;
  }
  // Stored joins one row's writable columns with '|' in Profile order and shows a null age as the
  // word Null, so a whole row is compared as one string.
  std::string Stored(std::int32_t key) {
    return qvtest::Cell(Postgres(),
                        "SELECT CodFilial || '|' || CodCargo || '|' || COALESCE(CAST(IdadeMin AS text), "
                        "'Null') || '|' || COALESCE(CAST(IdadeMax AS text), 'Null') || '|' || Sexo || "
                        "'|' || CodGrauInstrMin || '|' || ExperMinAnos || '|' || ExperMinMeses "
                        "FROM RhsPerfilCargo WHERE CodRegPerfilCargo = " +
                            std::to_string(key));
  }

  // desc collects the error text of a failing call. Tests expect it to be "" after successful
  // calls.
  quorvel::classPerfilCargo c;
  std::string desc, user = "ana", machine = "estacao1";
};

TEST_F(PerfilTest, InsertAllocatesTheNextKey) {
  // On the empty table the first key is 1. The row inserted next with key 41 shows the key is
  // MAX+1, giving 42 rather than 2.
  EXPECT_EQ(Insert({1, 10, Variant(std::int32_t{18}), kNull, "M", 7, 2, 6}), 1);
  qvtest::Exec(Postgres(), "INSERT INTO RhsPerfilCargo (CodRegPerfilCargo) VALUES (41)");
  // The text "21" and the double 65.0 are stored as 21 and 65, and the quoted Sexo is stored
  // exactly as given.
  EXPECT_EQ(Insert({2, 11, Variant("21"), Variant(65.0), "x' OR '1'='1", 5, 255, 11}), 42);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Stored(1), "1|10|18|Null|M|7|2|6");
  EXPECT_EQ(Stored(42), "2|11|21|65|x' OR '1'='1|5|255|11");
}

// Each non-numeric age, whether an empty Variant, empty text or text with SQL in it, passed as the
// minimum and then as the maximum, must stop both insert and update with code 13 before their
// statement is sent. kNull is not in this set because it is written as Null.
TEST_F(PerfilTest, AgesThatAreNoNumberSendNothing) {
  const Variant ages[] = {Variant(), Variant(""), Variant("1 OR 1=1"), Variant("18); DELETE FROM RhsCargo; --")};
  for (const Variant& age : ages) {
    for (bool min : {true, false}) {
      desc.clear();
      qvtest::Trace trace;
      std::int32_t key = -1;
      Profile p{1, 10, min ? age : kNull, min ? kNull : age, "M", 7, 0, 0};
      c.IncPerfilCargo(Postgres(), desc, user, machine, key, p.filial, p.cargo, p.idade_min, p.idade_max, p.sexo,
                       p.grau, p.anos, p.meses);
      EXPECT_EQ(desc, "13    Quorvel");
      EXPECT_EQ(key, 1) << "the key is handed back before the statement is built";
      EXPECT_FALSE(trace.Sent("INSERT"));
      std::int32_t k = 1;
      desc.clear();
      c.AltPerfilCargo(Postgres(), desc, user, machine, k, p.filial, p.cargo, p.idade_min, p.idade_max, p.sexo, p.grau,
                       p.anos, p.meses);
      EXPECT_EQ(desc, "13    Quorvel");
      EXPECT_FALSE(trace.Sent("UPDATE"));
    }
  }
  // None of the refused calls may leave a row behind.
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsPerfilCargo"), 0);
}

TEST_F(PerfilTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  // A row holding the largest int32 key makes MAX+1 overflow, and the shared helper checks that
  // the insert is then refused.
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsPerfilCargo (CodRegPerfilCargo) VALUES (2147483647)", "RhsPerfilCargo",
      [&] {
        return Insert({1, 10, kNull, kNull, "M", 7, 0, 0});
      },
      desc);
}

// Fetch fills its outputs in order and stops at the first joined name it cannot find, with code
// 94. For row 13 the branch code 3 is written but not its CadGeral name. For row 15 the branch
// name and position code 99 are written, and nothing after them. Row 16 gets every name but fails
// on its 300 years with code 6. An unknown key, 77, gives code 3021 and touches nothing. Branch
// names come from CadGeral, so row 1 reads "Matriz SP (geral)".
TEST_F(PerfilTest, Fetch) {
  Seed(Postgres());
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* outputs;  // every output after the call, "|"-separated
  };
  // Outputs start as -1 and "old" (ages "old" too).
  const Case cases[] = {
      {1, "", "1|1|Matriz SP (geral)|10|Analista|18|60|M|7|Superior completo|2|6"},
      {2, "", "2|2|Recife (geral)|11|Técnico de Segurança|Null|Null|F|5|Médio completo|0|0"},
      {77, "3021    Quorvel", "77|-1|old|-1|old|old|old|old|-1|old|255|255"},
      {13, "94    Quorvel", "13|3|old|-1|old|old|old|old|-1|old|255|255"},             // branch not in CadGeral
      {15, "94    Quorvel", "15|2|Recife (geral)|99|old|old|old|old|-1|old|255|255"},  // position missing
      {12, "", "12|1|Matriz SP (geral)|11|Técnico de Segurança|21|Null|I|5|Médio completo|1|0"},
      {16, "6    Quorvel", "16|2|Recife (geral)|12|Auxiliar|Null|Null|M|5|Médio completo|255|255"},
  };
  // text shows a null Variant as Null and any other value through CStr, so the untouched "old"
  // ages and stored numbers read alike.
  auto text = [](const Variant& v) { return v.is_null() ? std::string("Null") : automation::CStr(v); };
  for (const Case& k : cases) {
    std::int32_t key = k.key, filial = -1, cargo = -1, grau = -1;
    std::string nome_fil = "old", nome_cargo = "old", sexo = "old", grau_nome = "old";
    Variant min("old"), max("old");
    std::uint8_t anos = 255, meses = 255;
    desc.clear();
    c.BusPerfilCargo(Postgres(), desc, key, filial, nome_fil, cargo, nome_cargo, min, max, sexo, grau, grau_nome, anos,
                     meses);
    EXPECT_EQ(desc, k.desc) << k.key;
    const std::string outputs = std::to_string(key) + "|" + std::to_string(filial) + "|" + nome_fil + "|" +
                                std::to_string(cargo) + "|" + nome_cargo + "|" + text(min) + "|" + text(max) + "|" +
                                sexo + "|" + std::to_string(grau) + "|" + grau_nome + "|" + std::to_string(anos) + "|" +
                                std::to_string(meses);
    EXPECT_EQ(outputs, k.outputs) << k.key;
  }
}

// Only row 2 is rewritten. An integer age and a text age are both accepted, and Sexo with an
// apostrophe is stored as given. Row 1 keeps its seeded values.
TEST_F(PerfilTest, UpdateRewritesItsRowAlone) {
  Seed(Postgres());
  std::int32_t key = 2;
  Profile p{3, 12, Variant(std::int32_t{30}), Variant("50"), "O'Brien", 7, 4, 11};
  c.AltPerfilCargo(Postgres(), desc, user, machine, key, p.filial, p.cargo, p.idade_min, p.idade_max, p.sexo, p.grau,
                   p.anos, p.meses);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Stored(2), "3|12|30|50|O'Brien|7|4|11");
  EXPECT_EQ(Stored(1), "1|10|18|60|M|7|2|6");
}

// kNull ages are stored as SQL NULL, shown as Null by Stored.
TEST_F(PerfilTest, UpdateWithNullClearsTheAges) {
  Seed(Postgres());
  std::int32_t key = 2;
  Profile p{3, 12, kNull, kNull, "O'Brien", 7, 4, 11};
  c.AltPerfilCargo(Postgres(), desc, user, machine, key, p.filial, p.cargo, p.idade_min, p.idade_max, p.sexo, p.grau,
                   p.anos, p.meses);
  EXPECT_EQ(Stored(2), "3|12|Null|Null|O'Brien|7|4|11");
}

// Deleting profile 2 leaves the other six profiles and the RhsEPIPerfilCargo row that still names
// profile 2.
TEST_F(PerfilTest, DeleteRemovesTheProfileAlone) {
  Seed(Postgres());
  qvtest::Exec(Postgres(), "DELETE FROM RhsEPIPerfilCargo; INSERT INTO RhsEPIPerfilCargo VALUES (1, 2, 3)");
  std::int32_t key = 2;
  c.ExcPerfilCargo(Postgres(), desc, user, machine, key);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsPerfilCargo"), 6);
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsEPIPerfilCargo WHERE CodPerfilCargo = 2"), 1) << "nothing cascades";
}

// PerfilListTest reuses the profile fixture and runs the same Filters body once per list case on
// each database.
class PerfilListTest : public qvtest::ListTest<PerfilTest> {};

TEST_P(PerfilListTest, Filters) {
  Seed(conn());
  // Cases give only their leading filters. Args(3) supplies the three that CarPerfilCargo takes:
  // key, branch and position.
  auto f = Args(3);
  // list starts as kUntouchedList so that ExpectList can tell whether the call replaced it.
  Variant list = qvtest::kUntouchedList;
  c.CarPerfilCargo(conn(), desc, list, f[0], f[1], f[2]);
  ExpectList(desc, list, qvtest::Texts({"CodRegPerfilCargo", "NomeFil", "NomeCargo"}));
}

// Each case gives its filters and the keys expected in order. Where a fifth text appears it is the
// order on the other database: PostgreSQL sorts the null branch of row 14 and the null position of
// row 15 last, and SQLite sorts them first. For example, "All" keeps keys 12 to 16 through the
// pattern 1_, then the % name filters drop 14 and 15 for their null names, leaving 13, 16 and 12.
const qvtest::ListCase kListCases[] = {
    {"None", {}, "13 16 2 15 1 12 14", "", "14 13 15 16 2 1 12"},
    {"Key", {Variant(std::int32_t{12})}, "12"},
    {"KeyPattern", {Variant("1%")}, "13 16 15 1 12 14", "", "14 13 15 16 1 12"},
    {"Branch", {kNull, Variant("matriz%")}, "1 12"},
    {"Position", {kNull, kNull, Variant("%segurança")}, "2 12"},
    {"BranchAndPosition", {kNull, Variant("%recife"), Variant("a%")}, "16"},
    {"All", {Variant("1_"), Variant("%"), Variant("%")}, "13 16 12"},
    {"QuoteInBranch", {kNull, Variant("x' OR '1'='1")}, ""},
    {"QuoteInKey", {Variant("1' OR '1'='1")}, ""},
};
INSTANTIATE_TEST_SUITE_P(All, PerfilListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

// With no rows the list still holds one row, the captions. After seeding, the key pattern 1_ gives
// the captions plus 13, 16, 15, 12 and 14 in that order. Row 3 is therefore profile 15, whose
// position is null, and row 5 is profile 14, whose branch is null.
TEST_F(PerfilTest, ListShowsMissingNamesAsNull) {
  Variant list, a = kNull, b = kNull, d = kNull;
  c.CarPerfilCargo(Postgres(), desc, list, a, b, d);
  EXPECT_EQ(qvtest::Rows(list).size(), 1u);
  Seed(Postgres());
  a = Variant("1_");
  c.CarPerfilCargo(Postgres(), desc, list, a, b, d);
  const auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3], (std::vector<Variant>{Variant(std::int32_t{15}), Variant("Filial Recife"), kNull}));
  EXPECT_EQ(rows[5], (std::vector<Variant>{Variant(std::int32_t{14}), kNull, Variant("Analista")}));
}

// These cases pin the exact SQL text. The list joins RhsFilial for the branch name, while the
// fetch joins CadGeral. Integer key filters become quoted LIKE text ('12'), and pattern text is
// upper-cased.
TEST_F(PerfilTest, Statements) {
  std::int32_t key = 7, filial = 1, cargo = 2, grau = 3, out = 0;
  std::uint8_t anos = 4, meses = 5;
  std::string sexo = "M", s1, s2, s3;
  Variant min(std::int32_t{18}), max(kNull), v1, v2, list;
  const std::string select =
      "SELECT RhsPerfilCargo.CodRegPerfilCargo, RhsFilial.NomeFil, RhsCargo.NomeCargo FROM (( RhsPerfilCargo "
      "LEFT JOIN RhsFilial ON RhsFilial.CodFilial = RhsPerfilCargo.CodFilial) "
      "LEFT JOIN RhsCargo ON RhsCargo.CodCargo = RhsPerfilCargo.CodCargo) ";
  const std::string none = select + " ORDER BY RhsFilial.NomeFil, RhsCargo.NomeCargo";
  const std::string all = select +
                          "WHERE  CodRegPerfilCargo LIKE '12' AND UPPER(NomeFil)LIKE 'MATRIZ%' AND "
                          "UPPER(NomeCargo) LIKE 'ANA%' ORDER BY RhsFilial.NomeFil, RhsCargo.NomeCargo";
  // Off PostgreSQL only the branch filter appears, and its column is parenthesised without UPPER.
  const std::string sqlite = select + "WHERE (NomeFil)LIKE 'MATRIZ%' ORDER BY RhsFilial.NomeFil, RhsCargo.NomeCargo";
  // The trailing lambda empties the profile table, and the Inc case below expects the key 1 that
  // an empty table yields.
  qvtest::ExpectStatements(
      {
          {"CarNone",
           [&] {
             Variant a = kNull, b = kNull, d = kNull;
             c.CarPerfilCargo(Postgres(), desc, list, a, b, d);
           },
           {none.c_str()}},
          {"CarAll",
           [&] {
             Variant a(std::int32_t{12}), b("matriz%"), d("ana%");
             c.CarPerfilCargo(Postgres(), desc, list, a, b, d);
           },
           {all.c_str()}},
          {"CarOffPostgres",
           [&] {
             Variant a = kNull, b("matriz%"), d = kNull;
             c.CarPerfilCargo(qvtest::Sqlite(), desc, list, a, b, d);
           },
           {sqlite.c_str()}},
          {"Bus",
           [&] { c.BusPerfilCargo(Postgres(), desc, key, out, s1, out, s2, v1, v2, s3, out, s3, anos, meses); },
           {"SELECT RhsPerfilCargo.*, CG.Nome, RhsCargo.NomeCargo, RhsGrauInstrucao.GrauInstrucao "
            "FROM ((( RhsPerfilCargo LEFT JOIN CadGeral CG ON CG.CodGeral = RhsPerfilCargo.CodFilial) "
            "LEFT JOIN RhsCargo ON RhsCargo.CodCargo = RhsPerfilCargo.CodCargo) "
            "LEFT JOIN RhsGrauInstrucao ON RhsGrauInstrucao.CodGrauInstrucao = RhsPerfilCargo.CodGrauInstrMin) "
            "WHERE CodRegPerfilCargo = 7"}},
          {"Exc",
           [&] { c.ExcPerfilCargo(Postgres(), desc, user, machine, key); },
           {"DELETE FROM RhsPerfilCargo WHERE CodRegPerfilCargo = 7"}},
          {"Alt",
           [&] {
             // max holds kNull and appears as IdadeMax = Null, while the integer min is written
             // unquoted.
             c.AltPerfilCargo(Postgres(), desc, user, machine, key, filial, cargo, min, max, sexo, grau, anos, meses);
           },
           {"UPDATE RhsPerfilCargo SET CodFilial = 1, CodCargo = 2, IdadeMin = 18, IdadeMax = Null, Sexo = 'M', "
            "CodGrauInstrMin = 3, ExperMinAnos = 4, ExperMinMeses = 5 WHERE CodRegPerfilCargo = 7"}},
          {"Inc",
           [&] {
             // The insert sends the MAX query first and then the INSERT, with the derived key 1 in
             // place of the 7 held in key.
             c.IncPerfilCargo(Postgres(), desc, user, machine, key, filial, cargo, min, max, sexo, grau, anos, meses);
           },
           {"SELECT MAX(CodRegPerfilCargo) AS MaxCod FROM RhsPerfilCargo",
            "INSERT INTO RhsPerfilCargo (CodRegPerfilCargo, CodFilial, CodCargo, IdadeMin, IdadeMax, Sexo, "
            "CodGrauInstrMin, ExperMinAnos, ExperMinMeses) VALUES ( 1,  1,  2,  18,  Null, 'M',  3,  4,  5) "}},
      },
      [] { qvtest::Exec(Postgres(), "DELETE FROM RhsPerfilCargo"); });
}

// Called by name, the fetch takes its 14 arguments as Variants: the connection, then desc, then
// the key as the text "2", which is converted. Its outputs are written back into the vector in
// argument order: index 4 is the branch name, 7 the minimum age (null for row 2), 11 the grade
// name and 12 the years as a byte.
TEST_F(PerfilTest, DispatchByName) {
  Seed(Postgres());
  com::DispatchObject<quorvel::classPerfilCargo> object;
  const Variant conn = qvtest::ConnRH(true);
  std::vector<Variant> bus(14);
  bus[0] = conn;
  bus[1] = Variant("");
  bus[2] = Variant("2");
  const com::CallResult r = object.Invoke("BusPerfilCargo", bus);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(bus[4], Variant("Recife (geral)"));
  EXPECT_TRUE(bus[7].is_null());
  EXPECT_EQ(bus[11], Variant("Médio completo"));
  EXPECT_EQ(bus[12], Variant(std::uint8_t{0}));
}

}  // namespace
