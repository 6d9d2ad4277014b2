// SPDX-License-Identifier: MIT
#include "quorvel/health/classConhecPerfilCargo.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsConhecPerfilCargo in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodRegPerfilCargo, const std::string& pkCodConhec,
                         std::uint8_t pnNivelConhecPerfil) {
  using sql::kBlank;
  return {{"CodRegConhecPerfil", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodRegPerfilCargo", sql::Number(pkCodRegPerfilCargo), kBlank},
          {"CodConhec", sql::Quote(pkCodConhec)},
          {"NivelConhecPerfil", sql::Number(pnNivelConhecPerfil), kBlank}};
}

}  // namespace

// Each Variant criterion goes through where.Add with its own SQL fragment and conversion, and the
// resulting clause follows the joined FROM. The statement is then passed to fAjustaSql with the
// same connection before LoadList fills vlArray.
void classConhecPerfilCargo::CarConhecPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                  Variant& pkCodRegPerfilCargo, Variant& pkCodConhec,
                                                  Variant& pnNivelConhecPerfil) {
  // This order sets vlArray's column order. The three RhsConhecimento columns sit between
  // CodConhec and NivelConhecPerfil, not after the table's own columns.
  static constexpr Column kColumns[] = {{"CodRegConhecPerfil"}, {"CodRegPerfilCargo"}, {"CodConhec"},
                                        {"DescrConhec"},        {"CodCompletoConhec"}, {"DescrCompletaConhec"},
                                        {"NivelConhecPerfil"}};
  Trapped(DescErr, [&] {
    // The two codes are matched with LIKE as text. The level is compared with = as a number.
    sql::Filter where;
    where.Add(pkCodRegPerfilCargo, " CodRegPerfilCargo LIKE ", sql::Text);
    // The tree has a CodConhec too: the filter names the item's own.
    where.Add(pkCodConhec, "RhsConhecPerfilCargo.CodConhec LIKE ", sql::Text);
    where.Add(pnNivelConhecPerfil, "NivelConhecPerfil = ", sql::Number);
    // The LEFT JOIN keeps links whose CodConhec has no RhsConhecimento row; for those rows the
    // three description columns come back Null.
    std::string statement =
        "SELECT RhsConhecPerfilCargo.*, RhsConhecimento.DescrConhec, "
        "RhsConhecimento.CodCompletoConhec, RhsConhecimento.DescrCompletaConhec "
        "FROM ( RhsConhecPerfilCargo "
        "LEFT JOIN RhsConhecimento ON RhsConhecimento.CodConhec = RhsConhecPerfilCargo.CodConhec) " +
        where.Clause();
    // The statement is passed by non-const reference, so LoadList runs whatever text fAjustaSql
    // leaves in it; this call must stay between building the string and loading.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Reads one link by CodRegConhecPerfil, with its knowledge description from the same LEFT JOIN,
// and copies each column into the matching reference parameter.
void classConhecPerfilCargo::BusConhecPerfilCargo(ado::Connection& ConnRH, std::string& DescErr,
                                                  std::int32_t& pkCodRegConhecPerfil, std::int32_t& pkCodRegPerfilCargo,
                                                  std::string& pkCodConhec, std::string& pnDescrConhec,
                                                  std::uint8_t& pnNivelConhecPerfil) {
  Trapped(DescErr, [&] {
    // The key is formatted with sql::Number into the WHERE before any Copy runs, so overwriting
    // pkCodRegConhecPerfil below cannot change the query.
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsConhecPerfilCargo.*, RhsConhecimento.DescrConhec "
                           "FROM ( RhsConhecPerfilCargo "
                           "LEFT JOIN RhsConhecimento ON RhsConhecimento.CodConhec = RhsConhecPerfilCargo.CodConhec) "
                           "WHERE CodRegConhecPerfil = " +
                               sql::Number(pkCodRegConhecPerfil));
    // The key parameter is both input and output: it is written with the CodRegConhecPerfil value
    // read back from the row.
    Copy(*rs, "CodRegConhecPerfil", pkCodRegConhecPerfil);
    Copy(*rs, "CodRegPerfilCargo", pkCodRegPerfilCargo);
    Copy(*rs, "CodConhec", pkCodConhec);
    Copy(*rs, "DescrConhec", pnDescrConhec);
    Copy(*rs, "NivelConhecPerfil", pnNivelConhecPerfil);
    rs->Close();
  });
}

// The two unnamed strings are the slots Description names User and SourceMachine; this body does
// not read them.
void classConhecPerfilCargo::ExcConhecPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                  std::string&, std::int32_t& pkCodRegConhecPerfil) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsConhecPerfilCargo "
            "WHERE CodRegConhecPerfil = " +
                sql::Number(pkCodRegConhecPerfil));
  });
}

