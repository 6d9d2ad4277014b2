// SPDX-License-Identifier: MIT
#include "quorvel/recruitment/classMotivoEncerramento.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsMotivoEncerramento in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, const std::string& pnDescrMotivoEncerramento) {
  using sql::kBlank;
  // Only two columns exist here. The code entry alone is flagged sql::kInsertOnly, and both the
  // insert and the update build from this table.
  return {{"CodMotivoEncerramento", sql::Number(key), kBlank, sql::kInsertOnly},
          {"DescrMotivoEncerramento", sql::Quote(pnDescrMotivoEncerramento)}};
}

}  // namespace

// Deletes the reason with this code. No other table is changed here.
void classMotivoEncerramento::ExcMotivoEncerramento(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodMotivoEncerramento) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsMotivoEncerramento "
            "WHERE CodMotivoEncerramento = " +
                sql::Number(pkCodMotivoEncerramento));
  });
}

void classMotivoEncerramento::CarMotivoEncerramento(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                    Variant& pkCodMotivoEncerramento,
                                                    Variant& pnDescrMotivoEncerramento) {
  static constexpr Column kColumns[] = {{"CodMotivoEncerramento"}, {"DescrMotivoEncerramento"}};
  // CStr turns the numeric code into text so that it can be matched with LIKE. The description is
  // wrapped in UPPER and paired with sql::UpperText.
  Trapped(DescErr, [&] {
    sql::Filter where;
    where.Add(pkCodMotivoEncerramento, "CStr(CodMotivoEncerramento) LIKE ", sql::Text);
    where.Add(pnDescrMotivoEncerramento, "UPPER(DescrMotivoEncerramento) LIKE ", sql::UpperText);
    std::string statement =
        "SELECT * "
        "FROM RhsMotivoEncerramento " +
        where.Clause();
    // Runs after every filter is added, so it sees the whole statement before LoadList executes
    // it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

void classMotivoEncerramento::BusMotivoEncerramento(ado::Connection& ConnRH, std::string& DescErr,
                                                    std::int32_t& pkCodMotivoEncerramento,
                                                    std::string& pnDescrMotivoEncerramento) {
  Trapped(DescErr, [&] {
    // Unlike the other read methods here, this one copies only the description, so
    // pkCodMotivoEncerramento keeps the value the caller passed.
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT * "
                           "FROM RhsMotivoEncerramento "
                           "WHERE CodMotivoEncerramento = " +
                               sql::Number(pkCodMotivoEncerramento));
    Copy(*rs, "DescrMotivoEncerramento", pnDescrMotivoEncerramento);
    rs->Close();
  });
}

// Updates the description of the row with this code, using the same Columns table as the insert.
void classMotivoEncerramento::AltMotivoEncerramento(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodMotivoEncerramento,
                                                    std::string& pnDescrMotivoEncerramento) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsMotivoEncerramento", Columns(pkCodMotivoEncerramento, pnDescrMotivoEncerramento),
                                "WHERE CodMotivoEncerramento = " + sql::Number(pkCodMotivoEncerramento)));
  });
}

void classMotivoEncerramento::IncMotivoEncerramento(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodMotivoEncerramento,
                                                    std::string& pnDescrMotivoEncerramento) {
  // InsertTrapped gets fProxCodigo as the key source, and the insert lambda writes under the key
  // it is handed.
  InsertTrapped(
      ConnRH, DescErr, pkCodMotivoEncerramento, {"RhsMotivoEncerramento", "CodMotivoEncerramento"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsMotivoEncerramento", Columns(key, pnDescrMotivoEncerramento)));
      });
}

// Returns the largest code under the alias MaxCod. For example, with codes 1, 2 and 5 stored,
// MaxCod is 5. On an empty table, MAX yields NULL.
std::optional<std::int32_t> classMotivoEncerramento::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodMotivoEncerramento) AS MaxCod "
                 "FROM RhsMotivoEncerramento");
}

// There is no shared name list here: the identical lists for AltMotivoEncerramento and
// IncMotivoEncerramento are written out separately, so a signature change must be made in both.
const com::ClassDescription<classMotivoEncerramento>& classMotivoEncerramento::Description() {
  using C = classMotivoEncerramento;
  static const com::ClassDescription<C> d{
      "Quorvel.classMotivoEncerramento",
      {
          com::Method<&C::ExcMotivoEncerramento>(
              "ExcMotivoEncerramento", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodMotivoEncerramento"}),
          com::Method<&C::CarMotivoEncerramento>(
              "CarMotivoEncerramento",
              {"ConnRH", "DescErr", "vlArray", "pkCodMotivoEncerramento", "pnDescrMotivoEncerramento"}),
          com::Method<&C::BusMotivoEncerramento>(
              "BusMotivoEncerramento", {"ConnRH", "DescErr", "pkCodMotivoEncerramento", "pnDescrMotivoEncerramento"}),
          com::Method<&C::AltMotivoEncerramento>(
              "AltMotivoEncerramento",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodMotivoEncerramento", "pnDescrMotivoEncerramento"}),
          com::Method<&C::IncMotivoEncerramento>(
              "IncMotivoEncerramento",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodMotivoEncerramento", "pnDescrMotivoEncerramento"}),
      }};
  return d;
}

}  // namespace quorvel
