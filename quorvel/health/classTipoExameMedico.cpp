// SPDX-License-Identifier: MIT
#include "quorvel/health/classTipoExameMedico.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsTipoExameMedico in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, const std::string& pnDescrTipoExame, std::uint8_t pnDiasDeParada,
                         const std::string& pnAtivado) {
  using sql::kBlank;
  // The description and Ativado are quoted as text, DiasDeParada fits in an unsigned byte (0 to
  // 255), and only the key is kInsertOnly.
  return {{"CodTipoExame", sql::Number(key), kBlank, sql::kInsertOnly},
          {"DescrTipoExame", sql::Quote(pnDescrTipoExame)},
          {"DiasDeParada", sql::Number(pnDiasDeParada), kBlank},
          {"Ativado", sql::Quote(pnAtivado)}};
}

}  // namespace

// Looks up only the description for one type code and leaves pkCodTipoExame untouched, unlike
// BusTipoExameMedico, which copies the key back.
void classTipoExameMedico::BusDescrTipoExame(ado::Connection& ConnRH, std::string& DescErr,
                                             std::int32_t& pkCodTipoExame, std::string& pnDescrTipoExame) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsTipoExameMedico.DescrTipoExame "
                           "FROM   RhsTipoExameMedico "
                           "WHERE  RhsTipoExameMedico.CodTipoExame = " +
                               sql::Number(pkCodTipoExame));
    Copy(*rs, "DescrTipoExame", pnDescrTipoExame);
    rs->Close();
  });
}

// Deletes the type row alone; the profile and periodicity queries reach this table through LEFT
// JOINs, so rows that still name a deleted code keep listing, with Null type columns.
void classTipoExameMedico::ExcTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                              std::int32_t& pkCodTipoExame) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsTipoExameMedico "
            "WHERE CodTipoExame = " +
                sql::Number(pkCodTipoExame));
  });
}

// Lists types ordered by description; pnDiasDeParada is a filter, but only the code, description
// and Ativado columns are loaded from the SELECT *.
void classTipoExameMedico::CarTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                              Variant& pkCodTipoExame, Variant& pnDescrTipoExame,
                                              Variant& pnDiasDeParada, Variant& pnAtivado) {
  static constexpr Column kColumns[] = {{"CodTipoExame"}, {"DescrTipoExame"}, {"Ativado"}};
  Trapped(DescErr, [&] {
    // Key and description use LIKE, the description with UPPER and UpperText, while DiasDeParada
    // and Ativado must match exactly with =, the first as a number and the second as text.
    sql::Filter where;
    where.Add(pkCodTipoExame, " CodTipoExame LIKE ", sql::Text);
    where.Add(pnDescrTipoExame, "UPPER(DescrTipoExame) LIKE ", sql::UpperText);
    where.Add(pnDiasDeParada, "DiasDeParada = ", sql::Number);
    where.Add(pnAtivado, "Ativado = ", sql::Text);
    // SELECT * returns every column, and kColumns picks which ones reach vlArray.
    std::string statement =
        "SELECT * "
        "FROM RhsTipoExameMedico " +
        where.Clause() + " ORDER BY DescrTipoExame";
    // fAjustaSql gets the statement after the filters and ORDER BY are joined in, just before
    // LoadList runs it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Reads all four columns of one type by code with SELECT * and copies the key back into
// pkCodTipoExame.
void classTipoExameMedico::BusTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr,
                                              std::int32_t& pkCodTipoExame, std::string& pnDescrTipoExame,
                                              std::uint8_t& pnDiasDeParada, std::string& pnAtivado) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT * "
                           "FROM   RhsTipoExameMedico "
                           "WHERE  CodTipoExame = " +
                               sql::Number(pkCodTipoExame));
    Copy(*rs, "CodTipoExame", pkCodTipoExame);
    Copy(*rs, "DescrTipoExame", pnDescrTipoExame);
    Copy(*rs, "DiasDeParada", pnDiasDeParada);
    Copy(*rs, "Ativado", pnAtivado);
    rs->Close();
  });
}

// The code is both the row selector and the kInsertOnly column, so an update rewrites the
// description, days and Ativado but never the code.
void classTipoExameMedico::AltTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                              std::int32_t& pkCodTipoExame, std::string& pnDescrTipoExame,
                                              std::uint8_t& pnDiasDeParada, std::string& pnAtivado) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            sql::Update("RhsTipoExameMedico", Columns(pkCodTipoExame, pnDescrTipoExame, pnDiasDeParada, pnAtivado),
                        "WHERE CodTipoExame = " + sql::Number(pkCodTipoExame)));
  });
}

// InsertTrapped gets the key from fProxCodigo and passes it to the insert lambda, while
// pkCodTipoExame goes to InsertTrapped with the table and key-column names.
void classTipoExameMedico::IncTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                              std::int32_t& pkCodTipoExame, std::string& pnDescrTipoExame,
                                              std::uint8_t& pnDiasDeParada, std::string& pnAtivado) {
  InsertTrapped(
      ConnRH, DescErr, pkCodTipoExame, {"RhsTipoExameMedico", "CodTipoExame"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsTipoExameMedico", Columns(key, pnDescrTipoExame, pnDiasDeParada, pnAtivado)));
      });
}

// The next code comes from MAX(CodTipoExame) over the whole table, read back through the MaxCod
// alias.
std::optional<std::int32_t> classTipoExameMedico::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodTipoExame) AS MaxCod "
                 "FROM RhsTipoExameMedico");
}

const com::ClassDescription<classTipoExameMedico>& classTipoExameMedico::Description() {
  using C = classTipoExameMedico;
  // Registers six methods, BusDescrTipoExame included, under Quorvel.classTipoExameMedico; each
  // name list follows its method's parameter order.
  static const com::ClassDescription<C> d{
      "Quorvel.classTipoExameMedico",
      {
          com::Method<&C::BusDescrTipoExame>("BusDescrTipoExame",
                                             {"ConnRH", "DescErr", "pkCodTipoExame", "pnDescrTipoExame"}),
          com::Method<&C::ExcTipoExameMedico>("ExcTipoExameMedico",
                                              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoExame"}),
          com::Method<&C::CarTipoExameMedico>(
              "CarTipoExameMedico",
              {"ConnRH", "DescErr", "vlArray", "pkCodTipoExame", "pnDescrTipoExame", "pnDiasDeParada", "pnAtivado"}),
          com::Method<&C::BusTipoExameMedico>(
              "BusTipoExameMedico",
              {"ConnRH", "DescErr", "pkCodTipoExame", "pnDescrTipoExame", "pnDiasDeParada", "pnAtivado"}),
          com::Method<&C::AltTipoExameMedico>(
              "AltTipoExameMedico", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoExame", "pnDescrTipoExame",
                                     "pnDiasDeParada", "pnAtivado"}),
          com::Method<&C::IncTipoExameMedico>(
              "IncTipoExameMedico", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodTipoExame", "pnDescrTipoExame",
                                     "pnDiasDeParada", "pnAtivado"}),
      }};
  return d;
}

}  // namespace quorvel