// The same column table that IncConhecPerfilCargo inserts is handed to sql::Update, limited by a
// WHERE on pkCodRegConhecPerfil. The key entry is marked sql::kInsertOnly.
void classConhecPerfilCargo::AltConhecPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                  std::string&, std::int32_t& pkCodRegConhecPerfil,
                                                  std::int32_t& pkCodRegPerfilCargo, std::string& pkCodConhec,
                                                  std::uint8_t& pnNivelConhecPerfil) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsConhecPerfilCargo",
                                Columns(pkCodRegConhecPerfil, pkCodRegPerfilCargo, pkCodConhec, pnNivelConhecPerfil),
                                "WHERE CodRegConhecPerfil = " + sql::Number(pkCodRegConhecPerfil)));
  });
}

// InsertTrapped receives pkCodRegConhecPerfil by reference, the table and key-column names, a
// lambda that asks fProxCodigo for a key, and a lambda that writes the row. The row is built from
// the key that second lambda is given, not read from the caller's parameter.
void classConhecPerfilCargo::IncConhecPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                  std::string&, std::int32_t& pkCodRegConhecPerfil,
                                                  std::int32_t& pkCodRegPerfilCargo, std::string& pkCodConhec,
                                                  std::uint8_t& pnNivelConhecPerfil) {
  InsertTrapped(
      ConnRH, DescErr, pkCodRegConhecPerfil, {"RhsConhecPerfilCargo", "CodRegConhecPerfil"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsConhecPerfilCargo",
                                    Columns(key, pkCodRegPerfilCargo, pkCodConhec, pnNivelConhecPerfil)));
      });
}

// The MAX query over CodRegConhecPerfil is handed to NextKey; its std::optional result is what
// IncConhecPerfilCargo's key lambda returns.
std::optional<std::int32_t> classConhecPerfilCargo::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegConhecPerfil) AS MaxCod "
                 "FROM RhsConhecPerfilCargo");
}

// Registers each public method under its name with its parameter names. Every name list must
// follow the method's parameter order, including the User and SourceMachine slots the bodies leave
// unnamed.
const com::ClassDescription<classConhecPerfilCargo>& classConhecPerfilCargo::Description() {
  using C = classConhecPerfilCargo;
  // A function-local static, so the description is built on the first call and the same reference
  // is returned every time after.
  static const com::ClassDescription<C> d{
      "Quorvel.classConhecPerfilCargo",
      {
          com::Method<&C::CarConhecPerfilCargo>(
              "CarConhecPerfilCargo",
              {"ConnRH", "DescErr", "vlArray", "pkCodRegPerfilCargo", "pkCodConhec", "pnNivelConhecPerfil"}),
          com::Method<&C::BusConhecPerfilCargo>("BusConhecPerfilCargo",
                                                {"ConnRH", "DescErr", "pkCodRegConhecPerfil", "pkCodRegPerfilCargo",
                                                 "pkCodConhec", "pnDescrConhec", "pnNivelConhecPerfil"}),
          com::Method<&C::ExcConhecPerfilCargo>("ExcConhecPerfilCargo",
                                                {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegConhecPerfil"}),
          com::Method<&C::AltConhecPerfilCargo>("AltConhecPerfilCargo",
                                                {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegConhecPerfil",
                                                 "pkCodRegPerfilCargo", "pkCodConhec", "pnNivelConhecPerfil"}),
          com::Method<&C::IncConhecPerfilCargo>("IncConhecPerfilCargo",
                                                {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegConhecPerfil",
                                                 "pkCodRegPerfilCargo", "pkCodConhec", "pnNivelConhecPerfil"}),
      }};
  return d;
}

}  // namespace quorvel
