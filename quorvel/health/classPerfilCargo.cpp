// SPDX-License-Identifier: MIT
#include "quorvel/health/classPerfilCargo.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsPerfilCargo in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodFilial, std::int32_t pkCodCargo, const Variant& pnIdadeMin,
                         const Variant& pnIdadeMax, const std::string& pnSexo, std::int32_t pnCodGrauInstrMin,
                         std::uint8_t pnExperMinAnos, std::uint8_t pnExperMinMeses) {
  using sql::kBlank;
  // The key column is flagged kInsertOnly and the rest are not, so AltPerfilCargo and
  // IncPerfilCargo share this one list; Sexo is quoted as text and the two ages go through
  // OptionalNumber, and these three are the only columns not built with Number.
  return {{"CodRegPerfilCargo", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodFilial", sql::Number(pkCodFilial), kBlank},
          {"CodCargo", sql::Number(pkCodCargo), kBlank},
          {"IdadeMin", sql::OptionalNumber(pnIdadeMin), kBlank},
          {"IdadeMax", sql::OptionalNumber(pnIdadeMax), kBlank},
          {"Sexo", sql::Quote(pnSexo)},
          {"CodGrauInstrMin", sql::Number(pnCodGrauInstrMin), kBlank},
          {"ExperMinAnos", sql::Number(pnExperMinAnos), kBlank},
          {"ExperMinMeses", sql::Number(pnExperMinMeses), kBlank}};
}

}  // namespace

// Builds a filtered, sorted list of profiles into vlArray, giving each row's key with the branch
// and position names rather than their codes.
void classPerfilCargo::CarPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                      Variant& pkCodRegPerfilCargo, Variant& pnNomeFil, Variant& pnNomeCargo) {
  // kColumns names the three SELECT columns below, in the order they are selected.
  static constexpr Column kColumns[] = {{"CodRegPerfilCargo"}, {"NomeFil"}, {"NomeCargo"}};
  Trapped(DescErr, [&] {
    // Each filter carries its own SQL fragment: the key is matched with LIKE as text, and the two
    // names put UPPER on the column and UpperText on the value.
    sql::Filter where;
    where.Add(pkCodRegPerfilCargo, " CodRegPerfilCargo LIKE ", sql::Text);
    where.Add(pnNomeFil, "UPPER(NomeFil)LIKE ", sql::UpperText);
    where.Add(pnNomeCargo, "UPPER(NomeCargo) LIKE ", sql::UpperText);
    // The FROM clause opens one parenthesis per join, so a new join needs a new opening
    // parenthesis at the front as well as its closing one after the ON; whatever Clause() returns
    // sits between the joins and the ORDER BY.
    std::string statement =
        "SELECT RhsPerfilCargo.CodRegPerfilCargo, RhsFilial.NomeFil, "
        "RhsCargo.NomeCargo "
        "FROM (( RhsPerfilCargo "
        "LEFT JOIN RhsFilial ON RhsFilial.CodFilial = RhsPerfilCargo.CodFilial) "
        "LEFT JOIN RhsCargo ON RhsCargo.CodCargo = RhsPerfilCargo.CodCargo) " +
        where.Clause() + " ORDER BY RhsFilial.NomeFil, RhsCargo.NomeCargo";
    // fAjustaSql gets the finished statement, by reference, before LoadList runs it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Fills every output from the single profile row with the given key, following LEFT JOINs to
// CadGeral, RhsCargo and RhsGrauInstrucao for their names.
void classPerfilCargo::BusPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegPerfilCargo,
                                      std::int32_t& pkCodFilial, std::string& pnNomeFil, std::int32_t& pkCodCargo,
                                      std::string& pnNomeCargo, Variant& pnIdadeMin, Variant& pnIdadeMax,
                                      std::string& pnSexo, std::int32_t& pkCodGrauInstrMin,
                                      std::string& pnGrauInstrucao, std::uint8_t& pnExperMinAnos,
                                      std::uint8_t& pnExperMinMeses) {
  Trapped(DescErr, [&] {
    // The branch name here is CG.Nome from CadGeral, joined on CodGeral, while CarPerfilCargo
    // takes NomeFil from RhsFilial; both joins match on RhsPerfilCargo.CodFilial.
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsPerfilCargo.*, CG.Nome, RhsCargo.NomeCargo, "
                           "RhsGrauInstrucao.GrauInstrucao "
                           "FROM ((( RhsPerfilCargo "
                           "LEFT JOIN CadGeral CG ON CG.CodGeral = RhsPerfilCargo.CodFilial) "
                           "LEFT JOIN RhsCargo ON RhsCargo.CodCargo = RhsPerfilCargo.CodCargo) "
                           "LEFT JOIN RhsGrauInstrucao ON "
                           "RhsGrauInstrucao.CodGrauInstrucao = RhsPerfilCargo.CodGrauInstrMin) "
                           "WHERE CodRegPerfilCargo = " +
                               sql::Number(pkCodRegPerfilCargo));
    // Copy is called once per output with the column name as the recordset gives it, so the joined
    // names are read unqualified, as Nome, NomeCargo and GrauInstrucao.
    Copy(*rs, "CodRegPerfilCargo", pkCodRegPerfilCargo);
    Copy(*rs, "CodFilial", pkCodFilial);
    Copy(*rs, "Nome", pnNomeFil);
    Copy(*rs, "CodCargo", pkCodCargo);
    Copy(*rs, "NomeCargo", pnNomeCargo);
    Copy(*rs, "IdadeMin", pnIdadeMin);
    Copy(*rs, "IdadeMax", pnIdadeMax);
    Copy(*rs, "Sexo", pnSexo);
    Copy(*rs, "CodGrauInstrMin", pkCodGrauInstrMin);
    Copy(*rs, "GrauInstrucao", pnGrauInstrucao);
    Copy(*rs, "ExperMinAnos", pnExperMinAnos);
    Copy(*rs, "ExperMinMeses", pnExperMinMeses);
    rs->Close();
  });
}

// Deletes only the RhsPerfilCargo row; nothing here touches exam rows that name this profile, and
// User and SourceMachine go unused.
void classPerfilCargo::ExcPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                      std::int32_t& pkCodRegPerfilCargo) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsPerfilCargo "
            "WHERE CodRegPerfilCargo = " +
                sql::Number(pkCodRegPerfilCargo));
  });
}

