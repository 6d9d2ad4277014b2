// SPDX-License-Identifier: MIT
// Every read method of the component on a generated site: the statements it
// sends do not grow with the rows, and on SQLite none of them scans a large
// table inside a join.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/automation/convert.h"
#include "tests/quorvel/fixture.h"
#include "tests/quorvel/site.h"
#include "tests/support/testdb.h"

namespace {

using qvsite::Call;

class SiteTest : public qvtest::DatabaseTest<> {
 protected:
  std::shared_ptr<ado::Connection> Connection() const {
    return postgres() ? qvtest::PostgresConnection() : qvtest::SqliteConnection();
  }
  std::vector<qvsite::Table> Generate(double scale) const {
    std::vector<qvsite::Table> tables = qvsite::ReadSchema(qvtest::Sqlite());
    qvsite::Generate(conn(), tables, scale);
    return tables;
  }
};

// Each call on a site of a few rows a table and on one five times as large:
// the same number of statements.
TEST_P(SiteTest, StatementsDoNotGrowWithTheRows) {
  const std::vector<qvsite::Table> small = Generate(1.0 / 5000);
  const std::vector<Call> calls = qvsite::ReadCalls(conn(), small);
  ASSERT_GT(calls.size(), 200u);
  std::vector<std::size_t> before;
  for (const Call& call : calls) before.push_back(qvsite::Run(call, Connection()).statements.size());

  Generate(1.0 / 1000);
  std::ostringstream growing;
  long lists = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const qvsite::Outcome after = qvsite::Run(calls[i], Connection());
    if (!calls[i].filtered() && after.rows > 10) ++lists;
    if (after.statements.size() > before[i])
      growing << calls[i].Name() << ": " << before[i] << " statements, then " << after.statements.size() << " for "
              << after.rows << " rows; first " << after.statements.front() << "\n";
  }
  EXPECT_EQ(growing.str(), "");
  EXPECT_GT(lists, 30) << "the larger site lists many rows";
}

INSTANTIATE_TEST_SUITE_P(Both, SiteTest, ::testing::Bool(), qvtest::DatabaseName);

// One step of a query plan: its node, its parent and its text.
struct Step {
  long id, parent;
  std::string detail;
};

std::vector<Step> Plan(ado::Connection& sqlite, const std::string& statement) {
  std::vector<Step> steps;
  auto rs = sqlite.Execute("EXPLAIN QUERY PLAN " + statement);
  for (; rs && !rs->EOF_(); rs->MoveNext())
    steps.push_back({automation::CLng(rs->Fields(0).Value()), automation::CLng(rs->Fields(1).Value()),
                     automation::CStr(rs->Fields(3).Value())});
  return steps;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

// The large tables a plan reads whole inside another loop: a scan that is
// not the first loop of its query or subquery, a scan in a subquery run
// once per row, or an index SQLite builds for the statement.
std::vector<std::string> ScansInJoins(const std::vector<Step>& plan, const std::set<std::string>& large) {
  std::vector<std::string> found;
  std::map<long, int> loops;  // loops seen under each parent so far
  std::set<long> per_row;     // nodes of subqueries run once per row
  for (const Step& s : plan) {
    const std::string detail = Upper(s.detail);
    if (per_row.contains(s.parent) || detail.starts_with("CORRELATED")) per_row.insert(s.id);
    const bool scan = detail.starts_with("SCAN ");
    const bool search = detail.starts_with("SEARCH ");
    if (!scan && !search) continue;
    const std::string rest = detail.substr(detail.find(' ') + 1);
    const std::string table = rest.substr(0, rest.find(' '));
    const bool inner = loops[s.parent]++ > 0 || per_row.contains(s.parent);
    if (!large.contains(table)) continue;
    if ((scan && inner) || detail.find("AUTOMATIC") != std::string::npos) found.push_back(s.detail);
  }
  return found;
}

// The site at a hundredth of its size, with the statistics of ANALYZE and
// without any: every statement of every call reads each large table through
// an index wherever it joins it.
class SitePlanTest : public ::testing::TestWithParam<bool> {};

TEST_P(SitePlanTest, NoLargeTableIsScannedInsideAJoin) {
  ado::Connection& sqlite = qvtest::Sqlite();
  std::vector<qvsite::Table> tables = qvsite::ReadSchema(sqlite);
  qvsite::Generate(sqlite, tables, 1.0 / 100);
  if (!GetParam()) qvtest::Exec(sqlite, "DROP TABLE sqlite_stat1");  // the connection reads its schema again
  std::set<std::string> large;
  for (const qvsite::Table& t : tables)
    if (t.rows >= 100) large.insert(Upper(t.name));  // 10,000 rows or more at full size

  std::ostringstream scans;
  std::set<std::string> seen;
  std::size_t planned = 0;
  for (const Call& call : qvsite::ReadCalls(sqlite, tables)) {
    for (const std::string& statement : qvsite::Run(call, qvtest::SqliteConnection()).statements) {
      const std::string head = Upper(statement.substr(statement.find_first_not_of(" (")));
      if (!head.starts_with("SELECT") || !seen.insert(statement).second) continue;
      ++planned;
      const std::vector<std::string> found = ScansInJoins(Plan(sqlite, statement), large);
      if (found.empty()) continue;
      scans << call.Name() << ": " << statement << "\n";
      for (const std::string& f : found) scans << "    " << f << "\n";
    }
  }
  EXPECT_EQ(scans.str(), "");
  EXPECT_GT(planned, 150u);
}

INSTANTIATE_TEST_SUITE_P(Statistics, SitePlanTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Analysed" : "None"; });

std::set<std::string> Indexes(bool postgres) {
  const char* sql = postgres ? "SELECT indexname FROM pg_indexes WHERE schemaname = 'public' "
                               "AND indexname NOT LIKE '%_pkey'"
                             : "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                               "AND name NOT LIKE 'QvTeste%'";
  std::set<std::string> names;
  auto rs = qvtest::Database(postgres).Execute(sql);
  for (; rs && !rs->EOF_(); rs->MoveNext()) names.insert(Upper(automation::CStr(rs->Fields(0).Value())));
  return names;
}

// A database of the earlier schema, without the indexes, gets every index of
// the tables from the upgrade script; run again, the script changes nothing.
TEST_P(SiteTest, UpgradeScriptMakesEveryIndexOfTheTables) {
  const std::set<std::string> shipped = Indexes(postgres());
  ASSERT_GT(shipped.size(), 20u);
  for (const std::string& name : shipped) qvtest::Exec(conn(), "DROP INDEX " + name);
  ASSERT_TRUE(Indexes(postgres()).empty());
  std::ifstream file(QV_UPGRADE_INDEXES);
  const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(script.empty());
  for (int run = 0; run < 2; ++run) {
    if (postgres()) {
      testdb::ExecPostgres(script);
    } else {
      testdb::ExecSqlite(script);
    }
    EXPECT_EQ(Indexes(postgres()), shipped) << "run " << run;
  }
}

}  // namespace
