// SPDX-License-Identifier: MIT
// The dialect adjustment on both databases: SQLite loses the three words
// outside literals, PostgreSQL keeps them; csng's text reads back the same.
#include <gtest/gtest.h>

#include "platform/automation/convert.h"
#include "platform/automation/date.h"
#include "platform/automation/error.h"
#include "platform/automation/regional.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_values.h"
#include "quorvel/common/dialect.h"
#include "quorvel/common/sql.h"
#include "quorvel/personnel/classConselho.h"
#include "quorvel/recruitment/classConhecimento.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;

// The same statement goes through fAjustaSql on each connection. PostgreSQL gets it back
// unchanged. SQLite loses cstr, csng and UPPER outside quotes and gains COLLATE qv_nocase after
// the former UPPER operand. The literal 'UPPER cstr' stays as it is on both.
TEST(DialectTest, AdjustmentFollowsTheConnection) {
  struct Case {
    ado::Connection& conn;
    const char* after;
  };
  const Case cases[] = {
      {qvtest::Postgres(), "SELECT cstr(a), csng('1.5') FROM t WHERE UPPER(b) = 'UPPER cstr'"},
      {qvtest::Sqlite(), "SELECT (a), ('1.5') FROM t WHERE (b) COLLATE qv_nocase = 'UPPER cstr'"},
  };
  for (const Case& c : cases) {
    // The statement is built afresh on each pass because fAjustaSql rewrites it in place.
    std::string s = "SELECT cstr(a), csng('1.5') FROM t WHERE UPPER(b) = 'UPPER cstr'";
    quorvel::fAjustaSql(c.conn, s);
    // The connection string in the message tells which database's case failed.
    EXPECT_EQ(s, c.after) << c.conn.ConnectionString();
  }
}

// What SQLite gets written otherwise, outside literals only; whether the
// statement compares text without regard to case.
TEST(DialectTest, SqliteWordsOutsideLiterals) {
  // folds is what SQLiteWords returns; after is the text it leaves in its argument.
  struct Case {
    const char* before;
    const char* after;
    bool folds;
  };
  // Comparisons by =, <> and IN get COLLATE after the whole UPPER(...) call, even when the
  // argument holds a quoted ')'. LIKE, >= and a stray INTO leave the text as it was but still
  // count as folding. & becomes || outside literals only. A literal or a word that merely begins
  // with UPPER is left alone.
  const Case cases[] = {
      {"WHERE UPPER(a) = 'X'", "WHERE UPPER(a) COLLATE qv_nocase = 'X'", true},
      {"WHERE UPPER(t.a)<>'X' AND UPPER(b) IN ('X')",
       "WHERE UPPER(t.a) COLLATE qv_nocase<>'X' AND UPPER(b) COLLATE qv_nocase IN ('X')", true},
      {"WHERE UPPER(f(a, ')')) = 'X'", "WHERE UPPER(f(a, ')')) COLLATE qv_nocase = 'X'", true},
      {"WHERE UPPER(a) LIKE 'X%'", "WHERE UPPER(a) LIKE 'X%'", true},
      {"WHERE UPPER(a) >= 'X' OR UPPER(b) INTO", "WHERE UPPER(a) >= 'X' OR UPPER(b) INTO", true},
      {"WHERE Month(d) & '/' & Year(d) = '5/2024'", "WHERE Month(d) || '/' || Year(d) = '5/2024'", false},
      {"WHERE a = 'UPPER(b) = & c'", "WHERE a = 'UPPER(b) = & c'", false},
      {"WHERE UPPERCASE = 1", "WHERE UPPERCASE = 1", false},
  };
  for (const Case& c : cases) {
    std::string s = c.before;
    // The return value is checked first, then the text the call rewrote.
    EXPECT_EQ(quorvel::SQLiteWords(s), c.folds) << c.before;
    EXPECT_EQ(s, c.after) << c.before;
  }
}

