// SPDX-License-Identifier: MIT
// classRemuneracao against PostgreSQL, its list on SQLite too.
#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/convert.h"
#include "platform/automation/date.h"
#include "platform/com/object.h"
#include "quorvel/personnel/classRemuneracao.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::DateSerial;
using automation::Null;
using automation::Variant;
using qvtest::Postgres;

// A Variant holding Null. The list tests pass it for filters that should be left out: the "None"
// case returns every raise. The delete tests pass it for a key or employee that should not
// restrict the delete.
const Variant kNull(Null);

// Each test starts from the same seeded PostgreSQL tables and shares the object under test, c.
// desc receives the error text, and every successful call here leaves it "". user and machine are
// passed to every write.
class RemuneracaoTest : public ::testing::Test {
 public:
  // Reseeding before each test means no test depends on the rows another test inserted, moved or
  // deleted.
  void SetUp() override { Seed(Postgres()); }
  // Raises 1 to 7: employee 10 (João) has 1, 2, 3, 7; employee 20 (Maria) 4, 5; employee 30 (no person) 6.
  static void Seed(ado::Connection& conn) {
    // Employee 30 points at person 9, which is never inserted, and raise 7 uses reason 9, which is
    // missing from RhsMotivoAumento. Fetch and ListColumns depend on those two gaps. Seed is
    // static and takes a connection so the list tests can seed SQLite as well.
    qvtest::Exec(conn,
                 "DELETE FROM RhsRemuneracao; DELETE FROM RhsMotivoAumento; DELETE FROM RhsDadosFuncionario;"
                 "DELETE FROM RhsDadosPessoais;"
                 "INSERT INTO RhsDadosPessoais (CodIndividual, Nome) VALUES (1, 'João Pereira'), (2, 'Maria');"
                 "INSERT INTO RhsDadosFuncionario (CodFuncionario, CodIndividual) VALUES (10, 1), (20, 2), (30, 9);"
                 "INSERT INTO RhsMotivoAumento VALUES (1, 'Dissídio'), (2, 'Promoção');"
                 "INSERT INTO RhsRemuneracao VALUES"
                 " (1, 10, '2005/05/01', 2.5, 1025, 1), (2, 10, '2004/05/01', 3, 1000, 1),"
                 " (3, 10, '2005/05/01', 1.5, 1010.5, 2), (4, 20, '2005/05/01', 2.5, 2050, 1),"
                 " (5, 20, '2006/01/01', 10, 2255, 2), (6, 30, '2006/01/01', 5, 800, 1),"
                 " (7, 10, '2006/01/01', 4, 1100, 9)");
  }
  // key starts at -1 so a test can see that IncRemuneracao wrote a new key back. The date is
  // always 2007-03-01. After seeding, the highest key is 7, so the first insert returns 8.
  std::int32_t Insert(std::int32_t employee, float index, double amount, std::int32_t reason) {
    std::int32_t key = -1;
    automation::Date date = DateSerial(2007, 3, 1);
    c.IncRemuneracao(Postgres(), desc, user, machine, key, employee, date, index, amount, reason);
    return key;
  }
  // Lists the remaining keys in ascending order, separated by single spaces. On an empty table
  // string_agg gives NULL, which becomes "".
  std::string Keys() {
    const Variant v = qvtest::Scalar(
        Postgres(), "SELECT string_agg(CodRegRemuneracao::text, ' ' ORDER BY CodRegRemuneracao) FROM RhsRemuneracao");
    return v.is_null() ? "" : automation::CStr(v);
  }

  quorvel::classRemuneracao c;
  std::string desc, user = "ana", machine = "estacao1";
};

// The key is the table's highest key plus one. After seeding, that is 7 + 1 = 8, and once the
// table is emptied it restarts at 1. The trace shows that the index is sent as csng('2.5') and the
// date as '2007/03/01'.
TEST_F(RemuneracaoTest, InsertAllocatesTheNextKey) {
  EXPECT_EQ(Insert(20, 2.5f, 2306.38, 2), 8);
  qvtest::Exec(Postgres(), "DELETE FROM RhsRemuneracao");
  qvtest::Trace trace;
  EXPECT_EQ(Insert(10, 2.5f, 1025.75, 1), 1);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(trace.statements().back(),
            "INSERT INTO RhsRemuneracao (CodRegRemuneracao, CodFuncionario, DataAumento, IndiceAumento, "
            "ValorAtualizado, CodMotivoAumento) VALUES ( 1,  10, '2007/03/01',  csng('2.5'),  1025.75,  1) ");
  // Reading the row back shows the stored date in ISO form and the index as exactly 2.5.
  EXPECT_EQ(
      automation::CStr(qvtest::Scalar(Postgres(),
                                      "SELECT CodFuncionario || '|' || DataAumento || '|' || IndiceAumento || '|' || "
                                      "ValorAtualizado || '|' || CodMotivoAumento FROM RhsRemuneracao")),
      "10|2007-03-01|2.5|1025.75|1");
}

