// SPDX-License-Identifier: MIT
#include "quorvel/health/classExamePerfilCargo.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// Shared by CarExamePerfilCargo and BusExamePerfilCargo. The trailing space lets a WHERE clause be
// appended directly, and the LEFT JOIN keeps rows whose exam type has no match.
constexpr std::string_view kSelect =
    "SELECT RhsExamePerfilCargo.*, RhsTipoExameMedico.DescrTipoExame "
    "FROM ( RhsExamePerfilCargo "
    "LEFT JOIN RhsTipoExameMedico ON RhsTipoExameMedico.CodTipoExame = RhsExamePerfilCargo.CodTipoExame) ";

// The columns of RhsExamePerfilCargo in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodRegPerfilCargo, std::int32_t pkCodTipoExame,
                         const std::string& pnObrigatoriedade) {
  using sql::kBlank;
  // Builds both Alt's UPDATE and Inc's INSERT. The key column alone carries sql::kInsertOnly, the
  // two codes carry kBlank, and the text is quoted.
  return {{"CodRegExamePerfil", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodRegPerfilCargo", sql::Number(pkCodRegPerfilCargo), kBlank},
          {"CodTipoExame", sql::Number(pkCodTipoExame), kBlank},
          {"Obrigatoriedade", sql::Quote(pnObrigatoriedade)}};
}

}  // namespace

// Lists profile-exam rows matching the given filters into vlArray, each row holding the kColumns
// values in order.
void classExamePerfilCargo::CarExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                Variant& pkCodRegPerfilCargo, Variant& pkCodTipoExame,
                                                Variant& pnObrigatoriedade) {
  // This order is the order of the values in each vlArray row; DescrTipoExame is the only value
  // taken from the join.
  static constexpr Column kColumns[] = {
      {"CodRegExamePerfil"}, {"CodRegPerfilCargo"}, {"CodTipoExame"}, {"DescrTipoExame"}, {"Obrigatoriedade"}};
  Trapped(DescErr, [&] {
    // Both codes are matched as text with LIKE, by UPPER with sql::UpperText for the profile code
    // and by CStr with sql::Text for the exam type, while Obrigatoriedade must match exactly.
    sql::Filter where;
    where.Add(pkCodRegPerfilCargo, "UPPER(CodRegPerfilCargo) LIKE ", sql::UpperText);
    // The exam-type table has a CodTipoExame too: the filter names the row's own.
    where.Add(pkCodTipoExame, "CStr(RhsExamePerfilCargo.CodTipoExame) LIKE ", sql::Text);
    where.Add(pnObrigatoriedade, "Obrigatoriedade = ", sql::Text);
    // The statement is assembled in full before fAjustaSql, so the adjustment also sees the filter
    // clause, and LoadList then runs the adjusted text.
    std::string statement = std::string(kSelect) + where.Clause();
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Reads one row by key into the reference parameters, writing the stored key back into
// pkCodRegExamePerfil; DescrTipoExame comes from the joined exam-type table.
void classExamePerfilCargo::BusExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr,
                                                std::int32_t& pkCodRegExamePerfil, std::int32_t& pkCodRegPerfilCargo,
                                                std::int32_t& pkCodTipoExame, std::string& pnDescrTipoExame,
                                                std::string& pnObrigatoriedade) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs =
        Open(ConnRH, std::string(kSelect) + "WHERE CodRegExamePerfil = " + sql::Number(pkCodRegExamePerfil));
    Copy(*rs, "CodRegExamePerfil", pkCodRegExamePerfil);
    Copy(*rs, "CodRegPerfilCargo", pkCodRegPerfilCargo);
    Copy(*rs, "CodTipoExame", pkCodTipoExame);
    Copy(*rs, "DescrTipoExame", pnDescrTipoExame);
    Copy(*rs, "Obrigatoriedade", pnObrigatoriedade);
    // The recordset is closed only after all five fields have been copied.
    rs->Close();
  });
}

// Deletes by key alone, with User and SourceMachine unused; an unmatched key deletes no row.
void classExamePerfilCargo::ExcExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                std::string&, std::int32_t& pkCodRegExamePerfil) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsExamePerfilCargo "
            "WHERE CodRegExamePerfil = " +
                sql::Number(pkCodRegExamePerfil));
  });
}

// Rewrites the row picked by pkCodRegExamePerfil. The key column is insert-only, and the statement
// goes to Execute without passing through fAjustaSql.
void classExamePerfilCargo::AltExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                std::string&, std::int32_t& pkCodRegExamePerfil,
                                                std::int32_t& pkCodRegPerfilCargo, std::int32_t& pkCodTipoExame,
                                                std::string& pnObrigatoriedade) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsExamePerfilCargo",
                                Columns(pkCodRegExamePerfil, pkCodRegPerfilCargo, pkCodTipoExame, pnObrigatoriedade),
                                "WHERE CodRegExamePerfil = " + sql::Number(pkCodRegExamePerfil)));
  });
}

// InsertTrapped takes the key reference, the table and key column, fProxCodigo as the key source,
// and a body that inserts under the key it is handed.
void classExamePerfilCargo::IncExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                std::string&, std::int32_t& pkCodRegExamePerfil,
                                                std::int32_t& pkCodRegPerfilCargo, std::int32_t& pkCodTipoExame,
                                                std::string& pnObrigatoriedade) {
  InsertTrapped(
      ConnRH, DescErr, pkCodRegExamePerfil, {"RhsExamePerfilCargo", "CodRegExamePerfil"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsExamePerfilCargo",
                                    Columns(key, pkCodRegPerfilCargo, pkCodTipoExame, pnObrigatoriedade)));
      });
}

// The next key comes from NextKey over MAX(CodRegExamePerfil); an empty optional means no key was
// produced.
std::optional<std::int32_t> classExamePerfilCargo::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegExamePerfil) AS MaxCod "
                 "FROM RhsExamePerfilCargo");
}

const com::ClassDescription<classExamePerfilCargo>& classExamePerfilCargo::Description() {
  using C = classExamePerfilCargo;
  // A function-local static built on first use. Its five entries list each public method's
  // parameter names in declaration order, and the private fProxCodigo is left out.
  static const com::ClassDescription<C> d{
      "Quorvel.classExamePerfilCargo",
      {
          com::Method<&C::CarExamePerfilCargo>(
              "CarExamePerfilCargo",
              {"ConnRH", "DescErr", "vlArray", "pkCodRegPerfilCargo", "pkCodTipoExame", "pnObrigatoriedade"}),
          com::Method<&C::BusExamePerfilCargo>("BusExamePerfilCargo",
                                               {"ConnRH", "DescErr", "pkCodRegExamePerfil", "pkCodRegPerfilCargo",
                                                "pkCodTipoExame", "pnDescrTipoExame", "pnObrigatoriedade"}),
          com::Method<&C::ExcExamePerfilCargo>("ExcExamePerfilCargo",
                                               {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegExamePerfil"}),
          com::Method<&C::AltExamePerfilCargo>("AltExamePerfilCargo",
                                               {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegExamePerfil",
                                                "pkCodRegPerfilCargo", "pkCodTipoExame", "pnObrigatoriedade"}),
          com::Method<&C::IncExamePerfilCargo>("IncExamePerfilCargo",
                                               {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegExamePerfil",
                                                "pkCodRegPerfilCargo", "pkCodTipoExame", "pnObrigatoriedade"}),
      }};
  return d;
}

}  // namespace quorvel