// DialectOf sorts each fixture connection by its database, and DateDays wraps a column in qv_days
// only on SQLite.
TEST(DialectTest, ConnectionKinds) {
  EXPECT_EQ(quorvel::DialectOf(qvtest::Sqlite()), quorvel::Dialect::kSqlite);
  EXPECT_TRUE(quorvel::LoadsSqliteExtension(qvtest::Sqlite().ConnectionString()));
  EXPECT_EQ(quorvel::DialectOf(qvtest::Postgres()), quorvel::Dialect::kPostgres);
  // Here the extension's name appears only under Note and LoadExt is empty, so this string must
  // not count as loading it.
  EXPECT_FALSE(quorvel::LoadsSqliteExtension("DSN=x;LoadExt=;BigInt=0;Note=qv_sqlite_ext"));
  EXPECT_EQ(quorvel::DateDays(qvtest::Postgres(), "DataNasc"), "DataNasc");
  EXPECT_EQ(quorvel::DateDays(qvtest::Sqlite(), "DataNasc"), "qv_days(DataNasc)");
}

// The SQLite extension's own functions, each asked of a real connection.
TEST(DialectTest, SqliteExtensionFunctions) {
  // Each expression runs as SELECT <expression> AS v on the SQLite connection.
  struct Case {
    const char* expression;
    const char* value;  // the result as text; "error" when SQLite refuses it
  };
  // LIKE folds accented letters, and _ matches exactly one character. The leap day makes
  // 2024/03/01 minus 2024/02/28 equal 2, against 1 in 2023. '1899-12-30' is day 0. Noon adds half
  // a day, so 45351.5 doubled is 90703. Impossible dates and day-first slashes raise an error.
  // Reals print without .0, and LIKE compares that text. Under qv_numeric, digit runs compare by
  // value, but only identical text is equal.
  const Case cases[] = {
      {"'Conceição' LIKE '%CONCEIÇÃO'", "1"},
      {"'ENSINO MÉDIO' LIKE '%médio%'", "1"},
      {"'Médio' LIKE 'M_dio'", "1"},
      {"'Médio' LIKE 'M_d'", "0"},
      {"'São José' LIKE 'SÃO%JOSÉ'", "1"},
      {"'abc' LIKE 'a%c%'", "1"},
      {"'ab' LIKE 'a%c'", "0"},
      {"'a%b' LIKE 'A!%B' ESCAPE '!'", "1"},
      {"'axb' LIKE 'A!%B' ESCAPE '!'", "0"},
      // The escape character is a letter: it folds as the pattern does.
      {"'a%b' LIKE 'AX%B' ESCAPE 'x'", "1"},
      {"NULL LIKE 'a'", ""},
      {"'ÇÃO' = 'ção' COLLATE qv_nocase", "1"},
      {"'ção' = 'cao' COLLATE qv_nocase", "0"},
      {"qv_days('2024/03/03') - qv_days('2024/03/01')", "2"},
      {"qv_days('2024/03/01') - qv_days('2024/02/28')", "2"},
      {"qv_days('2023/03/01') - qv_days('2023/02/28')", "1"},
      {"qv_days('2025/01/01') - qv_days('2024/12/31')", "1"},
      {"qv_days('1899-12-30')", "0"},
      {"qv_days('2024/02/29 12:00') * 2", "90703"},
      {"qv_days('2023/02/29')", "error"},
      {"qv_days('2024/13/01')", "error"},
      {"qv_days('1/3/2024')", "error"},
      {"qv_days(NULL)", ""},
      {"month('2024/05/31') || '/' || year('2024-05-31')", "5/2024"},
      {"upper('ação') || cstr(12)", "AÇÃO12"},
      // A floating-point value reads as PostgreSQL writes it.
      {"cstr(40.0) || '|' || upper(40.5) || '|' || cstr(1e15)", "40|40.5|1e+15"},
      {"40.0 LIKE '40'", "1"},
      {"40.0 LIKE '%.0'", "0"},
      {"(0.1 + 0.2) LIKE '0.3'", "0"},
      // Digits by their number value; only the same text is equal.
      {"'10' > '9' COLLATE qv_numeric", "1"},
      {"'a10' > 'a9' COLLATE qv_numeric", "1"},
      {"'010' = '10' COLLATE qv_numeric", "0"},
      {"'010' < '10' COLLATE qv_numeric", "1"},
      {"'10' = '10' COLLATE qv_numeric", "1"},
      {"'1.2.10' > '1.2.9' COLLATE qv_numeric", "1"},
      {"'10 ' > '10' COLLATE qv_numeric", "1"},
      {"'b' > 'a10' COLLATE qv_numeric", "1"},
      {"(SELECT max(c COLLATE qv_numeric) FROM (SELECT '9' AS c UNION SELECT '10' UNION SELECT '2'))", "10"},
  };
  for (const Case& c : cases) {
    std::string got;
    // Any exception becomes "error", while a Null result becomes "", so a refusal and a Null never
    // look alike.
    try {
      auto rs = qvtest::Sqlite().Execute(std::string("SELECT ") + c.expression + " AS v");
      const Variant& v = rs->Fields("v").Value();
      got = v.is_null() ? "" : automation::CStr(v);
    } catch (const std::exception&) {
      got = "error";
    }
    EXPECT_EQ(got, c.value) << c.expression;
  }
}

