// SPDX-License-Identifier: MIT
#pragma once
// A seeded HR site of any size, and a call of every read method of the
// component on it: shared by the site tests and the site benchmark.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/dispatch.h"

namespace qvsite {

using automation::Variant;

struct Column {
  std::string name;
  std::string type;  // as declared, lower case: "integer", "varchar(60)", "date" ...
  bool key = false;
};

struct Table {
  std::string name;
  std::vector<Column> columns;
  long rows = 0;  // at the size generated
};

// The tables of the schema, read from an SQLite database made by schema/apply.
std::vector<Table> ReadSchema(ado::Connection& sqlite);

// Empties every table and fills it with the site at `scale` (1: 50,000 people,
// 20,000 candidates, 412,000 vacation rows, 64,000 medical exams and the rest
// in proportion; 0.01 a hundredth of it). The same rows on any database;
// `tables` gets the row counts. Ends with ANALYZE.
void Generate(ado::Connection& conn, std::vector<Table>& tables, double scale);

// One call of a read method (a list, a fetch or a search).
struct Call {
  std::string class_name;
  std::string method;
  std::string filter;  // the one filter given, "" for none
  std::shared_ptr<com::IDispatch> (*create)() = nullptr;
  std::vector<Variant> args;  // every argument, the connections as Empty
  bool filtered() const { return !filter.empty(); }
  std::string Name() const { return class_name + "." + method + (filter.empty() ? "" : "(" + filter + ")"); }
};

// Every read method of the component once without a filter and once with
// each filter it takes, the values taken from rows of the site on conn.
std::vector<Call> ReadCalls(ado::Connection& conn, const std::vector<Table>& tables);

struct Outcome {
  std::string error;  // DescErr or the failed call's description
  long rows = 0;      // of the list (without captions), or 1 for a fetch that found its row
  std::vector<std::string> statements;
};

// Makes the call on conn (every connection argument), tracing its statements.
Outcome Run(const Call& call, const std::shared_ptr<ado::Connection>& conn);

}  // namespace qvsite
