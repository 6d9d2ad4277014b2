// SPDX-License-Identifier: MIT
// Connection, Recordset and Field on PostgreSQL (psqlODBC) and SQLite (sqliteodbc).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/automation/convert.h"
#include "tests/ado/backend.h"

namespace adotest {
namespace {

using ado::DataType;
using automation::Date;
using automation::Decimal;
using automation::Null;
using automation::Variant;
using automation::VarType;
using ::testing::HasSubstr;
namespace err = automation::err;

// Fills one row with a value in every column; kValueCases lists what each of these literals reads
// back as. CodTeste is 1, and the later tests that use this row rely on that.
constexpr const char* kInsertAll =
    "INSERT INTO QvTesteAdo VALUES (1, 7, 70000, 9000000000, 1.5, 2.25, 12.50, '2024-01-31', '13:45:10', "
    "'2024-01-31 13:45:10', true, 'abc', 'varchar', 'long text')";

// 13 h 45 min 10 s is 13·3600 + 45·60 + 10 = 49510 seconds, and a day has 86400, so the time reads
// as this fraction. The timestamp case adds it to the day count 45322 of the date part.
const double k134510 = 49510.0 / 86400.0;  // 13:45:10 as a fraction of a day

// Holds one column's expected ADO type code and Variant on each driver. The test picks the pg_ or
// sqlite_ pair by GetParam().postgres, because the two drivers type some columns differently
// (real, numeric, char).
struct ValueCase {
  const char* column;
  DataType pg_type;
  Variant pg_value;
  DataType sqlite_type;
  Variant sqlite_value;
};

// Each kind as the driver types it (pinned per driver) and the Variant it reads as.
const std::vector<ValueCase> kValueCases = {
    {"ValSmall", DataType::adSmallInt, std::int16_t(7), DataType::adSmallInt, std::int16_t(7)},
    {"ValInt", DataType::adInteger, std::int32_t(70000), DataType::adInteger, std::int32_t(70000)},
    {"ValBig", DataType::adBigInt, std::int64_t(9000000000), DataType::adBigInt, std::int64_t(9000000000)},
    {"ValReal", DataType::adSingle, 1.5f, DataType::adDouble, 1.5},
    {"ValDouble", DataType::adDouble, 2.25, DataType::adDouble, 2.25},
    {"ValNumeric", DataType::adNumeric, Decimal{"12.5"}, DataType::adDouble, 12.5},
    {"ValDate", DataType::adDBDate, Date{45322}, DataType::adDBDate, Date{45322}},
    {"ValTime", DataType::adDBTime, Date{k134510}, DataType::adDBTime, Date{k134510}},
    {"ValStamp", DataType::adDBTimeStamp, Date{45322 + k134510}, DataType::adDBTimeStamp, Date{45322 + k134510}},
    {"ValBool", DataType::adBoolean, true, DataType::adBoolean, true},
    {"ValChar", DataType::adChar, "abc", DataType::adVarChar, "abc"},
    {"ValVarchar", DataType::adVarChar, "varchar", DataType::adVarChar, "varchar"},
    {"ValText", DataType::adLongVarChar, "long text", DataType::adLongVarChar, "long text"},
};

using Values = OnBackend;

// Reads the single row of kInsertAll and, for each column, checks three things: the type code the
// driver reports, the Variant's kind, and the Variant's value. Checking the kind on its own pins,
// for example, int16 against int32 for the same number.
TEST_P(Values, EveryKindReadsWithItsVariantKindAndTypeCode) {
  conn_.Execute(kInsertAll);
  auto rs = conn_.Execute("SELECT * FROM QvTesteAdo");
  ASSERT_TRUE(rs);
  // The fields hold a value only on a current record; on an empty result reading one raises
  // kNoCurrentRecord (see the Cursor tests).
  ASSERT_FALSE(rs->EOF_());
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(c.column);
    ado::Field f = rs->Fields(c.column);
    const Variant& expected = GetParam().postgres ? c.pg_value : c.sqlite_value;
    EXPECT_EQ(f.Type(), GetParam().postgres ? c.pg_type : c.sqlite_type);
    EXPECT_EQ(f.Value().type(), expected.type());
    EXPECT_EQ(f.Value(), expected);
  }
}

// Only the key is given, so every other column of the row is NULL, and each kind must read as a
// null Variant rather than as zero or an empty string.
TEST_P(Values, NullReadsAsNullInEveryKind) {
  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (1)");
  auto rs = conn_.Execute("SELECT * FROM QvTesteAdo");
  for (const ValueCase& c : kValueCases) {
    EXPECT_TRUE(rs->Fields(c.column).Value().is_null()) << c.column;
  }
}

// The WHERE clause matches no row, yet the result still describes its columns: size and attributes
// come from the statement, not from data.
TEST_P(Values, DescriptionsOfTheFields) {
  auto rs = conn_.Execute("SELECT CodTeste, ValInt, ValChar, ValVarchar FROM QvTesteAdo WHERE 1 <> 1");
  ASSERT_TRUE(rs);
  EXPECT_TRUE(rs->EOF_());
  ASSERT_EQ(rs->FieldCount(), 4u);
  struct Expected {
    long size;
    int attributes;
  };
  // Entries follow the select list. Integers report 4, the char and varchar columns their declared
  // sizes 3 and 40. CodTeste alone lacks adFldIsNullable; it is the column a duplicate insert is
  // refused on.
  const Expected expected[] = {
      {4, 0}, {4, ado::adFldIsNullable}, {3, ado::adFldIsNullable}, {40, ado::adFldIsNullable}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(rs->Fields(i).Name());
    EXPECT_EQ(rs->Fields(i).DefinedSize(), expected[i].size);
    EXPECT_EQ(rs->Fields(i).Attributes(), expected[i].attributes);
  }
}

TEST_P(Values, TextWithQuoteAndAccentsRoundTrips) {
  const std::string text = "Conceição d'Ávila: ç ã õ é ü ñ €";
  std::string literal;
  // Doubles each single quote to make an SQL string literal, so "d'Ávila" is written as
  // "d''Ávila"; the accents pass through byte for byte.
  for (char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste, ValVarchar) VALUES (1, '" + literal + "')");
  // Written outside ODBC, read through it.
  GetParam().Exec("INSERT INTO QvTesteAdo (CodTeste, ValText) VALUES (2, '" + literal + "');");

  // Row 1 was written through ODBC and row 2 outside it; the ORDER BY puts them in that order for
  // the two reads.
  auto rs = conn_.Execute("SELECT ValVarchar, ValText FROM QvTesteAdo ORDER BY CodTeste");
  EXPECT_EQ(rs->Fields("ValVarchar").Value(), Variant(text));
  rs->MoveNext();
  EXPECT_EQ(rs->Fields("ValText").Value(), Variant(text));
  // The database counts characters, not bytes: nothing was encoded twice.
  auto found =
      conn_.Execute("SELECT CodTeste FROM QvTesteAdo WHERE length(ValVarchar) = 32 AND ValVarchar = '" + literal + "'");
  // The text has 32 characters but 42 UTF-8 bytes: the eight accented letters take two bytes each
  // and € takes three. A row found with length 32 shows the stored text was not encoded twice.
  EXPECT_FALSE(found->EOF_());
}

// Long texts come in several chunks; the chunks must join without losing a
// character, also one that takes two UTF-16 units.
TEST_P(Values, LongTextComesWhole) {
  std::string text;
  // The text grows until it holds at least 30000 bytes. Each seventh piece is a four-byte emoji,
  // which needs two UTF-16 units; other pieces at multiples of 3 are "ção " (six bytes); the rest
  // are "abc". Emoji start at i = 0.
  for (int i = 0; text.size() < 30000; ++i) text += i % 7 == 0 ? "\U0001F600" : i % 3 == 0 ? "ção " : "abc";
  GetParam().Exec("INSERT INTO QvTesteAdo (CodTeste, ValText) VALUES (1, '" + text + "');");
  // Prefixing 1 to 7 'x' bytes shifts where every later character falls against a fixed chunk
  // size, so some chunk boundary lands inside each kind of multibyte character. The rows get keys
  // 2 to 8.
  for (std::size_t shift = 1; shift < 8; ++shift) {  // the first chunk ends at every offset of a character
    GetParam().Exec("INSERT INTO QvTesteAdo (CodTeste, ValText) VALUES (" + std::to_string(shift + 1) + ", '" +
                    std::string(shift, 'x') + text + "');");
  }
  // Ordered by key: the unshifted text first, then the shifts 1 to 7 in turn, matching the loop
  // below.
  auto rs = conn_.Execute("SELECT CodTeste, ValText FROM QvTesteAdo ORDER BY CodTeste");
  EXPECT_EQ(rs->Fields("ValText").Value(), Variant(text));
  for (std::size_t shift = 1; shift < 8; ++shift) {
    rs->MoveNext();
    EXPECT_EQ(rs->Fields("ValText").Value(), Variant(std::string(shift, 'x') + text)) << shift;
  }
}

// 25 significant digits are more than a double keeps, so a read through double would lose the
// trailing digits; Decimal must carry the text as given. The second column checks a negative value
// with leading zeros after the point.
TEST_P(Values, NumericBeyondDoublePrecisionKeepsItsDigits) {
  if (!GetParam().postgres) GTEST_SKIP() << "SQLite keeps numerics as doubles";
  auto rs = conn_.Execute(
      "SELECT CAST('123456789012345678901234.5' AS numeric) AS n, "
      "CAST('-0.000125' AS numeric(10, 6)) AS m");
  EXPECT_EQ(rs->Fields("n").Value(), Variant(Decimal{"123456789012345678901234.5"}));
  EXPECT_EQ(rs->Fields("m").Value(), Variant(Decimal{"-0.000125"}));
}

INSTANTIATE_TEST_SUITE_P(Drivers, Values, ::testing::Values(kPostgres, kSqlite), BackendName);

using Cursor = OnBackend;

// An empty result is at EOF at once. Looking up the field by name still works; its Value, MoveNext
// and MoveFirst each raise kNoCurrentRecord.
TEST_P(Cursor, EmptyResultIsAtEofAndHasNoCurrentRecord) {
  auto rs = conn_.Execute("SELECT CodTeste FROM QvTesteAdo");
  ASSERT_TRUE(rs);
  EXPECT_TRUE(rs->EOF_());
  EXPECT_EQ(ErrorOf([&] { (void)rs->Fields("CodTeste").Value(); }).number(), err::kNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }).number(), err::kNoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }).number(), err::kNoCurrentRecord);
}