// A floating-point value as text is the same on both databases: the
// shortest digits that read back, no ".0", the exponent form from 1e+15
// and below 0.0001.
TEST(DialectTest, NumbersAsTextAlike) {
  // The values sit on both sides of each switch to exponent form: 1e14 against 1e15, 15 against 16
  // digits, and 0.0001 against 0.00001. The list also takes in the smallest subnormal and the
  // largest double.
  const char* const values[] = {"40",
                                "40.5",
                                "-2.5",
                                "0.1 + 0.2",
                                "1e15",
                                "1e14",
                                "123456789012345",
                                "1234567890123456",
                                "0.0001",
                                "0.00001",
                                "0.00012345",
                                "1e300",
                                "-1e-300",
                                "5e-324",
                                "1.7976931348623157e308",
                                "100",
                                "1234.5678"};
  for (const char* value : values) {
    std::string cast = value;
    // A sum is cast term by term, so the addition happens in double precision on both databases.
    // For example, "0.1 + 0.2" becomes CAST(0.1 AS double precision) + CAST(0.2 AS double
    // precision).
    if (const auto plus = cast.find(" + "); plus != std::string::npos)
      cast = "CAST(" + cast.substr(0, plus) + " AS double precision) + CAST(" + cast.substr(plus + 3) +
             " AS double precision)";
    else cast = "CAST(" + cast + " AS double precision)";
    const std::string statement = "SELECT cstr(" + cast + ") AS v";
    // The same statement goes to both databases, and their cells are compared as text.
    EXPECT_EQ(qvtest::Cell(qvtest::Sqlite(), statement), qvtest::Cell(qvtest::Postgres(), statement)) << value;
  }
}

// Every date text the library reads is the date PostgreSQL reads (DateStyle
// ISO, DMY); texts it refuses PostgreSQL refuses too.
TEST(DialectTest, DateTextsAsPostgresqlReadsThem) {
  // Year-first and day-first forms with -, / and . are covered, along with two-digit years around
  // 69/70, surrounding blanks, a time part and the T separator.
  const char* const read[] = {"2023-01-10",
                              "2023/1/5",
                              "2023.12.31",
                              "10/01/2023",
                              "9-1-2024",
                              "31.12.2023",
                              "5/3/24",
                              "1/2/69",
                              "1/2/70",
                              "29/02/2024",
                              " 2023-01-10 ",
                              "2023-01-10 10:30",
                              "10/01/2023 8:05:09",
                              "2023-01-10T23:59:59.5"};
  for (const char* text : read) {
    const std::optional<quorvel::DateText> d = quorvel::ReadDateText(text);
    ASSERT_TRUE(d) << text;
    // The time is cleared because CAST AS date drops it, so only the day is compared.
    automation::DateParts day = d->parts;
    day.hour = day.minute = day.second = 0;
    EXPECT_EQ(qvtest::Scalar(qvtest::Postgres(), std::string("SELECT CAST('") + text + "' AS date)"),
              Variant(automation::MakeDate(day)))
        << text;
  }
  // These are impossible days, month 31 under day-first order, month 13, day 00 and trailing text.
  for (const char* text : {"29/02/2023", "31/04/2024", "12/31/2023", "2023-13-01", "00/01/2023", "10/01/2023 x"}) {
    EXPECT_FALSE(quorvel::ReadDateText(text)) << text;
    EXPECT_THROW(qvtest::Scalar(qvtest::Postgres(), std::string("SELECT CAST('") + text + "' AS date)"),
                 automation::Error)
        << text;
  }
}

