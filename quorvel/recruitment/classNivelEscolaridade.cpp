// SPDX-License-Identifier: MIT
#include "quorvel/recruitment/classNivelEscolaridade.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsNivelEscolaridade in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, const std::string& pnDescrNivel) {
  using sql::kBlank;
  // Only the key entry carries sql::kInsertOnly. DescrNivel is passed through sql::Quote, so the
  // text is embedded as a quoted literal in whatever statement sql::Insert or sql::Update builds
  // from this table.
  return {{"CodNivel", sql::Number(key), kBlank, sql::kInsertOnly}, {"DescrNivel", sql::Quote(pnDescrNivel)}};
}

}  // namespace

void classNivelEscolaridade::IncNivelEscolaridade(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                  std::string&, std::int32_t& pkCodNivel, std::string& pnDescrNivel) {
  // InsertTrapped takes pkCodNivel by reference, the table and key column names, a generator that
  // calls fProxCodigo, and an inserter. The INSERT is built from the key InsertTrapped hands to
  // the lambda, not read from pkCodNivel directly.
  InsertTrapped(
      ConnRH, DescErr, pkCodNivel, {"RhsNivelEscolaridade", "CodNivel"}, [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) { Execute(ConnRH, sql::Insert("RhsNivelEscolaridade", Columns(key, pnDescrNivel))); });
}

void classNivelEscolaridade::ExcNivelEscolaridade(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                  std::string&, std::int32_t& pkCodNivel) {
  Trapped(DescErr, [&] {
    // Deletes only the row whose CodNivel equals the key. A key with no row makes the DELETE match
    // nothing, in plain SQL terms.
    Execute(ConnRH,
            "DELETE FROM RhsNivelEscolaridade "
            "WHERE CodNivel = " +
                sql::Number(pkCodNivel));
  });
}

void classNivelEscolaridade::CarNivelEscolaridade(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                  Variant& pkCodNivel, Variant& pnDescrNivel) {
  // Fields LoadList copies into vlArray, in this order. Each must be a name present in the SELECT
  // * result.
  static constexpr Column kColumns[] = {{"CodNivel"}, {"DescrNivel"}};
  Trapped(DescErr, [&] {
    // CodNivel is converted with CStr so that LIKE, a text comparison, can match a numeric key.
    // DescrNivel is upper-cased in SQL and paired with sql::UpperText for its argument.
    sql::Filter where;
    where.Add(pkCodNivel, "CStr(CodNivel) LIKE ", sql::Text);
    where.Add(pnDescrNivel, "UPPER(DescrNivel) LIKE ", sql::UpperText);
    std::string statement =
        "SELECT * "
        "FROM RhsNivelEscolaridade " +
        where.Clause();
    // fAjustaSql edits the finished statement in place. It therefore runs after the WHERE text is
    // appended and before LoadList executes it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

void classNivelEscolaridade::BusNivelEscolaridade(ado::Connection& ConnRH, std::string& DescErr,
                                                  std::int32_t& pkCodNivel, std::string& pnDescrNivel) {
  Trapped(DescErr, [&] {
    // Reads the row for pkCodNivel and copies its fields back through the reference parameters.
    // This also overwrites pkCodNivel with the stored key.
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT * "
                           "FROM RhsNivelEscolaridade "
                           "WHERE CodNivel = " +
                               sql::Number(pkCodNivel));
    Copy(*rs, "CodNivel", pkCodNivel);
    Copy(*rs, "DescrNivel", pnDescrNivel);
    rs->Close();
  });
}

void classNivelEscolaridade::AltNivelEscolaridade(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                  std::string&, std::int32_t& pkCodNivel, std::string& pnDescrNivel) {
  Trapped(DescErr, [&] {
    // pkCodNivel feeds both the column table and the WHERE clause, so the UPDATE targets the row
    // it names. In the column table the key entry is marked insert-only.
    Execute(ConnRH, sql::Update("RhsNivelEscolaridade", Columns(pkCodNivel, pnDescrNivel),
                                "WHERE CodNivel = " + sql::Number(pkCodNivel)));
  });
}

std::optional<std::int32_t> classNivelEscolaridade::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  // Derives the next key through NextKey from the largest CodNivel in the table. The alias MaxCod
  // names the single result column.
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodNivel) AS MaxCod "
                 "FROM RhsNivelEscolaridade");
}

const com::ClassDescription<classNivelEscolaridade>& classNivelEscolaridade::Description() {
  using C = classNivelEscolaridade;
  // Function-local static, built once on first call; C++11 makes that initialisation thread-safe.
  // Each name list matches its method's parameters by position, so reordering a signature means
  // reordering its list.
  static const com::ClassDescription<C> d{
      "Quorvel.classNivelEscolaridade",
      {
          com::Method<&C::IncNivelEscolaridade>(
              "IncNivelEscolaridade", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodNivel", "pnDescrNivel"}),
          com::Method<&C::ExcNivelEscolaridade>("ExcNivelEscolaridade",
                                                {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodNivel"}),
          com::Method<&C::CarNivelEscolaridade>("CarNivelEscolaridade",
                                                {"ConnRH", "DescErr", "vlArray", "pkCodNivel", "pnDescrNivel"}),
          com::Method<&C::BusNivelEscolaridade>("BusNivelEscolaridade",
                                                {"ConnRH", "DescErr", "pkCodNivel", "pnDescrNivel"}),
          com::Method<&C::AltNivelEscolaridade>(
              "AltNivelEscolaridade", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodNivel", "pnDescrNivel"}),
      }};
  return d;
}

}  // namespace quorvel
