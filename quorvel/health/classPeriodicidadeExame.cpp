// SPDX-License-Identifier: MIT
#include "quorvel/health/classPeriodicidadeExame.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/formatting.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsPeriodicidadeExame in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodRegExamePerfil, double pnIdadeMin, std::int32_t pnAnos,
                         std::int32_t pnMeses, std::int32_t pnDias) {
  using sql::kBlank;
  // The rule's age is a double, so IdadeMin may hold a fractional age, while Anos, Meses and Dias
  // are separate whole numbers; as in the other tables, only the key column is kInsertOnly.
  return {{"CodRegPeriodicidade", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodRegExamePerfil", sql::Number(pkCodRegExamePerfil), kBlank},
          {"IdadeMin", sql::Number(pnIdadeMin), kBlank},
          {"Anos", sql::Number(pnAnos), kBlank},
          {"Meses", sql::Number(pnMeses), kBlank},
          {"Dias", sql::Number(pnDias), kBlank}};
}

}  // namespace

// Lists rules into vlArray together with the exam type and the branch, which is reached through
// the exam-profile and profile rows.
void classPeriodicidadeExame::CarPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                    Variant& pkCodRegPeriodicidade, Variant& pkCodRegExamePerfil,
                                                    Variant& pkCodTipoExame, Variant& pnDescrTipoExame,
                                                    Variant& pnIdadeMin, Variant& pnAnos, Variant& pnMeses,
                                                    Variant& pnDias) {
  // The list carries the type code and description and the branch name from the joins, but not
  // CodRegExamePerfil, even though that column can be filtered on.
  static constexpr Column kColumns[] = {{"CodRegPeriodicidade"},
                                        {"CodTipoExame"},
                                        {"DescrTipoExame"},
                                        {"NomeFil"},
                                        {"IdadeMin"},
                                        {"Anos"},
                                        {"Meses"},
                                        {"Dias"}};
  // Everything from building the filter to loading the list runs inside Trapped with DescErr.
  Trapped(DescErr, [&] {
    // Key and count filters compare as text with LIKE, the description puts UPPER on the column
    // with UpperText on the value, and only the age uses NumberPattern.
    sql::Filter where;
    where.Add(pkCodRegPeriodicidade, " CodRegPeriodicidade LIKE ", sql::Text);
    where.Add(pkCodRegExamePerfil, " RhsPeriodicidadeExame.CodRegExamePerfil LIKE ", sql::Text);
    where.Add(pkCodTipoExame, "RhsExamePerfilCargo.CodTipoExame LIKE ", sql::Text);
    where.Add(pnDescrTipoExame, "UPPER(DescrTipoExame) LIKE ", sql::UpperText);
    // The joined profile table has an IdadeMin too: the filter names the rule's.
    where.Add(pnIdadeMin, "RhsPeriodicidadeExame.IdadeMin LIKE ", sql::NumberPattern);
    where.Add(pnAnos, "Anos LIKE ", sql::Text);
    where.Add(pnMeses, "Meses LIKE ", sql::Text);
    where.Add(pnDias, "Dias LIKE ", sql::Text);
    // Four nested LEFT JOINs walk from the rule to its exam profile, profile, exam type and
    // branch, so a rule whose exam profile is missing still lists, with Null in the joined
    // columns; the ORDER BY also qualifies IdadeMin, which both RhsPeriodicidadeExame and
    // RhsPerfilCargo carry.
    std::string statement =
        "SELECT RhsPeriodicidadeExame.*, RhsTipoExameMedico.DescrTipoExame, "
        "RhsTipoExameMedico.CodTipoExame, RhsFilial.NomeFil "
        "FROM (((( RhsPeriodicidadeExame "
        "LEFT JOIN RhsExamePerfilCargo ON RhsExamePerfilCargo.CodRegExamePerfil = "
        "RhsPeriodicidadeExame.CodRegExamePerfil) "
        "LEFT JOIN RhsPerfilCargo ON RhsPerfilCargo.CodRegPerfilCargo = RhsExamePerfilCargo.CodRegPerfilCargo) "
        "LEFT JOIN RhsTipoExameMedico ON RhsTipoExameMedico.CodTipoExame = RhsExamePerfilCargo.CodTipoExame) "
        "LEFT JOIN RhsFilial ON RhsFilial.CodFilial = RhsPerfilCargo.CodFilial) " +
        where.Clause() + " ORDER BY DescrTipoExame, RhsPeriodicidadeExame.IdadeMin ";
    // fAjustaSql sees the statement only after the WHERE and ORDER BY are in place.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Reads one rule by key through two LEFT JOINs, enough to add the type description; it does not
// return the type code or branch that the list shows.
void classPeriodicidadeExame::BusPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr,
                                                    std::int32_t& pkCodRegPeriodicidade,
                                                    std::int32_t& pkCodRegExamePerfil, std::string& pnDescrTipoExame,
                                                    double& pnIdadeMin, std::int32_t& pnAnos, std::int32_t& pnMeses,
                                                    std::int32_t& pnDias) {
  Trapped(DescErr, [&] {
    // This WHERE qualifies CodRegPeriodicidade with its table name because of the joins; the Alt
    // and Exc statements touch a single table and leave it bare.
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsPeriodicidadeExame.*, RhsTipoExameMedico.DescrTipoExame "
             "FROM (( RhsPeriodicidadeExame "
             "LEFT JOIN RhsExamePerfilCargo ON RhsExamePerfilCargo.CodRegExamePerfil = "
             "RhsPeriodicidadeExame.CodRegExamePerfil) "
             "LEFT JOIN RhsTipoExameMedico ON RhsTipoExameMedico.CodTipoExame = RhsExamePerfilCargo.CodTipoExame) "
             "WHERE RhsPeriodicidadeExame.CodRegPeriodicidade = " +
                 sql::Number(pkCodRegPeriodicidade));
    Copy(*rs, "CodRegPeriodicidade", pkCodRegPeriodicidade);
    Copy(*rs, "CodRegExamePerfil", pkCodRegExamePerfil);
    Copy(*rs, "DescrTipoExame", pnDescrTipoExame);
    // IdadeMin comes from RhsPeriodicidadeExame.*, the only table here that supplies that column,
    // and lands in a double.
    Copy(*rs, "IdadeMin", pnIdadeMin);
    Copy(*rs, "Anos", pnAnos);
    Copy(*rs, "Meses", pnMeses);
    Copy(*rs, "Dias", pnDias);
    rs->Close();
  });
}

// Rewrites every non-key column of the rule named by pkCodRegPeriodicidade; the same value feeds
// both the column list and the WHERE, so the key cannot change, and User and SourceMachine are
// unused.
void classPeriodicidadeExame::AltPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodRegPeriodicidade,
                                                    std::int32_t& pkCodRegExamePerfil, double& pnIdadeMin,
                                                    std::int32_t& pnAnos, std::int32_t& pnMeses, std::int32_t& pnDias) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            sql::Update("RhsPeriodicidadeExame",
                        Columns(pkCodRegPeriodicidade, pkCodRegExamePerfil, pnIdadeMin, pnAnos, pnMeses, pnDias),
                        "WHERE CodRegPeriodicidade = " + sql::Number(pkCodRegPeriodicidade)));
  });
}

