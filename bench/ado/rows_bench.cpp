// SPDX-License-Identifier: MIT
// Memory and time of a whole list read through the ado layer: a table of
// 400,000 rows shaped as the vacation table (integers, dates, a double,
// short texts), made here on the test PostgreSQL database and on the SQLite
// file, read with SELECT * ... ORDER BY as the unfiltered list does. For each
// way of reading it prints the peak memory above the start (VmHWM, reset
// before each run) per row, reading only and keeping every value as a listing
// method does (one Variant a cell, 40 bytes), and the time against the command-line
// client for the same statement (psql -X -A -t -c; sqlite3 -batch). The
// driver alone (plain ODBC calls, every column bound, nothing kept) is the
// floor under the layer's time.
// QV_BENCH_SMOKE=1: 2,000 rows, one run; the row counts are still checked.
// QV_BENCH_ONLY=TEXT: only the ways whose name holds TEXT.
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ado/plain_odbc.h"
#include "bench/memory.h"
#include "bench/smoke.h"
#include "bench/timing.h"
#include "platform/ado/ado.h"
#include "tests/support/testdb.h"

namespace {

constexpr const char* kStatement = "SELECT * FROM QvBenchFerias ORDER BY InicioAquisicao, FimAquisicao";
constexpr int kColumns = 13;

std::string Table(int rows, bool postgres) {
  const std::string serial = postgres ? "g" : "x";
  const std::string from = postgres ? " FROM generate_series(1, " + std::to_string(rows) + ") g" : " FROM c";
  const auto day = [&](const std::string& offset) {
    return postgres ? "DATE '1990-01-01' + (" + offset + ")" : "date('1990-01-01', '+' || (" + offset + ") || ' days')";
  };
  std::string sql =
      "DROP TABLE IF EXISTS QvBenchFerias;"
      "CREATE TABLE QvBenchFerias (CodRegFerias integer NOT NULL PRIMARY KEY, CodFuncionario integer, "
      "InicioAquisicao date, FimAquisicao date, DiasAGozar smallint, ValorFerias double precision, "
      "InicioFerias date, FimFerias date, DiasGozados smallint, StatusFerias varchar(20), "
      "DecTerceiro varchar(10), DtSolicitacao date, DtBaseAnterior date);";
  if (!postgres)
    sql += "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " + std::to_string(rows) + ") ";
  const std::string g = serial;
  sql += "INSERT INTO QvBenchFerias SELECT " + g + ", " + g + " % 50000 + 1, " + day(g + " % 7300") + ", " +
         day(g + " % 7300 + 364") + ", 30, 1500 + (" + g + " % 1000) * 2.5, " + day(g + " % 7300 + 400") + ", " +
         day(g + " % 7300 + 429") + ", CASE WHEN " + g + " % 4 = 0 THEN NULL ELSE 30 END, " + "CASE " + g +
         " % 3 WHEN 0 THEN 'Gozadas' WHEN 1 THEN 'Programadas' ELSE 'Vencidas' END, " + "CASE WHEN " + g +
         " % 2 = 0 THEN 'Sim' ELSE 'Não' END, " + day(g + " % 7300 + 380") + ", NULL" + from + ";";
  sql += postgres ? "ANALYZE QvBenchFerias;" : "ANALYZE;";
  return sql;
}

struct Reading {
  long rows = 0;
  double seconds = 0;
  double bytes_per_row = 0;
};

// Reads every row and every value; `keep` keeps them all, one Variant a
// cell, in room made for them beforehand.
Reading Read(const std::string& connection_string, int rows, bool keep) {
  ado::Connection conn;
  conn.Open(connection_string);
  std::vector<automation::Variant> kept;
  bench::ResetPeak();
  if (keep) kept.reserve(std::size_t(rows) * kColumns);
  const long start = bench::StatusBytes("VmRSS");
  Reading r;
  r.seconds = bench::Time([&] {
    auto rs = conn.Execute(kStatement);
    if (rs->FieldCount() != kColumns) throw std::runtime_error("not the table's columns");
    for (; !rs->EOF_(); rs->MoveNext()) {
      for (std::size_t c = 0; c < kColumns; ++c) {
        const automation::Variant& value = rs->Fields(c).Value();
        if (keep) kept.push_back(value);
      }
      ++r.rows;
    }
  });
  r.bytes_per_row = double(bench::StatusBytes("VmHWM") - start) / double(r.rows);
  return r;
}

// The driver alone: SQLExecDirect and SQLFetch with every column bound to its
// C type, nothing kept; the rows read.
long Driver(const std::string& connection_string) {
  const bench::PlainStatement plain(connection_string, kStatement);
  const SQLHSTMT stmt = plain.get();
  SQLINTEGER whole[2];
  SQLSMALLINT small[2];
  SQL_DATE_STRUCT dates[6];
  SQLDOUBLE value;
  SQLCHAR texts[2][84];
  SQLLEN ind[kColumns];
  struct Bound {
    SQLSMALLINT type;
    void* to;
    SQLLEN size;
  };
  const Bound bound[kColumns] = {
      {SQL_C_SLONG, &whole[0], 4},     {SQL_C_SLONG, &whole[1], 4},     {SQL_C_TYPE_DATE, &dates[0], 6},
      {SQL_C_TYPE_DATE, &dates[1], 6}, {SQL_C_SSHORT, &small[0], 2},    {SQL_C_DOUBLE, &value, 8},
      {SQL_C_TYPE_DATE, &dates[2], 6}, {SQL_C_TYPE_DATE, &dates[3], 6}, {SQL_C_SSHORT, &small[1], 2},
      {SQL_C_CHAR, texts[0], 84},      {SQL_C_CHAR, texts[1], 84},      {SQL_C_TYPE_DATE, &dates[4], 6},
      {SQL_C_TYPE_DATE, &dates[5], 6},
  };
  for (SQLUSMALLINT c = 0; c < kColumns; ++c)
    bench::CheckOdbc(SQLBindCol(stmt, c + 1, bound[c].type, bound[c].to, bound[c].size, &ind[c]), "bind");
  long rows = 0;
  SQLRETURN rc;
  while ((rc = SQLFetch(stmt)) == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) ++rows;
  if (rc != SQL_NO_DATA) bench::CheckOdbc(rc, "fetch");
  return rows;
}

double Client(const std::string& command) {
  int status = 0;
  const double seconds = bench::Time([&] { status = std::system(command.c_str()); });
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("failed: " + command);
  return seconds;
}

}  // namespace

