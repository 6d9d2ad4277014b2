// SPDX-License-Identifier: MIT
#include "quorvel/personnel/classRelatorios.h"

#include "platform/automation/array.h"
#include "platform/com/bind.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/column_values.h"
#include "quorvel/common/fields.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

// Loads the report catalogue from RhsRelatorios, sorted by DescrRelatorio, into vlArray:
// FieldCaptions builds the array from the recordset's fields and returns it, and AppendRecords
// then adds the rows after that.
void classRelatorios::pCarRelatorios(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT * "
                           "FROM RhsRelatorios "
                           "ORDER BY DescrRelatorio ");
    automation::VariantArray& a = FieldCaptions(*rs, vlArray);
    if (!rs->EOF_()) rs->MoveFirst();  // an empty catalogue is the caption row alone
    AppendRecords(*rs, a);
    rs->Close();
  });
}

// Adds one row to TempRegistros. Its Codigo comes from plCodigo, which NumberOrQuoted turns into a
// number or quoted text and FittedLiteral then checks against kInteger.
void classRelatorios::IncTabelaTemporaria(ado::Connection& conn, std::string& DescErr, Variant& plCodigo) {
  Trapped(DescErr, [&] {
    // Codigo is an integer column.
    const sql::ColumnValue code{"Codigo", FittedLiteral(conn, sql::NumberOrQuoted(plCodigo), kInteger)};
    // The braces pass the single ColumnValue as a sequence of one element, so the insert names
    // only the Codigo column.
    Execute(conn, sql::Insert("TempRegistros", {&code, 1}, {.names = ")  ", .values = ")"}));
  });
}

// There is no WHERE clause, so this removes every row of TempRegistros, including any that
// IncTabelaTemporaria added.
void classRelatorios::ExcTabelaTemporaria(ado::Connection& conn, std::string& DescErr) {
  Trapped(DescErr, [&] { Execute(conn, "DELETE  FROM TempRegistros"); });
}

// Registers the three methods under "Quorvel.classRelatorios" with their parameter names. The
// static object is built on the first call, and every later call returns that same object.
const com::ClassDescription<classRelatorios>& classRelatorios::Description() {
  using C = classRelatorios;
  static const com::ClassDescription<C> d{
      "Quorvel.classRelatorios",
      {
          com::Method<&C::pCarRelatorios>("pCarRelatorios", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::IncTabelaTemporaria>("IncTabelaTemporaria", {"conn", "DescErr", "plCodigo"}),
          com::Method<&C::ExcTabelaTemporaria>("ExcTabelaTemporaria", {"conn", "DescErr"}),
      }};
  return d;
}

}  // namespace quorvel