// The next knowledge code is the numerically greatest code plus one; on
// SQLite, whose column is plain text, under the extension's numeric collation.
TEST(DialectTest, NextKnowledgeCodeStatement) {
  struct Case {
    ado::Connection& conn;
    const char* statement;
  };
  const Case cases[] = {
      {qvtest::Postgres(), "SELECT MAX(CodConhec) AS MaxCod FROM RhsConhecimento"},
      {qvtest::Sqlite(), "SELECT MAX(CodConhec COLLATE qv_numeric) AS MaxCod FROM RhsConhecimento"},
  };
  for (const Case& c : cases) {
    // Codes '9' and '10' are stored as text. Plain text order would call '9' the greatest and give
    // 10, so 11 proves the numeric comparison.
    qvtest::Exec(c.conn,
                 "DELETE FROM RhsConhecimento; INSERT INTO RhsConhecimento VALUES"
                 " ('9', '', 'A', '.9.', '> A >'), ('10', '', 'B', '.10.', '> B >')");
    quorvel::classConhecimento tree;
    std::string desc, user, machine, code, parent, descr = "C", code_path, descr_path;
    // The Trace starts just before the call, so statement 0 is the one that looks up the greatest
    // code.
    qvtest::Trace trace;
    tree.IncConhecimento(c.conn, desc, user, machine, code, parent, descr, code_path, descr_path);
    EXPECT_EQ(desc, "");
    EXPECT_EQ(code, "11");
    ASSERT_FALSE(trace.statements().empty());
    EXPECT_EQ(trace.statements()[0], c.statement);
  }
}

// The filters '1%' and 'cr%' select codes 1 and 10 but not 2. The sigla filter reaches both
// databases as 'CR%', and only PostgreSQL keeps cstr and UPPER.
TEST(DialectTest, ListStatementOnEachDatabase) {
  struct Case {
    ado::Connection& conn;
    const char* statement;
  };
  const Case cases[] = {
      {qvtest::Postgres(),
       "SELECT * FROM RhsConselho WHERE cstr(CodConselho) LIKE '1%' AND UPPER(SiglaConselho) LIKE 'CR%' "
       "ORDER BY SiglaConselho"},
      {qvtest::Sqlite(),
       "SELECT * FROM RhsConselho WHERE (CodConselho) LIKE '1%' AND (SiglaConselho) LIKE 'CR%' "
       "ORDER BY SiglaConselho"},
  };
  for (const Case& c : cases) {
    qvtest::Exec(c.conn,
                 "DELETE FROM RhsConselho; INSERT INTO RhsConselho VALUES (1, 'CRM', 'Medicina'),"
                 " (10, 'CRO', 'Odontologia'), (2, 'CREA', 'Engenharia')");
    quorvel::classConselho conselho;
    std::string desc;
    Variant list, cod("1%"), sigla("cr%"), null(Null);
    qvtest::Trace trace;
    conselho.CarConselho(c.conn, desc, list, cod, sigla, null);
    EXPECT_EQ(desc, "");
    ASSERT_EQ(trace.statements().size(), 1u);
    EXPECT_EQ(trace.statements()[0], c.statement);
    // Column 1 of the rows after the captions holds the sigla, in ORDER BY SiglaConselho order.
    EXPECT_EQ(qvtest::Column(list, 1), (std::vector<Variant>{Variant("CRM"), Variant("CRO")}));
  }
}

TEST(DialectTest, SingleValueReadsBackWithItsFraction) {
  // Under the brazil regional settings, the literal that Single writes for 1.5f must still store
  // 1.5 once fAjustaSql has adjusted it for each database.
  automation::ScopedRegionalSettings brazil(automation::RegionalSettings::brazil());
  for (ado::Connection* conn : {&qvtest::Postgres(), &qvtest::Sqlite()}) {
    // The table is dropped and made again on each connection, so every pass starts with no rows.
    qvtest::Exec(*conn, "DROP TABLE IF EXISTS QvTesteSingle; CREATE TABLE QvTesteSingle (Cod integer, Valor real)");
    std::string s = "INSERT INTO QvTesteSingle (Cod, Valor) VALUES (1, " + quorvel::sql::Single(1.5f) + ")";
    quorvel::fAjustaSql(*conn, s);
    conn->Execute(s);
    EXPECT_EQ(automation::CDbl(qvtest::Scalar(*conn, "SELECT Valor FROM QvTesteSingle")), 1.5)
        << conn->ConnectionString();
  }
}

}  // namespace