void classPerfilCargo::AltPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                      std::int32_t& pkCodRegPerfilCargo, std::int32_t& pkCodFilial,
                                      std::int32_t& pkCodCargo, Variant& pnIdadeMin, Variant& pnIdadeMax,
                                      std::string& pnSexo, std::int32_t& pnCodGrauInstrMin,
                                      std::uint8_t& pnExperMinAnos, std::uint8_t& pnExperMinMeses) {
  Trapped(DescErr, [&] {
    // The WHERE picks the row by pkCodRegPerfilCargo, and the same key is handed to Columns as its
    // kInsertOnly column, so the key itself cannot change here.
    Execute(ConnRH, sql::Update("RhsPerfilCargo",
                                Columns(pkCodRegPerfilCargo, pkCodFilial, pkCodCargo, pnIdadeMin, pnIdadeMax, pnSexo,
                                        pnCodGrauInstrMin, pnExperMinAnos, pnExperMinMeses),
                                "WHERE CodRegPerfilCargo = " + sql::Number(pkCodRegPerfilCargo)));
  });
}

// The key for the new row comes from fProxCodigo inside InsertTrapped, not from
// pkCodRegPerfilCargo, which goes to InsertTrapped along with the table and key-column names.
void classPerfilCargo::IncPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                      std::int32_t& pkCodRegPerfilCargo, std::int32_t& pkCodFilial,
                                      std::int32_t& pkCodCargo, Variant& pnIdadeMin, Variant& pnIdadeMax,
                                      std::string& pnSexo, std::int32_t& pnCodGrauInstrMin,
                                      std::uint8_t& pnExperMinAnos, std::uint8_t& pnExperMinMeses) {
  InsertTrapped(
      ConnRH, DescErr, pkCodRegPerfilCargo, {"RhsPerfilCargo", "CodRegPerfilCargo"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        // Builds the INSERT under the key passed to the lambda, with every other value taken from
        // the caller's arguments.
        Execute(ConnRH,
                sql::Insert("RhsPerfilCargo", Columns(key, pkCodFilial, pkCodCargo, pnIdadeMin, pnIdadeMax, pnSexo,
                                                      pnCodGrauInstrMin, pnExperMinAnos, pnExperMinMeses)));
      });
}

// Hands NextKey a query for the current largest CodRegPerfilCargo, aliased MaxCod; the optional
// result goes straight back to the key lambda in IncPerfilCargo.
std::optional<std::int32_t> classPerfilCargo::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegPerfilCargo) AS MaxCod "
                 "FROM RhsPerfilCargo");
}

const com::ClassDescription<classPerfilCargo>& classPerfilCargo::Description() {
  using C = classPerfilCargo;
  // A function-local static, so the description is built once on the first call and the same
  // object is returned afterwards; it registers the five public methods under
  // Quorvel.classPerfilCargo, each with its parameter names in declaration order, so keep a list
  // in step when a method's parameters change.
  static const com::ClassDescription<C> d{
      "Quorvel.classPerfilCargo",
      {
          com::Method<&C::CarPerfilCargo>(
              "CarPerfilCargo", {"ConnRH", "DescErr", "vlArray", "pkCodRegPerfilCargo", "pnNomeFil", "pnNomeCargo"}),
          com::Method<&C::BusPerfilCargo>(
              "BusPerfilCargo", {"ConnRH", "DescErr", "pkCodRegPerfilCargo", "pkCodFilial", "pnNomeFil", "pkCodCargo",
                                 "pnNomeCargo", "pnIdadeMin", "pnIdadeMax", "pnSexo", "pkCodGrauInstrMin",
                                 "pnGrauInstrucao", "pnExperMinAnos", "pnExperMinMeses"}),
          com::Method<&C::ExcPerfilCargo>("ExcPerfilCargo",
                                          {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegPerfilCargo"}),
          com::Method<&C::AltPerfilCargo>(
              "AltPerfilCargo",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegPerfilCargo", "pkCodFilial", "pkCodCargo",
               "pnIdadeMin", "pnIdadeMax", "pnSexo", "pnCodGrauInstrMin", "pnExperMinAnos", "pnExperMinMeses"}),
          com::Method<&C::IncPerfilCargo>(
              "IncPerfilCargo",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegPerfilCargo", "pkCodFilial", "pkCodCargo",
               "pnIdadeMin", "pnIdadeMax", "pnSexo", "pnCodGrauInstrMin", "pnExperMinAnos", "pnExperMinMeses"}),
      }};
  return d;
}

}  // namespace quorvel
