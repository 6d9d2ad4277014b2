// SPDX-License-Identifier: MIT
#include "quorvel/health/classEPIPerfilCargo.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// Shared by BusEPIPerfilCargo and CarEPIPerfilCargo. The trailing space matters: the WHERE text
// and the filter clause are appended with no separator of their own.
constexpr std::string_view kSelect =
    "SELECT RhsEPIPerfilCargo.*, RhsEPI.NomeEPI "
    "FROM ( RhsEPIPerfilCargo "
    "LEFT JOIN RhsEPI ON RhsEPI.CodEPI = RhsEPIPerfilCargo.CodEPI) ";

// The columns of RhsEPIPerfilCargo in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodPerfilCargo, std::int32_t pkCodEPI) {
  using sql::kBlank;
  // All three values are numbers with a kBlank entry. The key is marked sql::kInsertOnly, and the
  // same table serves both sql::Insert and sql::Update.
  return {{"CodRegEPIPerfilCargo", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodPerfilCargo", sql::Number(pkCodPerfilCargo), kBlank},
          {"CodEPI", sql::Number(pkCodEPI), kBlank}};
}

}  // namespace

// Reads one link by CodRegEPIPerfilCargo and copies its profile, equipment and the LEFT-JOINed
// NomeEPI into the reference parameters.
void classEPIPerfilCargo::BusEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr,
                                            std::int32_t& pkCodRegEPIPerfilCargo, std::int32_t& pkCodPerfilCargo,
                                            std::int32_t& pkCodEPI, std::string& pnNomeEPI) {
  Trapped(DescErr, [&] {
    // The key is turned into text before the Copy calls below overwrite pkCodRegEPIPerfilCargo
    // with the value read back.
    RecordsetPtr rs =
        Open(ConnRH, std::string(kSelect) + "WHERE CodRegEPIPerfilCargo = " + sql::Number(pkCodRegEPIPerfilCargo));
    Copy(*rs, "CodRegEPIPerfilCargo", pkCodRegEPIPerfilCargo);
    Copy(*rs, "CodPerfilCargo", pkCodPerfilCargo);
    Copy(*rs, "CodEPI", pkCodEPI);
    Copy(*rs, "NomeEPI", pnNomeEPI);
    rs->Close();
  });
}

// The User and SourceMachine slots are unnamed and unused; only the key reaches the DELETE.
void classEPIPerfilCargo::ExcEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodRegEPIPerfilCargo) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsEPIPerfilCargo "
            "WHERE CodRegEPIPerfilCargo = " +
                sql::Number(pkCodRegEPIPerfilCargo));
  });
}

// Numeric codes are matched with LIKE as text. The codes are qualified with RhsEPIPerfilCargo
// because RhsEPI also has a CodEPI.
void classEPIPerfilCargo::CarEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                            Variant& pkCodRegEPIPerfilCargo, Variant& pkCodPerfilCargo,
                                            Variant& pkCodEPI, Variant& pnNomeEPI) {
  // Four list columns: the link's three numbers followed by the joined NomeEPI.
  static constexpr Column kColumns[] = {{"CodRegEPIPerfilCargo"}, {"CodPerfilCargo"}, {"CodEPI"}, {"NomeEPI"}};
  Trapped(DescErr, [&] {
    sql::Filter where;
    where.Add(pkCodRegEPIPerfilCargo, " CodRegEPIPerfilCargo LIKE ", sql::Text);
    where.Add(pkCodPerfilCargo, " RhsEPIPerfilCargo.CodPerfilCargo LIKE ", sql::Text);
    where.Add(pkCodEPI, " RhsEPIPerfilCargo.CodEPI LIKE ", sql::Text);
    where.Add(pnNomeEPI, "UPPER(NomeEPI) LIKE ", sql::UpperText);
    // Sorted by profile, then by equipment name inside each profile.
    std::string statement =
        std::string(kSelect) + where.Clause() + " ORDER BY RhsEPIPerfilCargo.CodPerfilCargo, NomeEPI ";
    // fAjustaSql may change statement before LoadList runs it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Rewrites the row through the shared column table, selected by the same key that is passed in as
// the first column.
void classEPIPerfilCargo::AltEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodRegEPIPerfilCargo, std::int32_t& pkCodPerfilCargo,
                                            std::int32_t& pkCodEPI) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsEPIPerfilCargo", Columns(pkCodRegEPIPerfilCargo, pkCodPerfilCargo, pkCodEPI),
                                "WHERE CodRegEPIPerfilCargo = " + sql::Number(pkCodRegEPIPerfilCargo)));
  });
}

// The new row's key comes from the lambda calling fProxCodigo and is handed to the insert lambda
// as key. pkCodRegEPIPerfilCargo is passed to InsertTrapped by reference.
void classEPIPerfilCargo::IncEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodRegEPIPerfilCargo, std::int32_t& pkCodPerfilCargo,
                                            std::int32_t& pkCodEPI) {
  InsertTrapped(
      ConnRH, DescErr, pkCodRegEPIPerfilCargo, {"RhsEPIPerfilCargo", "CodRegEPIPerfilCargo"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsEPIPerfilCargo", Columns(key, pkCodPerfilCargo, pkCodEPI)));
      });
}

// Hands NextKey the MAX of the current keys; IncEPIPerfilCargo is its only caller here.
std::optional<std::int32_t> classEPIPerfilCargo::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegEPIPerfilCargo) AS MaxCod "
                 "FROM RhsEPIPerfilCargo ");
}

// The parameter-name lists must match each signature in order.
const com::ClassDescription<classEPIPerfilCargo>& classEPIPerfilCargo::Description() {
  using C = classEPIPerfilCargo;
  static const com::ClassDescription<C> d{
      "Quorvel.classEPIPerfilCargo",
      {
          com::Method<&C::BusEPIPerfilCargo>("BusEPIPerfilCargo", {"ConnRH", "DescErr", "pkCodRegEPIPerfilCargo",
                                                                   "pkCodPerfilCargo", "pkCodEPI", "pnNomeEPI"}),
          com::Method<&C::ExcEPIPerfilCargo>("ExcEPIPerfilCargo",
                                             {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegEPIPerfilCargo"}),
          com::Method<&C::CarEPIPerfilCargo>(
              "CarEPIPerfilCargo",
              {"ConnRH", "DescErr", "vlArray", "pkCodRegEPIPerfilCargo", "pkCodPerfilCargo", "pkCodEPI", "pnNomeEPI"}),
          com::Method<&C::AltEPIPerfilCargo>(
              "AltEPIPerfilCargo",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegEPIPerfilCargo", "pkCodPerfilCargo", "pkCodEPI"}),
          com::Method<&C::IncEPIPerfilCargo>(
              "IncEPIPerfilCargo",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegEPIPerfilCargo", "pkCodPerfilCargo", "pkCodEPI"}),
      }};
  return d;
}

}  // namespace quorvel
