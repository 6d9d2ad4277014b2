// SPDX-License-Identifier: MIT
// Fetch speed of the ado layer against plain ODBC calls on the same
// PostgreSQL database: 200,000 rows of 10 columns (integers, doubles, dates,
// texts), every value read. Prints the times and the ratio ado / raw; exits
// 1 when a fetch fails or reads another count of rows (smoke run: 1,000 rows, once).
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ado/plain_odbc.h"
#include "bench/smoke.h"
#include "platform/ado/ado.h"
#include "tests/support/testdb.h"

namespace {

// Sets both the table's size and the row count Seconds demands of every fetch: 200,000 normally,
// 1,000 in a smoke run.
const int kRows = bench::Count(200000, 1000);
// Each way of fetching runs this many times and only its fastest time is printed.
const int kRepeats = bench::Count(3, 1);
constexpr const char* kStatement =
    "SELECT Cod, Qtd, Ano, Valor, Taxa, Inicio, Momento, Nome, Cidade, Obs FROM QvBenchFetch";
// Same names in the same order as kStatement, so reading by name and by position visits the same
// cells.
const char* const kColumns[] = {"Cod", "Qtd", "Ano", "Valor", "Taxa", "Inicio", "Momento", "Nome", "Cidade", "Obs"};

void CreateTable() {
  // Fills rows 1..kRows from generate_series; for g = 5 the row has Qtd 5, Ano 1995, Valor 6.25,
  // Cidade 'Belém' (5 % 3 = 2 goes to ELSE, so 'Curitiba') and a NULL Obs, since every fifth Obs
  // is NULL.
  testdb::ExecPostgres(
      "CREATE TABLE QvBenchFetch (Cod integer PRIMARY KEY, Qtd integer, Ano integer, Valor double precision, "
      "Taxa double precision, Inicio date, Momento timestamp, Nome varchar(60), Cidade varchar(40), Obs text);"
      "INSERT INTO QvBenchFetch SELECT g, g % 97, 1990 + g % 30, g * 1.25, g / 7.0, "
      "DATE '2000-01-01' + g % 9000, TIMESTAMP '2000-01-01 08:00' + g * INTERVAL '37 minutes', "
      "'Funcionário número ' || g, CASE g % 3 WHEN 0 THEN 'São Paulo' WHEN 1 THEN 'Belém' ELSE 'Curitiba' END, "
      "CASE WHEN g % 5 = 0 THEN NULL ELSE 'observação ' || g END FROM generate_series(1, " +
      std::to_string(kRows) + ") g; ANALYZE QvBenchFetch;");
}

// Plain ODBC: SQLExecDirect, SQLFetch, SQLGetData of every column into its C type.
long RawFetch(const std::string& connection_string) {
  // Connects and runs kStatement; its destructor frees the handles when RawFetch returns or
  // throws.
  const bench::PlainStatement plain(connection_string, kStatement);
  const SQLHSTMT stmt = plain.get();
  long rows = 0;
  SQLINTEGER i;
  SQLDOUBLE d;
  SQL_DATE_STRUCT date;
  SQL_TIMESTAMP_STRUCT stamp;
  SQLWCHAR buffer[512];
  SQLLEN ind;
  long checksum = 0;
  // Stops at the first return other than SQL_SUCCESS; Seconds then checks that kRows rows were
  // counted.
  while (SQLFetch(stmt) == SQL_SUCCESS) {
    for (SQLUSMALLINT c = 1; c <= 3; ++c) {
      SQLGetData(stmt, c, SQL_C_SLONG, &i, 0, &ind);
      // Summing the integers gives the reads a visible use.
      checksum += i;
    }
    for (SQLUSMALLINT c = 4; c <= 5; ++c) SQLGetData(stmt, c, SQL_C_DOUBLE, &d, 0, &ind);
    SQLGetData(stmt, 6, SQL_C_TYPE_DATE, &date, 0, &ind);
    SQLGetData(stmt, 7, SQL_C_TYPE_TIMESTAMP, &stamp, 0, &ind);
    for (SQLUSMALLINT c = 8; c <= 10; ++c) {
      // The size is in bytes; ind receives the text's length in bytes, or SQL_NULL_DATA (-1) for a
      // NULL Obs.
      SQLGetData(stmt, c, SQL_C_WCHAR, buffer, sizeof buffer, &ind);
      checksum += ind;
    }
    ++rows;
  }
  // Printing depends on the sums, so the values read cannot be left unused.
  if (checksum == 0) std::puts("");
  return rows;
}

// The ado layer: Execute, MoveNext and every Field::Value, by name or by position.
long AdoFetch(const std::string& connection_string, bool by_name) {
  ado::Connection conn;
  conn.Open(connection_string);
  auto rs = conn.Execute(kStatement);
  long rows = 0;
  std::size_t kinds = 0;
  // EOF_ is checked before each row, so an empty result counts 0 rows.
  for (; !rs->EOF_(); rs->MoveNext()) {
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
      // By name, each cell is looked up through its column name; by position, c counts from 0.
      const automation::Variant& v = by_name ? rs->Fields(kColumns[c]).Value() : rs->Fields(c).Value();
      kinds += std::size_t(v.type());
    }
    ++rows;
  }
  if (kinds == 0) std::puts("");
  return rows;
}

// Times one whole fetch, connection included; a wrong row count throws, and main reports it and
// exits 1.
double Seconds(const std::function<long()>& run) {
  auto start = std::chrono::steady_clock::now();
  long rows = run();
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (rows != kRows) throw std::runtime_error("read " + std::to_string(rows) + " rows");
  return s;
}

}  // namespace

int main() {
  try {
    const testdb::Databases& db = testdb::Get();
    CreateTable();
    struct Setting {
      const char* name;
      std::string connection_string;
    };
    // The first reads the whole result at once; the second fetches through a cursor in blocks of
    // 10,000 rows.
    const Setting settings[] = {
        {"UseDeclareFetch=0 (whole result at once)", db.postgres + ";UseDeclareFetch=0"},
        {"UseDeclareFetch=1;Fetch=10000 (the layer's)", db.postgres + ";UseDeclareFetch=1;Fetch=10000"},
    };
    std::printf("fetch of %d rows x %zu columns, best of %d\n", kRows, std::size(kColumns), kRepeats);
    for (const Setting& s : settings) {
      // Starts high so the first run always replaces it.
      double raw = 1e9, by_name = 1e9, by_index = 1e9;
      // The three ways take turns within each repeat, so a slow moment is not charged to one of
      // them alone.
      for (int r = 0; r < kRepeats; ++r) {
        raw = std::min(raw, Seconds([&] { return RawFetch(s.connection_string); }));
        by_name = std::min(by_name, Seconds([&] { return AdoFetch(s.connection_string, true); }));
        by_index = std::min(by_index, Seconds([&] { return AdoFetch(s.connection_string, false); }));
      }
      std::printf("%s\n", s.name);
      std::printf("  raw ODBC          %.3f s\n", raw);
      // With 1.200 s by name and 0.800 s raw, the ratio prints as 1.500.
      std::printf("  ado, by name      %.3f s   ratio ado/raw %.3f\n", by_name, by_name / raw);
      std::printf("  ado, by position  %.3f s   ratio ado/raw %.3f\n", by_index, by_index / raw);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fetch_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
