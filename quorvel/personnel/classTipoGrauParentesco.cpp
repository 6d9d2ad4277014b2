// SPDX-License-Identifier: MIT
#include "quorvel/personnel/classTipoGrauParentesco.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsTipoGrauParentesco in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, const std::string& pnDescrGrauParentesco, std::uint8_t pnGrauParentesco,
                         const std::string& pnSalarioFamilia) {
  using sql::kBlank;
  // Only the key entry is tagged sql::kInsertOnly, and only the numeric entries (the key and the
  // std::uint8_t GrauParentesco) carry kBlank as a third field; the two text columns go through
  // sql::Quote and give just a name and a value.
  return {{"CodGrauParentesco", sql::Number(key), kBlank, sql::kInsertOnly},
          {"DescrGrauParentesco", sql::Quote(pnDescrGrauParentesco)},
          {"GrauParentesco", sql::Number(pnGrauParentesco), kBlank},
          {"SalarioFamilia", sql::Quote(pnSalarioFamilia)}};
}

}  // namespace

// Selects only the description column for the row whose key matches, copies it into
// pnDescrGrauParentesco, and closes the recordset inside the same Trapped body, after the copy.
void classTipoGrauParentesco::BusDescrGrauParentesco(ado::Connection& ConnRH, std::string& DescErr,
                                                     std::int32_t& pkCodGrauParentesco,
                                                     std::string& pnDescrGrauParentesco) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsTipoGrauParentesco.DescrGrauParentesco "
                           "FROM   RhsTipoGrauParentesco "
                           "WHERE  RhsTipoGrauParentesco.CodGrauParentesco = " +
                               sql::Number(pkCodGrauParentesco));
    Copy(*rs, "DescrGrauParentesco", pnDescrGrauParentesco);
    rs->Close();
  });
}

// User and SourceMachine are unnamed, so neither is read; the DELETE names the one key value,
// formatted with sql::Number.
void classTipoGrauParentesco::ExcTipoGrauParentesco(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodGrauParentesco) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsTipoGrauParentesco "
            "WHERE CodGrauParentesco = " +
                sql::Number(pkCodGrauParentesco));
  });
}

// kColumns is static constexpr, so the column list handed to LoadList is fixed at compile time;
// its four names follow the order used in Columns.
void classTipoGrauParentesco::CarTipoGrauParentesco(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                    Variant& pkCodGrauParentesco, Variant& pnDescrGrauParentesco,
                                                    Variant& pnGrauParentesco, Variant& pnSalarioFamilia) {
  static constexpr Column kColumns[] = {
      {"CodGrauParentesco"}, {"DescrGrauParentesco"}, {"GrauParentesco"}, {"SalarioFamilia"}};
  Trapped(DescErr, [&] {
    sql::Filter where;
    where.Add(pkCodGrauParentesco, "(CodGrauParentesco) = ", sql::Text);
    where.Add(pnDescrGrauParentesco, "UPPER(DescrGrauParentesco) LIKE ", sql::UpperText);
    where.Add(pnGrauParentesco, "GrauParentesco = ", sql::Number);
    where.Add(pnSalarioFamilia, "SalarioFamilia = ", sql::Text);
    // Clause() sits between FROM and ORDER BY, so the rows are sorted by description whatever
    // filters were added.
    std::string statement =
        "SELECT RhsTipoGrauParentesco.* "
        "FROM   RhsTipoGrauParentesco " +
        where.Clause() + " ORDER BY DescrGrauParentesco";
    // fAjustaSql gets the finished statement by reference before LoadList runs, so any change it
    // makes applies to the whole text, ORDER BY included.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Reads the whole row with SELECT * and copies four fields back through the reference parameters,
// the key included; GrauParentesco lands in a std::uint8_t.
void classTipoGrauParentesco::BusTipoGrauParentesco(ado::Connection& ConnRH, std::string& DescErr,
                                                    std::int32_t& pkCodGrauParentesco,
                                                    std::string& pnDescrGrauParentesco, std::uint8_t& pnGrauParentesco,
                                                    std::string& pnSalarioFamilia) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT * "
                           "FROM   RhsTipoGrauParentesco "
                           "WHERE  CodGrauParentesco = " +
                               sql::Number(pkCodGrauParentesco));
    Copy(*rs, "CodGrauParentesco", pkCodGrauParentesco);
    Copy(*rs, "DescrGrauParentesco", pnDescrGrauParentesco);
    Copy(*rs, "GrauParentesco", pnGrauParentesco);
    Copy(*rs, "SalarioFamilia", pnSalarioFamilia);
    rs->Close();
  });
}