// A row is seeded with the largest std::int32_t key, 2147483647, so no next key fits. The shared
// helper then runs Insert and checks the outcome through desc.
TEST_F(RemuneracaoTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsRemuneracao (CodRegRemuneracao) VALUES (2147483647)", "RhsRemuneracao",
      [&] { return Insert(10, 1, 1, 1); }, desc);
}

// Moves raise 3 from employee 10 to employee 20. The trace must hold this single UPDATE and
// nothing else.
TEST_F(RemuneracaoTest, Update) {
  std::int32_t key = 3, employee = 20, reason = 1;
  automation::Date date = DateSerial(2005, 6, 1);
  float index = 0.75f;
  double amount = 2065.5;
  qvtest::Trace trace;
  c.AltRemuneracao(Postgres(), desc, user, machine, key, employee, date, index, amount, reason);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(trace.statements(),
            std::vector<std::string>{"UPDATE RhsRemuneracao SET CodFuncionario = 20, DataAumento = '2005/06/01', "
                                     "IndiceAumento = csng('0.75'), ValorAtualizado = 2065.5, "
                                     "CodMotivoAumento = 1 WHERE CodRegRemuneracao = 3"});
  EXPECT_EQ(
      automation::CStr(qvtest::Scalar(Postgres(),
                                      "SELECT CodFuncionario || '|' || DataAumento || '|' || IndiceAumento || '|' || "
                                      "ValorAtualizado FROM RhsRemuneracao WHERE CodRegRemuneracao = 3")),
      "20|2005-06-01|0.75|2065.5");
  // Employee 10 held raises 1, 2, 3 and 7. Three rows remain, which shows that the WHERE clause
  // touched key 3 alone.
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsRemuneracao WHERE CodFuncionario = 10"), 3);
}

TEST_F(RemuneracaoTest, Fetch) {
  // rest says whether date, index, amount and reason must all differ from their starting values.
  // Otherwise only amount is checked, and it must still be -1.
  struct Case {
    std::int32_t key;
    const char* desc;
    std::int32_t employee;  // outputs start as -1, "old", 1900/01/01, -1 ...
    const char* nome;
    bool rest;  // date, index, amount and reason written
    const char* motivo;
  };
  // For key 7, the employee, name and other columns are written, but the missing reason leaves
  // motivo untouched. For key 6, the missing person stops the fetch before the amount. For key 99
  // there is no row, so nothing but the key survives.
  const Case cases[] = {
      {3, "", 10, "João Pereira", true, "Promoção"},
      {7, "94    Quorvel", 10, "João Pereira", true, "old"},  // reason missing from the lookup
      {6, "94    Quorvel", 30, "old", false, "old"},          // employee without a person
      {99, "3021    Quorvel", -1, "old", false, "old"},
  };
  // Every output is reset to a sentinel on each pass, so a value the fetch did not write shows up
  // as "old", -1 or 1900-01-01. desc is cleared because a successful fetch is compared against "".
  for (const Case& k : cases) {
    std::int32_t key = k.key, employee = -1, reason = -1;
    std::string nome = "old", motivo = "old";
    automation::Date date = DateSerial(1900, 1, 1);
    float index = -1;
    double amount = -1;
    desc.clear();
    c.BusRemuneracao(Postgres(), desc, key, employee, nome, date, index, amount, reason, motivo);
    EXPECT_EQ(desc, k.desc) << k.key;
    // The key is an in/out argument, but the fetch never changes it, not even for a missing row.
    EXPECT_EQ(key, k.key);
    EXPECT_EQ(employee, k.employee) << k.key;
    EXPECT_EQ(nome, k.nome) << k.key;
    EXPECT_EQ(motivo, k.motivo) << k.key;
    if (k.rest) {
      EXPECT_NE(date, DateSerial(1900, 1, 1)) << k.key;
      EXPECT_NE(index, -1) << k.key;
      EXPECT_NE(amount, -1) << k.key;
      EXPECT_NE(reason, -1) << k.key;
    } else {
      EXPECT_EQ(amount, -1) << k.key;
    }
  }
  // A second fetch of key 3, starting from zeroed outputs, checks the exact seeded values:
  // 2005-05-01, 1.5, 1010.5 and reason 2.
  std::int32_t key = 3, employee = 0, reason = 0;
  std::string nome, motivo;
  automation::Date date{};
  float index = 0;
  double amount = 0;
  c.BusRemuneracao(Postgres(), desc, key, employee, nome, date, index, amount, reason, motivo);
  EXPECT_EQ(date, DateSerial(2005, 5, 1));
  EXPECT_EQ(index, 1.5f);
  EXPECT_EQ(amount, 1010.5);
  EXPECT_EQ(reason, 2);
}