// Deletes the one rule with this key; no other table is touched.
void classPeriodicidadeExame::ExcPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodRegPeriodicidade) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsPeriodicidadeExame "
            "WHERE CodRegPeriodicidade = " +
                sql::Number(pkCodRegPeriodicidade));
  });
}

// As in the other Inc methods, the row's key comes from fProxCodigo through InsertTrapped, and the
// insert lambda writes under that key rather than pkCodRegPeriodicidade.
void classPeriodicidadeExame::IncPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                    std::string&, std::int32_t& pkCodRegPeriodicidade,
                                                    std::int32_t& pkCodRegExamePerfil, double& pnIdadeMin,
                                                    std::int32_t& pnAnos, std::int32_t& pnMeses, std::int32_t& pnDias) {
  InsertTrapped(
      ConnRH, DescErr, pkCodRegPeriodicidade, {"RhsPeriodicidadeExame", "CodRegPeriodicidade"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsPeriodicidadeExame",
                                    Columns(key, pkCodRegExamePerfil, pnIdadeMin, pnAnos, pnMeses, pnDias)));
      });
}

// The next key is based on MAX(CodRegPeriodicidade) over the whole table, not per exam profile.
std::optional<std::int32_t> classPeriodicidadeExame::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegPeriodicidade) AS MaxCod "
                 "FROM RhsPeriodicidadeExame");
}

const com::ClassDescription<classPeriodicidadeExame>& classPeriodicidadeExame::Description() {
  using C = classPeriodicidadeExame;
  // Registers the five public methods under Quorvel.classPeriodicidadeExame in the order Car, Bus,
  // Alt, Exc, Inc; CarPeriodicidadeExame's name list keeps pkCodTipoExame and the other filters in
  // the order the method declares them.
  static const com::ClassDescription<C> d{
      "Quorvel.classPeriodicidadeExame",
      {
          com::Method<&C::CarPeriodicidadeExame>(
              "CarPeriodicidadeExame",
              {"ConnRH", "DescErr", "vlArray", "pkCodRegPeriodicidade", "pkCodRegExamePerfil", "pkCodTipoExame",
               "pnDescrTipoExame", "pnIdadeMin", "pnAnos", "pnMeses", "pnDias"}),
          com::Method<&C::BusPeriodicidadeExame>("BusPeriodicidadeExame",
                                                 {"ConnRH", "DescErr", "pkCodRegPeriodicidade", "pkCodRegExamePerfil",
                                                  "pnDescrTipoExame", "pnIdadeMin", "pnAnos", "pnMeses", "pnDias"}),
          com::Method<&C::AltPeriodicidadeExame>("AltPeriodicidadeExame",
                                                 {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegPeriodicidade",
                                                  "pkCodRegExamePerfil", "pnIdadeMin", "pnAnos", "pnMeses", "pnDias"}),
          com::Method<&C::ExcPeriodicidadeExame>(
              "ExcPeriodicidadeExame", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegPeriodicidade"}),
          com::Method<&C::IncPeriodicidadeExame>("IncPeriodicidadeExame",
                                                 {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegPeriodicidade",
                                                  "pkCodRegExamePerfil", "pnIdadeMin", "pnAnos", "pnMeses", "pnDias"}),
      }};
  return d;
}

}  // namespace quorvel