// The SET list comes from Columns built with the same key used in the WHERE clause; the key entry
// itself is marked insert-only there.
void classTipoGrauParentesco::AltTipoGrauParentesco(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodGrauParentesco,
                                                    std::string& pnDescrGrauParentesco, std::uint8_t& pnGrauParentesco,
                                                    std::string& pnSalarioFamilia) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsTipoGrauParentesco",
                                Columns(pkCodGrauParentesco, pnDescrGrauParentesco, pnGrauParentesco, pnSalarioFamilia),
                                "WHERE CodGrauParentesco = " + sql::Number(pkCodGrauParentesco)));
  });
}

// InsertTrapped gets the key by reference, the table and key column, a lambda that asks
// fProxCodigo for a number, and a lambda that inserts under whatever key it is handed; Columns is
// built from that lambda argument, not from pkCodGrauParentesco.
void classTipoGrauParentesco::IncTipoGrauParentesco(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodGrauParentesco,
                                                    std::string& pnDescrGrauParentesco, std::uint8_t& pnGrauParentesco,
                                                    std::string& pnSalarioFamilia) {
  InsertTrapped(
      ConnRH, DescErr, pkCodGrauParentesco, {"RhsTipoGrauParentesco", "CodGrauParentesco"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsTipoGrauParentesco",
                                    Columns(key, pnDescrGrauParentesco, pnGrauParentesco, pnSalarioFamilia)));
      });
}

// Only the query is chosen here; NextKey gets the connection and DescErr and reads the MAX under
// the alias MaxCod.
std::optional<std::int32_t> classTipoGrauParentesco::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodGrauParentesco) AS MaxCod "
                 "FROM RhsTipoGrauParentesco");
}

// d is a function-local static, so it is built on the first call and the same object is returned
// after that, with one-time initialization guaranteed by C++. Each entry pairs a member pointer
// with parameter names in declaration order; all six public methods besides Description are
// listed, and the private fProxCodigo is not.
const com::ClassDescription<classTipoGrauParentesco>& classTipoGrauParentesco::Description() {
  using C = classTipoGrauParentesco;
  static const com::ClassDescription<C> d{
      "Quorvel.classTipoGrauParentesco",
      {
          com::Method<&C::BusDescrGrauParentesco>(
              "BusDescrGrauParentesco", {"ConnRH", "DescErr", "pkCodGrauParentesco", "pnDescrGrauParentesco"}),
          com::Method<&C::ExcTipoGrauParentesco>("ExcTipoGrauParentesco",
                                                 {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodGrauParentesco"}),
          com::Method<&C::CarTipoGrauParentesco>(
              "CarTipoGrauParentesco", {"ConnRH", "DescErr", "vlArray", "pkCodGrauParentesco", "pnDescrGrauParentesco",
                                        "pnGrauParentesco", "pnSalarioFamilia"}),
          com::Method<&C::BusTipoGrauParentesco>("BusTipoGrauParentesco",
                                                 {"ConnRH", "DescErr", "pkCodGrauParentesco", "pnDescrGrauParentesco",
                                                  "pnGrauParentesco", "pnSalarioFamilia"}),
          com::Method<&C::AltTipoGrauParentesco>("AltTipoGrauParentesco",
                                                 {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodGrauParentesco",
                                                  "pnDescrGrauParentesco", "pnGrauParentesco", "pnSalarioFamilia"}),
          com::Method<&C::IncTipoGrauParentesco>("IncTipoGrauParentesco",
                                                 {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodGrauParentesco",
                                                  "pnDescrGrauParentesco", "pnGrauParentesco", "pnSalarioFamilia"}),
      }};
  return d;
}

}  // namespace quorvel