// key and employee are Variants, so a test can pass Null to mean "not given", Empty, or text as
// well as numbers.
TEST_F(RemuneracaoTest, Delete) {
  struct Case {
    const char* name;
    Variant key, employee;
    const char* left;
    const char* desc = "";
  };
  // A key alone deletes that raise, and an employee alone deletes all of that employee's raises:
  // 1, 2, 3 and 7 for employee 10. With both given, a row must match both, so key 4 with employee
  // 10 deletes nothing. With neither given, the call fails with "5    Quorvel". Text that is not a
  // number, or an Empty value, fails with "13    Quorvel" and deletes nothing.
  const Case cases[] = {
      {"KeyAlone", Variant(std::int32_t{3}), kNull, "1 2 4 5 6 7"},
      {"EmployeeAlone", kNull, Variant(std::int32_t{10}), "4 5 6"},
      {"BothMatching", Variant("4"), Variant(std::int32_t{20}), "1 2 3 5 6 7"},
      {"BothNotMatching", Variant(std::int32_t{4}), Variant(std::int32_t{10}), "1 2 3 4 5 6 7"},
      {"Neither", kNull, kNull, "1 2 3 4 5 6 7", "5    Quorvel"},
      {"InjectionInKey", Variant("1 OR 1=1"), kNull, "1 2 3 4 5 6 7", "13    Quorvel"},
      {"EmptyEmployee", kNull, Variant(), "1 2 3 4 5 6 7", "13    Quorvel"},
  };
  for (const Case& k : cases) {
    // The table is reseeded on each pass because the earlier cases removed rows.
    Seed(Postgres());
    Variant key = k.key, employee = k.employee;
    desc.clear();
    c.ExcRemuneracao(Postgres(), desc, user, machine, key, employee);
    EXPECT_EQ(desc, k.desc) << k.name;
    EXPECT_EQ(Keys(), k.left) << k.name;
  }
  // When the key is Null, its condition is left out of the statement entirely.
  qvtest::Trace trace;
  Variant key = kNull, employee(std::int32_t{20});
  c.ExcRemuneracao(Postgres(), desc, user, machine, key, employee);
  EXPECT_EQ(trace.statements(), std::vector<std::string>{"DELETE FROM RhsRemuneracao WHERE CodFuncionario = 20"});
}

// Runs each case of kListCases against both PostgreSQL and SQLite through the shared list fixture.
class RemuneracaoListTest : public qvtest::ListTest<RemuneracaoTest> {};

TEST_P(RemuneracaoListTest, Filters) {
  // SetUp seeds only PostgreSQL, so the connection of the current case is seeded here.
  Seed(conn());
  // The four filter values of the case, in the order employee, date, index, reason.
  auto f = Args(4);
  Variant list = qvtest::kUntouchedList;
  c.CarRemuneracao(conn(), desc, list, f[0], f[1], f[2], f[3]);
  ExpectList(desc, list, {});
}