TEST_P(Cursor, ReadsRowsInOrderUntilEof) {
  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (1)");
  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (2)");
  auto rs = conn_.Execute("SELECT CodTeste FROM QvTesteAdo ORDER BY CodTeste");
  rs->MoveFirst();  // on the first row: nothing moves
  std::vector<Variant> read;
  // Fields(0) reads the only column by position; the values come back as int32, the same kind as
  // in the Values tests.
  for (; !rs->EOF_(); rs->MoveNext()) read.push_back(rs->Fields(std::size_t(0)).Value());
  EXPECT_EQ(read, (std::vector<Variant>{std::int32_t(1), std::int32_t(2)}));
  // Past the last row the recordset has no current record, so the same read that worked in the
  // loop now raises.
  EXPECT_EQ(ErrorOf([&] { (void)rs->Fields(std::size_t(0)).Value(); }).number(), err::kNoCurrentRecord);
}

// A forward-only result goes back to its first row by running the statement again.
TEST_P(Cursor, MoveFirstAfterMoveNextStartsOver) {
  GetParam().Exec("INSERT INTO QvTesteAdo (CodTeste) VALUES (1), (2);");
  std::vector<std::string> seen;
  // Every statement the connection runs goes to the trace while `trace` lives, so the count below
  // shows how many times the SELECT ran.
  ado::ScopedTrace trace([&](std::string_view s) { seen.emplace_back(s); });
  auto rs = conn_.Execute("SELECT CodTeste FROM QvTesteAdo ORDER BY CodTeste");
  rs->MoveNext();
  rs->MoveNext();
  ASSERT_TRUE(rs->EOF_());
  rs->MoveFirst();
  EXPECT_EQ(rs->Fields("CodTeste").Value(), Variant(std::int32_t(1)));
  // Two statements: the SELECT itself and its rerun by MoveFirst after EOF.
  EXPECT_EQ(seen.size(), 2u);
}