int main() {
  const bool smoke = bench::Smoke();
  const int rows = smoke ? 2000 : 400000;
  const int runs = smoke ? 1 : 3;
  try {
    const testdb::Databases& db = testdb::Get();
    testdb::ExecPostgres(Table(rows, true));
    testdb::ExecSqlite(Table(rows, false));
    const std::string psql = "psql -X -A -t -q -h '" + db.socket_dir + "' -U postgres -d '" + db.postgres_database +
                             "' -c '" + kStatement + "' > /dev/null";
    const std::string sqlite3 = "sqlite3 -batch -noheader '" + db.sqlite_path + "' '" + kStatement + "' > /dev/null";
    struct Way {
      const char* name;
      std::string connection_string;
      std::string driver;  // the same settings for plain ODBC calls
      const std::string* client;
    };
    // What the layer's Open puts before a psqlODBC connection string.
    const std::string cursor = "UseDeclareFetch=1;Fetch=10000;";
    const Way ways[] = {
        {"PostgreSQL, the layer's settings", db.postgres, cursor + db.postgres, &psql},
        {"PostgreSQL, UseDeclareFetch=0", db.postgres + ";UseDeclareFetch=0", db.postgres + ";UseDeclareFetch=0",
         &psql},
        {"SQLite, the layer's settings", db.sqlite, db.sqlite, &sqlite3},
    };
    std::printf("%d rows x %d columns: %s\n", rows, kColumns, kStatement);
    bool right = true;
    for (const Way& way : ways) {
      if (!bench::Selected(way.name)) continue;
      Reading only, kept;
      double client = 1e300, driver = 1e300;
      for (int run = 0; run < runs; ++run) {
        const Reading a = Read(way.connection_string, rows, false);
        const Reading b = Read(way.connection_string, rows, true);
        right = right && a.rows == rows && b.rows == rows;
        if (run == 0 || a.seconds < only.seconds) only = a;
        if (run == 0 || b.seconds < kept.seconds) kept = b;
        client = std::min(client, Client(*way.client));
        long driver_rows = 0;
        driver = std::min(driver, bench::Time([&] { driver_rows = Driver(way.driver); }));
        right = right && driver_rows == rows;
      }
      std::printf("%s\n", way.name);
      std::printf("  read only      %6.3f s  %5.2f x client  %6.0f bytes/row at peak\n", only.seconds,
                  only.seconds / client, only.bytes_per_row);
      std::printf("  values kept    %6.3f s  %5.2f x client  %6.0f bytes/row at peak\n", kept.seconds,
                  kept.seconds / client, kept.bytes_per_row);
      std::printf("  driver alone   %6.3f s  %5.2f x client\n", driver, driver / client);
      std::printf("  client         %6.3f s\n", client);
    }
    if (!right) {
      std::fprintf(stderr, "rows_bench: a read did not return %d rows\n", rows);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rows_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