// The expected keys follow ORDER BY DataAumento, ValorAtualizado. Raise 2 (2004) comes first. Then
// come the 2005-05-01 raises by amount: 3 (1010.5), 1 (1025), 4 (2050). Last come the 2006-01-01
// raises: 6 (800), 7 (1100), 5 (2255). "2,5" with a decimal comma matches the same rows as 2.5. A
// filter that cannot be read as its type yields no rows and "13    Quorvel".
const qvtest::ListCase kListCases[] = {
    {"None", {}, "2 3 1 4 6 7 5"},
    {"Employee", {Variant(std::int32_t{10})}, "2 3 1 7"},
    {"Date", {kNull, Variant(DateSerial(2005, 5, 1))}, "3 1 4"},
    {"Index", {kNull, kNull, Variant(2.5)}, "1 4"},
    {"IndexWithDecimalComma", {kNull, kNull, Variant("2,5")}, "1 4"},
    {"ReasonAsDigits", {kNull, kNull, kNull, Variant("1")}, "2 1 4 6"},
    {"OnlyTheLast", {kNull, kNull, kNull, Variant(std::int32_t{2})}, "3 5"},
    {"Several", {Variant("10"), Variant(DateSerial(2005, 5, 1)), Variant(2.5f), Variant(1.0)}, "1"},
    {"InjectionInEmployee", {Variant("10 OR 1=1")}, "", "13    Quorvel"},
    {"InjectionInIndex", {kNull, kNull, Variant("1') OR ('1")}, "", "13    Quorvel"},
    {"EmptyReason", {kNull, kNull, kNull, Variant()}, "", "13    Quorvel"},
    {"TextThatIsNoDate", {kNull, Variant("x' OR '1'='1")}, "", "13    Quorvel"},
};
INSTANTIATE_TEST_SUITE_P(All, RemuneracaoListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

// Shows that Null filters are dropped, the index is wrapped in csng, and the LEFT JOIN keeps
// raises whose reason is missing.
TEST_F(RemuneracaoTest, ListStatement) {
  Variant list, employee(std::int32_t{10}), date = kNull, index(2.5), reason = kNull;
  qvtest::Trace trace;
  c.CarRemuneracao(Postgres(), desc, list, employee, date, index, reason);
  ASSERT_EQ(desc, "");
  EXPECT_EQ(trace.statements(),
            std::vector<std::string>{
                "SELECT RhsRemuneracao.*, RhsMotivoAumento.MotivoAumento FROM ( RhsRemuneracao LEFT JOIN "
                "RhsMotivoAumento ON RhsMotivoAumento.CodMotivoAumento = RhsRemuneracao.CodMotivoAumento) "
                "WHERE CodFuncionario = 10 AND IndiceAumento = csng('2.5') ORDER BY DataAumento, ValorAtualizado"});
}

// The result has eight rows: the caption row followed by the seven raises in list order (2 3 1 4 6
// 7 5). rows[2] is therefore raise 3, and rows[6] is raise 7.
TEST_F(RemuneracaoTest, ListColumns) {
  Variant list, employee = kNull, date = kNull, index = kNull, reason = kNull;
  c.CarRemuneracao(Postgres(), desc, list, employee, date, index, reason);
  const auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], (std::vector<Variant>{Variant("CodRegRemuneracao"), Variant("CodFuncionario"),
                                           Variant("DataAumento"), Variant("IndiceAumento"), Variant("ValorAtualizado"),
                                           Variant("CodMotivoAumento"), Variant("MotivoAumento")}));
  EXPECT_EQ(rows[2],
            (std::vector<Variant>{Variant(std::int32_t{3}), Variant(std::int32_t{10}), Variant(DateSerial(2005, 5, 1)),
                                  Variant(1.5), Variant(1010.5), Variant(std::int32_t{2}), Variant("Promoção")}));
  EXPECT_TRUE(rows[6][6].is_null()) << "a reason missing from the lookup";
}

// Updates key 3 and then inserts the same values on SQLite. The new key is 8, and typeof reports
// real for both rows, so the csng text lands as a number.
TEST_F(RemuneracaoTest, SqliteStoresTheIndexAsANumber) {
  ado::Connection& conn = qvtest::Sqlite();
  Seed(conn);
  std::int32_t key = 3, employee = 10, reason = 1;
  automation::Date date = DateSerial(2005, 6, 1);
  float index = 1.25f;
  double amount = 1500.5;
  c.AltRemuneracao(conn, desc, user, machine, key, employee, date, index, amount, reason);
  c.IncRemuneracao(conn, desc, user, machine, key, employee, date, index, amount, reason);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(key, 8);
  EXPECT_EQ(qvtest::Scalar(conn,
                           "SELECT group_concat(typeof(IndiceAumento) || ' ' || IndiceAumento, ',') "
                           "FROM RhsRemuneracao WHERE CodRegRemuneracao IN (3, 8)"),
            Variant("real 1.25,real 1.25"));
}

// Calls the method by its lower-case name, with the arguments in declaration order. Employee, date
// and index arrive as text, with the index as "3,5". desc and key are written back into inc[1] and
// inc[4], and the key is 8 because the highest seeded key is 7.
TEST_F(RemuneracaoTest, DispatchByName) {
  com::DispatchObject<quorvel::classRemuneracao> object;
  const Variant conn = qvtest::ConnRH(true);
  std::vector<Variant> inc{
      conn,          Variant(""),           Variant("u"),   Variant("m"),    Variant(),
      Variant("20"), Variant("2007-01-01"), Variant("3,5"), Variant(2300.0), Variant(std::int32_t{2})};
  com::CallResult r = object.Invoke("incremuneracao", inc);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(inc[1], Variant(""));
  EXPECT_EQ(inc[4], Variant(std::int32_t{8}));
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsRemuneracao WHERE CodFuncionario = 20 AND IndiceAumento = 3.5"), 1);
}

}  // namespace