// Reads the fields out of select order and reads ValText twice, once by name and once by position
// 3, so a field's value is still available after another field has been read.
TEST_P(Cursor, FieldsReadInAnyOrderAndMoreThanOnce) {
  conn_.Execute(kInsertAll);
  auto rs = conn_.Execute("SELECT CodTeste, ValInt, ValVarchar, ValText FROM QvTesteAdo");
  EXPECT_EQ(rs->Fields("ValText").Value(), Variant("long text"));
  EXPECT_EQ(rs->Fields("ValVarchar").Value(), Variant("varchar"));
  EXPECT_EQ(rs->Fields("ValInt").Value(), Variant(std::int32_t(70000)));
  EXPECT_EQ(rs->Fields("CodTeste").Value(), Variant(std::int32_t(1)));
  EXPECT_EQ(rs->Fields("ValText").Value(), Variant("long text"));
  EXPECT_EQ(rs->Fields(3).Value(), Variant("long text"));
}

// One row comes back: 41 as MaxCod, 5 as Dup, 41 as dup. The names "Dup" and "dup" differ only in
// case.
TEST_P(Cursor, FieldLookUpIgnoresCaseAndTheFirstOfEqualNamesWins) {
  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste, ValInt) VALUES (41, 5)");
  auto rs = conn_.Execute(
      "SELECT MAX(CodTeste) AS MaxCod, ValInt AS Dup, CodTeste AS dup FROM QvTesteAdo "
      "GROUP BY ValInt, CodTeste");
  // PostgreSQL folds the unquoted alias to lower case; SQLite keeps it.
  EXPECT_EQ(rs->Fields(std::size_t(0)).Name(), GetParam().postgres ? "maxcod" : "MaxCod");
  for (const char* name : {"MaxCod", "maxcod", "MAXCOD"}) {
    EXPECT_EQ(rs->Fields(name).Value(), Variant(std::int32_t(41))) << name;
  }
  EXPECT_EQ(rs->Fields("DUP").Value(), Variant(std::int32_t(5)));
  EXPECT_EQ(rs->Fields("dup").Value(), Variant(std::int32_t(5)));
  EXPECT_EQ(rs->Fields(2).Value(), Variant(std::int32_t(41)));
}

