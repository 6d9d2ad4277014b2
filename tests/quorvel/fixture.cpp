// SPDX-License-Identifier: MIT
#include "tests/quorvel/fixture.h"

#include <algorithm>

#include "platform/automation/convert.h"
#include "tests/support/testdb.h"

namespace qvtest {

namespace {

// Opens a new connection and hands out shared ownership of it.
std::shared_ptr<ado::Connection> Open(const std::string& connection_string) {
  auto conn = std::make_shared<ado::Connection>();
  conn->Open(connection_string);
  return conn;
}

}  // namespace

std::shared_ptr<ado::Connection> PostgresConnection() {
  // The function-local static opens the connection on the first call and keeps it for the whole
  // run. Every call returns the same object, which is what the address comparison in Exec relies
  // on.
  static const std::shared_ptr<ado::Connection> conn = Open(testdb::Get().postgres);
  return conn;
}

std::shared_ptr<ado::Connection> SqliteConnection() {
  static const std::shared_ptr<ado::Connection> conn = Open(testdb::Get().sqlite);
  return conn;
}

namespace {

// Members are initialized in declaration order, so the database exists before conn registers a
// data source on it and opens it. Swapping the two fields would open a data source on an empty
// name.
struct EscapeStrings {
  std::string database = [] {
    testdb::DatabaseSettings d;
    d.settings = {"standard_conforming_strings = off"};
    return testdb::CreatePostgresDatabase(d);
  }();
  std::shared_ptr<ado::Connection> conn = [this] {
    testdb::AddDataSource("quorvel_postgres_escape", true, database);
    return Open("DSN=quorvel_postgres_escape");
  }();
};

// Made on first use only: most programs never need it.
const EscapeStrings* escape_strings = nullptr;

}  // namespace

ado::Connection& PostgresEscapeStrings() {
  // The static is made on the first call only. From then on escape_strings points at it, and until
  // then Exec can never match its connection.
  static const EscapeStrings made;
  escape_strings = &made;
  return *made.conn;
}

// Exec picks the database by the connection's address. Any connection that is neither the
// PostgreSQL one nor the escape-strings one goes to SQLite.
void Exec(ado::Connection& conn, std::string_view sql) {
  if (&conn == PostgresConnection().get()) testdb::ExecPostgres(sql);
  else if (escape_strings && &conn == escape_strings->conn.get()) testdb::ExecPostgres(escape_strings->database, sql);
  else testdb::ExecSqlite(sql);
}

Variant Scalar(ado::Connection& conn, std::string_view sql) {
  auto rs = conn.Execute(sql);
  // It gives an empty Variant when there is no recordset or no row, and closes the recordset after
  // reading column 0.
  if (!rs || rs->EOF_()) return Variant();
  Variant v = rs->Fields(std::size_t{0}).Value();
  rs->Close();
  return v;
}

// The type of COUNT(*) varies by driver, arriving as a 64-bit integer, a 32-bit integer or a
// Decimal held as text. Any other type gives -1.
long Count(ado::Connection& conn, std::string_view table_and_condition) {
  const Variant v = Scalar(conn, "SELECT COUNT(*) AS n FROM " + std::string(table_and_condition));
  if (const auto* p = v.get_if<std::int64_t>()) return static_cast<long>(*p);
  if (const auto* p = v.get_if<std::int32_t>()) return *p;
  if (const auto* p = v.get_if<automation::Decimal>()) return std::stol(p->text);
  return -1;
}

std::string Cell(ado::Connection& conn, std::string_view sql) {
  const Variant v = Scalar(conn, sql);
  return v.is_null() ? "Null" : automation::CStr(v);
}

// scope_ appends each statement to statements_. Because statements_ is declared first, it is built
// before the capture starts and outlives it.
Trace::Trace() : scope_([this](std::string_view s) { statements_.emplace_back(s); }) {}

bool Trace::Sent(std::string_view prefix) const {
  for (const auto& s : statements_) {
    if (s.starts_with(prefix)) return true;
  }
  return false;
}

// The table's rows are counted before the Trace starts, so the fixture SQL is not traced. desc is
// read after insert(), so it shows what the insert left there.
void ExpectInsertRefusedAtTheLastKey(std::string_view sql, std::string_view table,
                                     const std::function<std::int32_t()>& insert, const std::string& desc,
                                     ado::Connection& conn) {
  Exec(conn, sql);
  const long rows = Count(conn, table);
  Trace trace;
  EXPECT_EQ(insert(), 0);
  EXPECT_EQ(desc, "6    Quorvel");
  EXPECT_FALSE(trace.Sent("INSERT")) << "no insert after a failed next key";
  EXPECT_EQ(Count(conn, table), rows);
}

// prefix_ matches the library's inserts with a column list, and statement_ is the rival's own
// insert that takes the next key from the same table.
Rival::Rival(bool postgres, std::string table, std::string row, int times, std::string undo)
    : prefix_("INSERT INTO " + table + " ("),
      statement_("INSERT INTO " + table + " " + row + " FROM " + table),
      undo_(std::move(undo)),
      times_(times),
      trace_([this](std::string_view sql) { Seen(sql); }, [this](std::string_view) { Failed(); }) {
  conn_.Open(postgres ? testdb::Get().postgres : testdb::Get().sqlite);
}

int Rival::Sent(std::string_view prefix) const {
  int n = 0;
  for (const auto& s : statements_) n += s.starts_with(prefix);
  return n;
}

// The rival's statement also passes through this callback, and inside_ keeps it from being
// recorded or raced. taken_ caps the races at times_, and raced_ is set only when there is an undo
// to run.
void Rival::Seen(std::string_view sql) {
  if (inside_) return;  // the rival's own statement
  statements_.emplace_back(sql);
  if (!sql.starts_with(prefix_) || taken_ == times_) return;
  ++taken_;
  Run(statement_);
  raced_ = !undo_.empty();
}

// Only the first failure after a race runs the undo. raced_ is cleared so the undo runs once for
// each race.
void Rival::Failed() {
  if (inside_ || !raced_) return;
  raced_ = false;
  Run(undo_);
}

// inside_ is reset on both the normal and the throwing path. Otherwise every later statement would
// be ignored as the rival's own.
void Rival::Run(const std::string& sql) {
  inside_ = true;
  try {
    conn_.Execute(sql, -1);
  } catch (...) {
    inside_ = false;
    throw;
  }
  inside_ = false;
}

// Dimension 2 runs over rows and dimension 1 over columns, so at(c, r) reads cell c of row r, from
// each lower bound.
std::vector<std::vector<Variant>> Rows(const Variant& array) {
  const auto& a = array.as_array();
  std::vector<std::vector<Variant>> rows;
  for (long r = a.lbound(2); r <= a.ubound(2); ++r) {
    std::vector<Variant> row;
    for (long c = a.lbound(1); c <= a.ubound(1); ++c) row.push_back(a.at(c, r));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Variant> Captions(const Variant& list) {
  const auto rows = Rows(list);
  return rows.empty() ? std::vector<Variant>{} : rows.front();
}

std::vector<Variant> Texts(std::initializer_list<const char*> texts) {
  std::vector<Variant> out;
  for (const char* t : texts) out.emplace_back(t);
  return out;
}

// Counting starts at row 1, which skips the captions held in row 0.
std::vector<Variant> Column(const Variant& array, long c) {
  const auto& a = array.as_array();
  std::vector<Variant> out;
  for (long r = 1; r <= a.ubound(2); ++r) out.push_back(a.at(c, r));
  return out;
}

std::vector<Variant> Elements(const Variant& array) {
  const auto& a = array.as_array();
  return {a.elements().begin(), a.elements().end()};
}

// For example, rows {a, b} and {Null, d} give "a|b/Null|d".
std::string RowsText(const Variant& array) {
  std::string out;
  for (const auto& row : Rows(array)) {
    if (!out.empty()) out += "/";
    for (std::size_t c = 0; c < row.size(); ++c)
      out += (c ? "|" : "") + (row[c].is_null() ? std::string("Null") : automation::CStr(row[c]));
  }
  return out;
}

std::string Keys(const Variant& list, long column) {
  std::string out;
  for (const Variant& v : Column(list, column))
    out += (out.empty() ? "" : " ") + (v.is_null() ? std::string("Null") : automation::CStr(v));
  return out;
}

// The keys are converted with CLng and sorted as numbers, so 9 comes before 10.
std::string SortedKeys(const Variant& list) {
  std::vector<long> keys;
  for (const Variant& v : Column(list, 0)) keys.push_back(automation::CLng(v));
  std::sort(keys.begin(), keys.end());
  std::string out;
  for (long k : keys) out += (out.empty() ? "" : " ") + std::to_string(k);
  return out;
}

Filters::Filters(std::initializer_list<Variant> in_order) {
  std::size_t at = 0;
  // Positions 0, 1, 2 and so on follow the order in which the values are given.
  for (const Variant& v : in_order) given_.emplace_back(at++, v);
}

Filters Filters::At(std::initializer_list<std::pair<std::size_t, Variant>> by_position) {
  Filters f;
  f.given_.assign(by_position.begin(), by_position.end());
  return f;
}

// Every slot starts as Null. at() throws when a given position is not below count.
std::vector<Variant> Filters::Args(std::size_t count) const {
  std::vector<Variant> args(count, Variant(automation::Null));
  for (const auto& [at, v] : given_) args.at(at) = v;
  return args;
}

// This prints, for example, "{4: a, 9: b}", with the given positions in their stored order.
void PrintTo(const Filters& filters, std::ostream* os) {
  *os << "{";
  const char* between = "";
  for (const auto& [at, v] : filters.given_) {
    *os << between << at << ": ";
    PrintTo(v, os);
    between = ", ";
  }
  *os << "}";
}

void PrintTo(const ListCase& k, std::ostream* os) {
  const auto text = [os](const char* name, const char* value) {
    if (value) *os << ", " << name << " \"" << value << "\"";
  };
  *os << k.name << ": filters ";
  PrintTo(k.filters, os);
  text("keys", k.keys);
  text("desc", k.desc);
  text("sqlite_keys", k.sqlite_keys);
  text("sqlite_desc", k.sqlite_desc);
}

void ExpectListed(const ListCase& k, bool postgres, const std::string& desc, const Variant& list,
                  const std::vector<Variant>& captions, const KeyReader& keys) {
  // A SQLite answer overrides the common one only on SQLite and only when the case sets it.
  const char* expected_desc = !postgres && k.sqlite_desc ? k.sqlite_desc : k.desc;
  EXPECT_EQ(desc, expected_desc);
  // With an error, the list must still hold kUntouchedList, and nothing further is checked.
  if (*expected_desc) {
    EXPECT_EQ(list, kUntouchedList);
    return;
  }
  ASSERT_TRUE(list.is_array()) << "no list";
  if (!captions.empty()) {
    EXPECT_EQ(Captions(list), captions);
  }
  const std::string expected = !postgres && k.sqlite_keys ? k.sqlite_keys : k.keys;
  EXPECT_EQ(keys ? keys(list) : Keys(list), expected);
}

void ExpectStatements(const std::vector<StatementCase>& cases, const std::function<void()>& before,
                      const std::string* desc) {
  for (const StatementCase& k : cases) {
    SCOPED_TRACE(k.name);
    // before runs ahead of this case's Trace, so its statements are not expected.
    if (before) before();
    Trace trace;
    k.call();
    EXPECT_EQ(trace.statements(), k.statements);
    if (desc) {
      EXPECT_EQ(*desc, k.desc);
    } else {
      // Without a desc pointer, any case that expects a DescErr fails here instead of passing
      // unchecked.
      EXPECT_STREQ(k.desc, "") << "a DescErr to expect, but the table was not given where it is left";
    }
  }
}

}  // namespace qvtest
