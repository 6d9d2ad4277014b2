// SPDX-License-Identifier: MIT
#include "quorvel/recruitment/classConhecVaga.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// Holds only the FROM clause: the parenthesis is closed by the ON condition, and the trailing
// space lets a WHERE clause follow directly. The LEFT JOIN keeps a link row even when its
// CodConhec has no RhsConhecimento row; the knowledge columns are then Null.
constexpr std::string_view kJoin =
    "FROM ( RhsConhecVaga "
    "LEFT JOIN RhsConhecimento ON RhsConhecimento.CodConhec = RhsConhecVaga.CodConhec) ";

// The columns of RhsConhecVaga in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodVaga, const std::string& pkCodConhec,
                         std::uint8_t pnNivelConhecVaga) {
  using sql::kBlank;
  // One table serves both AltConhecVaga and IncConhecVaga, so both write the same four columns
  // from the same arguments. Only the key column carries kInsertOnly. IncConhecVaga passes the
  // generated key here, and AltConhecVaga passes pkCodRegConhecVaga.
  return {{"CodRegConhecVaga", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodVaga", sql::Number(pkCodVaga), kBlank},
          {"CodConhec", sql::Quote(pkCodConhec)},
          {"NivelConhecVaga", sql::Number(pnNivelConhecVaga), kBlank}};
}

}  // namespace

void classConhecVaga::CarConhecVaga(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkCodVaga,
                                    Variant& pkCodConhec, Variant& pnNivelConhecVaga) {
  // The seven columns loaded for each row, in the order LoadList places them in each entry. They
  // mix the link's own columns with the three knowledge texts from the join.
  static constexpr Column kColumns[] = {{"CodRegConhecVaga"}, {"CodVaga"},           {"CodConhec"},
                                        {"DescrConhec"},      {"CodCompletoConhec"}, {"DescrCompletaConhec"},
                                        {"NivelConhecVaga"}};
  Trapped(DescErr, [&] {
    // Each criterion goes through Filter.Add with its own formatter. CodConhec is table-qualified
    // because both joined tables have that column, and a bare name would be ambiguous.
    sql::Filter where;
    where.Add(pkCodVaga, "CodVaga LIKE ", sql::Text);
    where.Add(pkCodConhec, "RhsConhecVaga.CodConhec LIKE ", sql::Text);
    where.Add(pnNivelConhecVaga, "NivelConhecVaga = ", sql::Number);
    std::string statement =
        "SELECT RhsConhecVaga.*, RhsConhecimento.DescrConhec, "
        "RhsConhecimento.CodCompletoConhec, RhsConhecimento.DescrCompletaConhec " +
        std::string(kJoin) + where.Clause();
    // fAjustaSql takes the statement by reference and may rewrite it for ConnRH, so it runs after
    // the WHERE clause is in place and before LoadList executes it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

void classConhecVaga::BusConhecVaga(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegConhecVaga,
                                    std::int32_t& pkCodVaga, std::string& pkCodConhec, std::string& pnDescrConhec,
                                    std::uint8_t& pnNivelConhecVaga) {
  Trapped(DescErr, [&] {
    // pkCodRegConhecVaga picks the row and is then written back by the first Copy, along with the
    // other outputs. pnDescrConhec comes from the joined RhsConhecimento row.
    RecordsetPtr rs = Open(ConnRH, "SELECT RhsConhecVaga.*, RhsConhecimento.DescrConhec " + std::string(kJoin) +
                                       "WHERE CodRegConhecVaga = " + sql::Number(pkCodRegConhecVaga));
    Copy(*rs, "CodRegConhecVaga", pkCodRegConhecVaga);
    Copy(*rs, "CodVaga", pkCodVaga);
    Copy(*rs, "CodConhec", pkCodConhec);
    Copy(*rs, "DescrConhec", pnDescrConhec);
    Copy(*rs, "NivelConhecVaga", pnNivelConhecVaga);
    rs->Close();
  });
}

void classConhecVaga::ExcConhecVaga(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                    std::int32_t& pkCodRegConhecVaga) {
  Trapped(DescErr, [&] {
    // Deletes only the single link row with this key; the knowledge row it points to is left
    // alone.
    Execute(ConnRH,
            "DELETE FROM RhsConhecVaga "
            "WHERE CodRegConhecVaga = " +
                sql::Number(pkCodRegConhecVaga));
  });
}

void classConhecVaga::AltConhecVaga(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                    std::int32_t& pkCodRegConhecVaga, std::int32_t& pkCodVaga, std::string& pkCodConhec,
                                    std::uint8_t& pnNivelConhecVaga) {
  Trapped(DescErr, [&] {
    // The same key value fills the column list and also picks the row in the WHERE clause.
    Execute(ConnRH, sql::Update("RhsConhecVaga", Columns(pkCodRegConhecVaga, pkCodVaga, pkCodConhec, pnNivelConhecVaga),
                                "WHERE CodRegConhecVaga = " + sql::Number(pkCodRegConhecVaga)));
  });
}

void classConhecVaga::IncConhecVaga(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                    std::int32_t& pkCodRegConhecVaga, std::int32_t& pkCodVaga, std::string& pkCodConhec,
                                    std::uint8_t& pnNivelConhecVaga) {
  // InsertTrapped receives pkCodRegConhecVaga, the table and key column names, a generator that
  // calls fProxCodigo, and a writer that inserts the row under whatever key it is handed.
  InsertTrapped(
      ConnRH, DescErr, pkCodRegConhecVaga, {"RhsConhecVaga", "CodRegConhecVaga"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsConhecVaga", Columns(key, pkCodVaga, pkCodConhec, pnNivelConhecVaga)));
      });
}

std::optional<std::int32_t> classConhecVaga::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  // NextKey derives the new key from the MaxCod value this query returns.
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegConhecVaga) AS MaxCod "
                 "FROM RhsConhecVaga");
}

const com::ClassDescription<classConhecVaga>& classConhecVaga::Description() {
  using C = classConhecVaga;
  // Built once, on the first call. Each name list follows its method's parameters in order, with
  // User and SourceMachine naming the unnamed string parameters.
  static const com::ClassDescription<C> d{
      "Quorvel.classConhecVaga",
      {
          com::Method<&C::CarConhecVaga>(
              "CarConhecVaga", {"ConnRH", "DescErr", "vlArray", "pkCodVaga", "pkCodConhec", "pnNivelConhecVaga"}),
          com::Method<&C::BusConhecVaga>("BusConhecVaga", {"ConnRH", "DescErr", "pkCodRegConhecVaga", "pkCodVaga",
                                                           "pkCodConhec", "pnDescrConhec", "pnNivelConhecVaga"}),
          com::Method<&C::ExcConhecVaga>("ExcConhecVaga",
                                         {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegConhecVaga"}),
          com::Method<&C::AltConhecVaga>(
              "AltConhecVaga", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegConhecVaga", "pkCodVaga",
                                "pkCodConhec", "pnNivelConhecVaga"}),
          com::Method<&C::IncConhecVaga>(
              "IncConhecVaga", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegConhecVaga", "pkCodVaga",
                                "pkCodConhec", "pnNivelConhecVaga"}),
      }};
  return d;
}

}  // namespace quorvel