// A name that is not in the select list and position 1 past the single column (positions count
// from 0) both raise kItemNotFound.
TEST_P(Cursor, UnknownFieldRaisesItemNotFound) {
  auto rs = conn_.Execute("SELECT CodTeste FROM QvTesteAdo");
  EXPECT_EQ(ErrorOf([&] { (void)rs->Fields("Nada"); }).number(), err::kItemNotFound);
  EXPECT_EQ(ErrorOf([&] { (void)rs->Fields(std::size_t(1)); }).number(), err::kItemNotFound);
}

// After Close, any read raises ado::kObjectClosed rather than a database error.
TEST_P(Cursor, ClosedRecordsetRefusesReads) {
  auto rs = conn_.Execute("SELECT CodTeste FROM QvTesteAdo");
  rs->Close();
  EXPECT_FALSE(rs->IsOpen());
  EXPECT_EQ(ErrorOf([&] { (void)rs->EOF_(); }).number(), ado::kObjectClosed);
  rs->Close();  // a second Close is harmless
}

INSTANTIATE_TEST_SUITE_P(Drivers, Cursor, ::testing::Values(kPostgres, kSqlite), BackendName);

using Statements = OnBackend;

// Execute gives a null pointer for every statement that returns no rows, whether or not it touched
// a row.
TEST_P(Statements, StatementsWithoutRowsGiveNoRecordset) {
  EXPECT_EQ(conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (1)"), nullptr);
  EXPECT_EQ(conn_.Execute("UPDATE QvTesteAdo SET ValInt = 1 WHERE CodTeste = 1"), nullptr);
  // Touching no row is a success.
  EXPECT_EQ(conn_.Execute("UPDATE QvTesteAdo SET ValInt = 1 WHERE CodTeste = 99"), nullptr);
  EXPECT_EQ(conn_.Execute("DELETE FROM QvTesteAdo WHERE CodTeste = 99"), nullptr);
}

// The description carries the driver's SQLSTATE in brackets and its message. PostgreSQL reports
// 42P01 and the table name folded to lower case; SQLite reports HY000 with the name as written.
TEST_P(Statements, RefusedStatementRaisesTheDatabaseErrorWithTheDriversText) {
  automation::Error e = ErrorOf([&] { conn_.Execute("SELECT * FROM TabelaQueNaoExiste"); });
  EXPECT_EQ(e.number(), err::kDatabase);
  EXPECT_THAT(e.description(), HasSubstr(GetParam().postgres ? "[42P01]" : "[HY000]"));
  EXPECT_THAT(e.description(), HasSubstr(GetParam().postgres ? "tabelaquenaoexiste" : "TabelaQueNaoExiste"));

  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (1)");
  // Key 1 already exists, so the second insert is refused: 23505 on PostgreSQL, a message naming
  // UNIQUE on SQLite.
  e = ErrorOf([&] { conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (1)"); });
  EXPECT_EQ(e.number(), err::kDatabase);
  EXPECT_THAT(e.description(), HasSubstr(GetParam().postgres ? "[23505]" : "UNIQUE"));
}

// The trace sees only the statements run while it is in scope, including the refused one; the
// DELETE after the block must not appear.
TEST_P(Statements, TraceSeesEveryStatementInOrder) {
  std::vector<std::string> seen;
  {
    ado::ScopedTrace trace([&](std::string_view s) { seen.emplace_back(s); });
    conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (1)");
    conn_.Execute("SELECT CodTeste FROM QvTesteAdo");
    ErrorOf([&] { conn_.Execute("SELECT nada FROM QvTesteAdo"); });
  }
  conn_.Execute("DELETE FROM QvTesteAdo");  // after the trace's end
  EXPECT_EQ(seen, (std::vector<std::string>{"INSERT INTO QvTesteAdo (CodTeste) VALUES (1)",
                                            "SELECT CodTeste FROM QvTesteAdo", "SELECT nada FROM QvTesteAdo"}));
}

// Later classes update rows while they read others on the same connection.
TEST_P(Statements, UpdatesInsideAReadLoopOnTheSameConnection) {
  // Runs the same loop once in autocommit and once inside a transaction. Each pass resets the
  // table to keys 1, 2, 3 with values 10, 20, 30 outside ODBC.
  for (bool transaction : {false, true}) {
    SCOPED_TRACE(transaction ? "in a transaction" : "autocommit");
    GetParam().Exec(
        "DELETE FROM QvTesteAdo; INSERT INTO QvTesteAdo (CodTeste, ValInt) VALUES (1, 10), (2, 20), (3, 30);");
    if (transaction) conn_.BeginTrans();
    auto rs = conn_.Execute("SELECT CodTeste, ValInt FROM QvTesteAdo ORDER BY CodTeste");
    int rows = 0;
    for (; !rs->EOF_(); rs->MoveNext(), ++rows) {
      // CodTeste reads as int32; dereferencing get_if relies on that kind.
      const std::int32_t key = *rs->Fields("CodTeste").Value().get_if<std::int32_t>();
      conn_.Execute("UPDATE QvTesteAdo SET ValInt = ValInt + 1 WHERE CodTeste = " + std::to_string(key));
      auto inner = conn_.Execute("SELECT ValInt FROM QvTesteAdo WHERE CodTeste = " + std::to_string(key));
      // The inner SELECT sees the update just made while the outer result is still open; for key
      // 2: 20 + 1 = 21.
      EXPECT_EQ(inner->Fields("ValInt").Value(), Variant(std::int32_t(key * 10 + 1)));
    }
    // The outer result is closed before the commit and before the check below.
    rs->Close();
    if (transaction) conn_.CommitTrans();
    EXPECT_EQ(rows, 3);
    std::vector<Variant> after;
    for (auto all = conn_.Execute("SELECT ValInt FROM QvTesteAdo ORDER BY CodTeste"); !all->EOF_(); all->MoveNext()) {
      after.push_back(all->Fields("ValInt").Value());
    }
    EXPECT_EQ(after, (std::vector<Variant>{std::int32_t(11), std::int32_t(21), std::int32_t(31)}));
  }
}

// A result longer than the block psqlODBC holds at a time reads whole while
// other statements run, one of them refused, and a transaction begins and
// commits in the middle of it.
TEST_P(Statements, LongResultReadsWholeBesideOtherStatementsAndTransactions) {
  // 25000 rows produced by a recursive query, which both databases accept.
  constexpr int kRows = 25000;  // beyond two of psqlODBC's fetches
  GetParam().Exec("DELETE FROM QvTesteAdo; INSERT INTO QvTesteAdo (CodTeste, ValInt) VALUES (1, 0);");
  auto rs = conn_.Execute("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
                          std::to_string(kRows) + ") SELECT x FROM n ORDER BY x");
  // The sum of 1 to 25000 is 25000·25001/2 = 312512500; the row sum must equal it, so no row is
  // lost or repeated across fetches.
  std::int64_t expected = 0, sum = 0;
  for (int row = 1; !rs->EOF_(); rs->MoveNext(), ++row) {
    expected += row;
    sum += automation::CLngLng(rs->Fields(0).Value());
    // Statements run beside the read only on rows 5, 7005, 14005 and 21005. Each of these adds 1
    // and runs one refused statement; row 5 also begins a transaction and adds 10, and row 14005
    // commits it.
    if (row % 7000 != 5) continue;
    conn_.Execute("UPDATE QvTesteAdo SET ValInt = ValInt + 1 WHERE CodTeste = 1");
    EXPECT_EQ(ErrorOf([&] { conn_.Execute("SELECT * FROM TabelaQueNaoExiste"); }).number(), err::kDatabase);
    if (row == 5) {
      conn_.BeginTrans();
      conn_.Execute("UPDATE QvTesteAdo SET ValInt = ValInt + 10 WHERE CodTeste = 1");
    } else if (row == 14005) {
      conn_.CommitTrans();
    }
  }
  EXPECT_EQ(sum, expected);
  rs->Close();
  auto check = conn_.Execute("SELECT ValInt FROM QvTesteAdo WHERE CodTeste = 1");
  // Four additions of 1 plus one of 10 give 14, so the transaction's work survived the interleaved
  // reads and the refused statements.
  EXPECT_EQ(automation::CLng(check->Fields(0).Value()), 14);
}

// A second connection sees only committed rows: key 1 was rolled back, key 2 committed, and key 3
// stands at once in autocommit.
TEST_P(Statements, CommitIsVisibleAndRollbackIsNot) {
  ado::Connection other;
  other.Open(GetParam().ConnectionString());
  auto count = [&] {
    auto rs = other.Execute("SELECT CodTeste FROM QvTesteAdo ORDER BY CodTeste");
    std::vector<Variant> keys;
    for (; !rs->EOF_(); rs->MoveNext()) keys.push_back(rs->Fields("CodTeste").Value());
    return keys;
  };
  conn_.BeginTrans();
  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (1)");
  conn_.RollbackTrans();
  conn_.BeginTrans();
  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (2)");
  conn_.CommitTrans();
  EXPECT_EQ(count(), (std::vector<Variant>{std::int32_t(2)}));
  // Back in autocommit: a statement stands at once.
  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (3)");
  EXPECT_EQ(count(), (std::vector<Variant>{std::int32_t(2), std::int32_t(3)}));
}

// Rollback or Commit with no transaction open, and Begin inside an open one, each raise kDatabase.
// The final Rollback closes the transaction that is still open.
TEST_P(Statements, TransactionCallsOutOfOrderRaiseTheDatabaseError) {
  EXPECT_EQ(ErrorOf([&] { conn_.RollbackTrans(); }).number(), err::kDatabase);
  EXPECT_EQ(ErrorOf([&] { conn_.CommitTrans(); }).number(), err::kDatabase);
  conn_.BeginTrans();
  EXPECT_EQ(ErrorOf([&] { conn_.BeginTrans(); }).number(), err::kDatabase);
  conn_.RollbackTrans();
}

INSTANTIATE_TEST_SUITE_P(Drivers, Statements, ::testing::Values(kPostgres, kSqlite), BackendName);

using Connections = OnBackend;

// A row written through the DSN connection is read through the DSN-less one, which shows both
// reach the same database.
TEST_P(Connections, DsnLessConnectionReachesTheSameDatabase) {
  conn_.Execute("INSERT INTO QvTesteAdo (CodTeste) VALUES (5)");
  ado::Connection dsnless;
  dsnless.Open(GetParam().postgres ? testdb::Get().postgres_dsnless : testdb::Get().sqlite_dsnless);
  auto rs = dsnless.Execute("SELECT CodTeste FROM QvTesteAdo");
  EXPECT_EQ(rs->Fields("CodTeste").Value(), Variant(std::int32_t(5)));
}

TEST_P(Connections, ConnectionStringIsTheDriversCompletedString) {
  // The string is the one the driver completed, so it holds the DSN name and the database or file
  // it resolved, not only what Open was given.
  const std::string& completed = conn_.ConnectionString();
  EXPECT_THAT(completed, HasSubstr(GetParam().postgres ? "DSN=quorvel_postgres;" : "DSN=quorvel_sqlite;"));
  EXPECT_THAT(completed, HasSubstr(GetParam().postgres ? testdb::Get().postgres_database : testdb::Get().sqlite_path));
  conn_.Close();
  EXPECT_FALSE(conn_.IsOpen());
  EXPECT_FALSE(conn_.ConnectionString().empty());  // kept after Close, as ADO does
}

// The product the driver reached, by DSN and DSN-less alike; kept after Close.
TEST_P(Connections, DbmsNameIsTheDatabaseReached) {
  const char* product = GetParam().postgres ? "PostgreSQL" : "SQLite";
  // A connection that was never opened reports an empty product name.
  EXPECT_EQ(ado::Connection().DbmsName(), "");
  EXPECT_EQ(conn_.DbmsName(), product);
  ado::Connection dsnless;
  dsnless.Open(GetParam().postgres ? testdb::Get().postgres_dsnless : testdb::Get().sqlite_dsnless);
  EXPECT_EQ(dsnless.DbmsName(), product);
  conn_.Close();
  EXPECT_EQ(conn_.DbmsName(), product);
}

// psqlODBC reads every result through a cursor; the server plans it for all
// its rows, not for the first tenth of them (a plan that walks an index
// row by row to give the first rows soon, slower for the whole list).
TEST(PostgresCursor, IsPlannedForEveryRow) {
  ado::Connection conn;
  conn.Open(testdb::Get().postgres);
  // PostgreSQL returns the setting as text; "1" means plan for every row.
  EXPECT_EQ(automation::CStr(conn.Execute("SHOW cursor_tuple_fraction")->Fields(0).Value()), "1");
}

// What a user works out from a connection: once per opening, kept after
// Close, worked out again when the same object opens another database.
struct Product {
  std::string name;
};
struct Completed {
  std::string text;
};
// Counts calls of DeriveProduct, so the test can tell a kept value from one worked out again.
int products_derived = 0;
Product DeriveProduct(const ado::Connection& conn) {
  ++products_derived;
  return {conn.DbmsName()};
}
Completed DeriveCompleted(const ado::Connection& conn) { return {conn.ConnectionString()}; }

// Trace of the count: the call before Open derives once (empty name), the first call after Open
// derives again (2), and the repeated call, the Completed lookup, Close and the failed Open add
// nothing. The new Open makes the next call derive a third time.
TEST(KeptTest, WorkedOutOncePerOpening) {
  products_derived = 0;
  ado::Connection conn;
  EXPECT_EQ(conn.Kept(&DeriveProduct).name, "");  // never opened
  conn.Open(testdb::Get().sqlite);
  EXPECT_EQ(conn.Kept(&DeriveProduct).name, "SQLite");
  EXPECT_EQ(conn.Kept(&DeriveProduct).name, "SQLite");
  EXPECT_EQ(conn.Kept(&DeriveCompleted).text, conn.ConnectionString());  // one value per type
  EXPECT_EQ(products_derived, 2);
  conn.Close();
  EXPECT_EQ(conn.Kept(&DeriveProduct).name, "SQLite");
  EXPECT_EQ(products_derived, 2);
  EXPECT_THROW(conn.Open("DSN=quorvel_nada"), automation::Error);  // a failed Open changes nothing
  EXPECT_EQ(conn.Kept(&DeriveProduct).name, "SQLite");
  conn.Open(testdb::Get().postgres);
  EXPECT_EQ(conn.Kept(&DeriveProduct).name, "PostgreSQL");
  EXPECT_EQ(conn.Kept(&DeriveCompleted).text, conn.ConnectionString());
  EXPECT_EQ(products_derived, 3);
}

TEST_P(Connections, UserAndPasswordJoinTheConnectionString) {
  if (!GetParam().postgres) GTEST_SKIP() << "SQLite has no users";
  ado::Connection conn;
  conn.Open("DSN=" + testdb::Get().postgres_dsn, "postgres", "secret");
  EXPECT_THAT(conn.ConnectionString(), HasSubstr("UID=postgres;"));
}

// Closing the connection also closes its open recordsets, and Execute on it then raises
// kObjectClosed until it is opened again.
TEST_P(Connections, CloseEndsTheOpenRecordsets) {
  auto rs = conn_.Execute("SELECT CodTeste FROM QvTesteAdo");
  conn_.Close();
  EXPECT_FALSE(rs->IsOpen());
  EXPECT_EQ(ErrorOf([&] { conn_.Execute("SELECT 1"); }).number(), ado::kObjectClosed);
  conn_.Open(GetParam().ConnectionString());  // and may open again
  EXPECT_TRUE(conn_.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Drivers, Connections, ::testing::Values(kPostgres, kSqlite), BackendName);

// SQLite does not hold a text to its declared size: the whole text comes back.
TEST(SqliteText, LongerThanItsDeclaredSizeComesWhole) {
  // ValChar is declared 3 wide and ValVarchar 40 (see the descriptions test); here they get 6 and
  // 503 characters, and both must come back untruncated.
  kSqlite.Exec(
      "DELETE FROM QvTesteAdo; INSERT INTO QvTesteAdo (CodTeste, ValChar, ValVarchar) VALUES "
      "(1, 'abcdef', '" +
      std::string(500, 'v') + "ção');");
  ado::Connection conn;
  conn.Open(kSqlite.ConnectionString());
  auto rs = conn.Execute("SELECT ValChar, ValVarchar FROM QvTesteAdo");
  EXPECT_EQ(rs->Fields("ValChar").Value(), Variant("abcdef"));
  EXPECT_EQ(rs->Fields("ValVarchar").Value(), Variant(std::string(500, 'v') + "ção"));
}

TEST(Connection, UnknownDataSourceRaisesTheDatabaseError) {
  // Called only for its effects; the result is unused.
  testdb::Get();
  ado::Connection conn;
  automation::Error e = ErrorOf([&] { conn.Open("DSN=quorvel_nada"); });
  EXPECT_EQ(e.number(), err::kDatabase);
  // IM002 is the ODBC driver manager's state for a data source name it does not know.
  EXPECT_THAT(e.description(), HasSubstr("[IM002]"));
  EXPECT_FALSE(conn.IsOpen());
}

TEST(Connection, TravelsInAVariant) {
  auto conn = std::make_shared<ado::Connection>();
  conn->Open(testdb::Get().sqlite);
  // The connection is stored as a generic automation object; the cast back yields the same object,
  // still open.
  Variant v{std::shared_ptr<automation::Object>(conn)};
  auto back = std::dynamic_pointer_cast<ado::Connection>(v.as_object());
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->IsOpen());
}

}  // namespace
}  // namespace adotest
