// SPDX-License-Identifier: MIT
// A site with twenty years of data (50,000 people, 20,000 candidates, 412,000
// vacation rows, 64,000 medical exams and the rest in proportion), generated
// on PostgreSQL and SQLite; every read method called once without a filter
// and once per filter. Prints each call's time, statement count and peak
// memory, and flags a filtered call over 0.3 s.
//
// QV_BENCH_ONLY=TEXT: only the calls whose name holds TEXT.
// QV_BENCH_SMOKE=1: a hundredth of the site. Fails on a crash, on a call that
// sends more than a few statements, or on a list whose rows differ between
// the two databases; never on a time.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/memory.h"
#include "bench/smoke.h"
#include "bench/timing.h"
#include "platform/ado/ado.h"
#include "tests/quorvel/site.h"
#include "tests/support/testdb.h"

namespace {

constexpr double kSlow = 0.3;           // seconds: a filtered call over this is flagged
constexpr std::size_t kStatements = 4;  // at most, whatever the rows

struct Measured {
  qvsite::Outcome outcome;
  double seconds = 0;
  long peak_kb = 0;  // above the resident size before the call
};

Measured Measure(const qvsite::Call& call, const std::shared_ptr<ado::Connection>& conn) {
  Measured m;
  bench::ResetPeak();  // the memory earlier calls freed leaves the resident size
  const long before = bench::StatusBytes("VmRSS") / 1024;
  m.seconds = bench::Time([&] { m.outcome = qvsite::Run(call, conn); });
  m.peak_kb = std::max(0L, bench::StatusBytes("VmHWM") / 1024 - before);
  return m;
}

std::shared_ptr<ado::Connection> Open(const std::string& dsn) {
  auto conn = std::make_shared<ado::Connection>();
  conn->Open(dsn);
  return conn;
}

}  // namespace

int main() {
  const bool smoke = bench::Smoke();
  const double scale = smoke ? 0.01 : 1.0;
  const testdb::Databases& dbs = testdb::Get();
  const std::shared_ptr<ado::Connection> postgres = Open(dbs.postgres);
  const std::shared_ptr<ado::Connection> sqlite = Open(dbs.sqlite);

  std::vector<qvsite::Table> tables = qvsite::ReadSchema(*sqlite);
  std::printf("site at %g of full size\n", scale);
  for (const auto& [conn, name] : {std::pair{postgres, "PostgreSQL"}, std::pair{sqlite, "SQLite"}}) {
    ado::Connection& target = *conn;  // clang 14 lambdas cannot capture a structured binding
    const double s = bench::Time([&] { qvsite::Generate(target, tables, scale); });
    long rows = 0;
    for (const qvsite::Table& t : tables) rows += t.rows;
    std::printf("generated %ld rows on %s in %.1f s\n", rows, name, s);
  }
  std::vector<qvsite::Call> calls = qvsite::ReadCalls(*postgres, tables);
  std::erase_if(calls, [](const qvsite::Call& c) { return !bench::Selected(c.Name()); });

  int failures = 0;
  std::vector<std::string> slow;
  std::printf("%-70s %8s %5s %8s %9s | %8s %5s %8s %9s\n", "call", "pg s", "stmt", "rows", "peak kB", "sqlite s",
              "stmt", "rows", "peak kB");
  std::map<std::string, std::vector<std::string>> unfiltered;  // each method's statements without a filter
  for (const qvsite::Call& call : calls) {
    const Measured pg = Measure(call, postgres);
    const Measured lite = Measure(call, sqlite);
    const std::string method = call.class_name + "." + call.method;
    if (!call.filtered()) unfiltered[method] = pg.outcome.statements;
    // A parameter the method does not read sends the statements of no filter.
    const bool filtered = call.filtered() && unfiltered[method] != pg.outcome.statements;
    std::string note = call.filtered() && !filtered ? " (filter not read)" : "";
    for (const auto& [m, name] : {std::pair{&pg, "PostgreSQL"}, std::pair{&lite, "SQLite"}}) {
      if (m->outcome.statements.size() > kStatements) {
        note += std::string(" ") + name + " sent " + std::to_string(m->outcome.statements.size()) + " statements;";
        ++failures;
      }
      if (filtered && m->seconds > kSlow) {
        note += std::string(" SLOW on ") + name + ";";
        char line[256];
        std::snprintf(line, sizeof line, "%s on %s: %.3f s, %ld rows", call.Name().c_str(), name, m->seconds,
                      m->outcome.rows);
        slow.push_back(line);
      }
    }
    // Both databases hold the same rows: an unfiltered list answers alike.
    if (!call.filtered() && pg.outcome.error.empty() && lite.outcome.error.empty() &&
        pg.outcome.rows != lite.outcome.rows) {
      note += " rows differ;";
      ++failures;
    }
    if (!pg.outcome.error.empty()) note += " PostgreSQL: " + pg.outcome.error.substr(0, 60) + ";";
    if (!lite.outcome.error.empty()) note += " SQLite: " + lite.outcome.error.substr(0, 60) + ";";
    std::printf("%-70s %8.3f %5zu %8ld %9ld | %8.3f %5zu %8ld %9ld%s\n", call.Name().substr(0, 70).c_str(), pg.seconds,
                pg.outcome.statements.size(), pg.outcome.rows, pg.peak_kb, lite.seconds, lite.outcome.statements.size(),
                lite.outcome.rows, lite.peak_kb, note.c_str());
    std::fflush(stdout);
  }
  std::printf("%zu calls; filtered calls over %.1f s: %zu\n", calls.size(), kSlow, slow.size());
  for (const std::string& s : slow) std::printf("  %s\n", s.c_str());
  if (failures) std::printf("%d wrong answers or statement counts\n", failures);
  return failures ? 1 : 0;
}
