// SPDX-License-Identifier: MIT
#include "quorvel/health/classExameFuncionario.h"

#include <map>
#include <set>

#include "platform/automation/array.h"
#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// Must stay in step with where the {"NomeCompletoCa", "CodCa"} entry of kColumns lands in vlArray.
// NameUnits reads and overwrites only that column.
constexpr long kUnitColumn = 4;

// The units' full names on the second connection, by the code's text; a
// unit without a row or a name is "".
std::map<std::string, Variant> UnitNames(ado::Connection& conn, const std::set<std::string>& codes) {
  // Joins the codes with ", " into an IN list. The set is sorted as text and has no duplicates, so
  // {"7", "12"} gives "12, 7". The codes go in unquoted, already formatted by sql::Number.
  std::string in;
  for (const std::string& code : codes) in += (in.empty() ? "" : ", ") + code;
  std::map<std::string, Variant> names;
  // Every requested code starts out mapped to "". This keeps names.at in NameUnits from failing
  // for a code with no CadCa row or a Null name.
  for (const std::string& code : codes) names.emplace(code, Variant(""));
  // NameUnits returns before calling here when there are no data rows, so codes always has an item
  // and the IN list is never empty.
  RecordsetPtr rs = Open(conn, "SELECT CodCa, NomeCompletoCa FROM CadCa WHERE CodCa IN (" + in + ")");
  for (; !rs->EOF_(); rs->MoveNext()) {
    const Variant& name = rs->Fields("NomeCompletoCa").Value();
    // The key is rebuilt with sql::Number so it matches the text NameUnits' code lambda makes. A
    // later row with the same CodCa overwrites an earlier one.
    if (!name.is_null()) names[sql::Number(rs->Fields("CodCa").Value())] = name;
  }
  return names;
}

// The list's unit column holds each row's CodCa; it becomes the unit's name,
// from one look-up of the distinct codes (no CodCa looks up 0). A failing
// look-up leaves the captions and the first row, its columns before the unit.
void NameUnits(Variant& vlArray, ado::Connection& conn) {
  // Data rows run from 1 to ubound(2). The loops below never touch row 0.
  automation::VariantArray& rows = vlArray.as_array();
  const long last = rows.ubound(2);
  // With no data rows the second connection is never queried.
  if (last < 1) return;
  // A Null CodCa becomes "0". That row is then looked up as code 0 and keeps "" unless CadCa has a
  // named row 0.
  const auto code = [&rows](long row) {
    const Variant& v = rows.at(kUnitColumn, row);
    return v.is_null() ? std::string("0") : sql::Number(v);
  };
  std::set<std::string> codes;
  for (long row = 1; row <= last; ++row) codes.insert(code(row));
  std::map<std::string, Variant> names;
  // If the look-up throws, the list is cut to rows 0 and 1, and row 1's unit column and every
  // column after it are set to empty Variants. The exception is then rethrown so it still leaves
  // NameUnits.
  try {
    names = UnitNames(conn, codes);
  } catch (...) {
    rows.redim_preserve_last({0, 1});
    for (long column = kUnitColumn; column <= rows.ubound(1); ++column) rows.at(column, 1) = Variant();
    throw;
  }
  // code(row) is recomputed rather than stored. It yields the same text that was put into codes,
  // so at() always finds it.
  for (long row = 1; row <= last; ++row) rows.at(kUnitColumn, row) = names.at(code(row));
}

// The columns of RhsExameFuncionario in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodFuncionario, std::int32_t pkCodTipoExame,
                         const std::string& pnPeriodico, const std::string& pnDemissional, std::int32_t pnAnos,
                         std::int32_t pnMeses, std::int32_t pnDias) {
  using sql::kBlank;
  // Periodico and Demissional are quoted text. Anos, Meses and Dias are numbers with a kBlank
  // entry, and the key is marked sql::kInsertOnly.
  return {{"CodExameFuncionario", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodFuncionario", sql::Number(pkCodFuncionario), kBlank},
          {"CodTipoExame", sql::Number(pkCodTipoExame), kBlank},
          {"Periodico", sql::Quote(pnPeriodico)},
          {"Demissional", sql::Quote(pnDemissional)},
          {"Anos", sql::Number(pnAnos), kBlank},
          {"Meses", sql::Number(pnMeses), kBlank},
          {"Dias", sql::Number(pnDias), kBlank}};
}

}  // namespace

// Uses ConnRH for the list itself and the extra conn only for the unit names that NameUnits
// fetches after loading.
void classExameFuncionario::CarExameFuncionario(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                Variant& pkCodExameFuncionario, Variant& pkCodFuncionario,
                                                Variant& pkCodIndividual, Variant& pnNome, Variant& pkCodFilial,
                                                Variant& pkCodTipoExame, Variant& pnDescrTipoExame,
                                                Variant& pnPeriodico, Variant& pnDemissional, Variant& pnAnos,
                                                Variant& pnMeses, Variant& pnDias, ado::Connection& conn) {
  // Twelve list columns. The fifth pairs NomeCompletoCa with CodCa: the statement selects only
  // RhsDadosFuncionario.CodCa, and NameUnits later replaces each code with the name from conn.
  static constexpr Column kColumns[] = {{"CodExameFuncionario"},
                                        {"CodFuncionario"},
                                        {"Nome"},
                                        {"NomeFil"},
                                        {"NomeCompletoCa", "CodCa"},
                                        {"CodTipoExame"},
                                        {"DescrTipoExame"},
                                        {"Periodico"},
                                        {"Demissional"},
                                        {"Anos"},
                                        {"Meses"},
                                        {"Dias"}};
  Trapped(DescErr, [&] {
    // Anos, Meses and Dias are numeric columns matched with LIKE as text. Name, exam description
    // and Periodico are compared in upper case.
    sql::Filter where;
    where.Add(pkCodExameFuncionario, " CodExameFuncionario LIKE ", sql::Text);
    where.Add(pkCodFuncionario, " RhsDadosFuncionario.CodFuncionario  LIKE ", sql::Text);
    where.Add(pkCodIndividual, " RhsDadosFuncionario.CodIndividual LIKE ", sql::Text);
    where.Add(pnNome, "UPPER(Nome) LIKE ", sql::UpperText);
    where.Add(pkCodFilial, " RhsDadosFuncionario.CodFilial LIKE ", sql::Text);
    where.Add(pkCodTipoExame, " RhsTipoExameMedico.CodTipoExame LIKE ", sql::Text);
    where.Add(pnDescrTipoExame, "UPPER(DescrTipoExame) LIKE ", sql::UpperText);
    where.Add(pnPeriodico, "UPPER(Periodico) LIKE ", sql::UpperText);
    where.Add(pnDemissional, "Demissional LIKE ", sql::Text);
    where.Add(pnAnos, " Anos LIKE ", sql::Text);
    where.Add(pnMeses, " Meses LIKE ", sql::Text);
    where.Add(pnDias, " Dias LIKE ", sql::Text);
    // The text sql::JoinReadBy builds takes the place of the join keyword before
    // RhsDadosFuncionario, chosen from the four criteria that filter on employee or person
    // columns. The join to RhsDadosPessoais depends on pnNome alone, the only criterion on that
    // table.
    const std::string employee(sql::JoinReadBy({pkCodFuncionario, pkCodIndividual, pnNome, pkCodFilial}));
    const std::string person(sql::JoinReadBy({pnNome}));
    // Four nested joins: exam type, employee through employee, person through person, then branch.
    // RhsFilial stays a plain LEFT JOIN, so a missing branch gives a Null NomeFil.
    std::string statement =
        "SELECT RhsExameFuncionario.*, RhsTipoExameMedico.DescrTipoExame, "
        "RhsDadosPessoais.Nome, RhsDadosFuncionario.CodCa, "
        "RhsFilial.NomeFil "
        "FROM (((( RhsExameFuncionario "
        "LEFT JOIN RhsTipoExameMedico ON RhsTipoExameMedico.CodTipoExame = RhsExameFuncionario.CodTipoExame) " +
        employee + " RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsExameFuncionario.CodFuncionario) " +
        person +
        " RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual) "
        "LEFT JOIN RhsFilial ON RhsFilial.CodFilial = RhsDadosFuncionario.CodFilial) " +
        where.Clause() + " ORDER BY DescrTipoExame";
    // fAjustaSql must run before LoadList. NameUnits must run after it because it reads the CodCa
    // values LoadList put in vlArray.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
    // Runs inside the same Trapped lambda, so a look-up failure on conn leaves the trimmed list
    // described at NameUnits.
    NameUnits(vlArray, conn);
  });
}

// Copies one exam requirement into the reference parameters. CodIndividual and Nome come through
// the LEFT JOINs and are Null when the employee or person row is missing.
void classExameFuncionario::BusExameFuncionario(ado::Connection& ConnRH, std::string& DescErr,
                                                std::int32_t& pkCodExameFuncionario, std::int32_t& pkCodFuncionario,
                                                std::int32_t& pkCodIndividual, std::string& pnNome,
                                                std::int32_t& pkCodTipoExame, std::string& pnDescrTipoExame,
                                                std::string& pnPeriodico, std::string& pnDemissional,
                                                std::int32_t& pnAnos, std::int32_t& pnMeses, std::int32_t& pnDias) {
  Trapped(DescErr, [&] {
    // The key is formatted into the WHERE before Copy overwrites pkCodExameFuncionario with the
    // value read back.
    RecordsetPtr rs = Open(
        ConnRH,
        "SELECT RhsExameFuncionario.*, RhsTipoExameMedico.DescrTipoExame, "
        "RhsDadosPessoais.CodIndividual, RhsDadosPessoais.Nome "
        "FROM ((( RhsExameFuncionario "
        "LEFT JOIN RhsTipoExameMedico ON RhsTipoExameMedico.CodTipoExame = RhsExameFuncionario.CodTipoExame) "
        "LEFT JOIN RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsExameFuncionario.CodFuncionario) "
        "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual) "
        "WHERE RhsExameFuncionario.CodExameFuncionario = " +
            sql::Number(pkCodExameFuncionario));
    Copy(*rs, "CodExameFuncionario", pkCodExameFuncionario);
    Copy(*rs, "CodFuncionario", pkCodFuncionario);
    Copy(*rs, "CodIndividual", pkCodIndividual);
    Copy(*rs, "Nome", pnNome);
    Copy(*rs, "CodTipoExame", pkCodTipoExame);
    Copy(*rs, "DescrTipoExame", pnDescrTipoExame);
    Copy(*rs, "Periodico", pnPeriodico);
    Copy(*rs, "Demissional", pnDemissional);
    Copy(*rs, "Anos", pnAnos);
    Copy(*rs, "Meses", pnMeses);
    Copy(*rs, "Dias", pnDias);
    rs->Close();
  });
}

// Writes the row's columns with sql::Update, selected by CodExameFuncionario. The key entry is
// marked sql::kInsertOnly.
void classExameFuncionario::AltExameFuncionario(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                std::string&, std::int32_t& pkCodExameFuncionario,
                                                std::int32_t& pkCodFuncionario, std::int32_t& pkCodTipoExame,
                                                std::string& pnPeriodico, std::string& pnDemissional,
                                                std::int32_t& pnAnos, std::int32_t& pnMeses, std::int32_t& pnDias) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsExameFuncionario",
                                Columns(pkCodExameFuncionario, pkCodFuncionario, pkCodTipoExame, pnPeriodico,
                                        pnDemissional, pnAnos, pnMeses, pnDias),
                                "WHERE CodExameFuncionario = " + sql::Number(pkCodExameFuncionario)));
  });
}

// Deletes one row by key; User and SourceMachine are not read.
void classExameFuncionario::ExcExameFuncionario(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                std::string&, std::int32_t& pkCodExameFuncionario) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsExameFuncionario "
            "WHERE CodExameFuncionario = " +
                sql::Number(pkCodExameFuncionario));
  });
}

// The key from fProxCodigo reaches the insert lambda as key. pkCodExameFuncionario is passed to
// InsertTrapped by reference.
void classExameFuncionario::IncExameFuncionario(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                std::string&, std::int32_t& pkCodExameFuncionario,
                                                std::int32_t& pkCodFuncionario, std::int32_t& pkCodTipoExame,
                                                std::string& pnPeriodico, std::string& pnDemissional,
                                                std::int32_t& pnAnos, std::int32_t& pnMeses, std::int32_t& pnDias) {
  InsertTrapped(
      ConnRH, DescErr, pkCodExameFuncionario, {"RhsExameFuncionario", "CodExameFuncionario"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsExameFuncionario", Columns(key, pkCodFuncionario, pkCodTipoExame, pnPeriodico,
                                                                   pnDemissional, pnAnos, pnMeses, pnDias)));
      });
}

// The MAX over CodExameFuncionario, handed to NextKey.
std::optional<std::int32_t> classExameFuncionario::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodExameFuncionario) AS MaxCod "
                 "FROM RhsExameFuncionario");
}

// CarExameFuncionario's list ends with "conn", the second connection. Each list follows its
// method's parameter order.
const com::ClassDescription<classExameFuncionario>& classExameFuncionario::Description() {
  using C = classExameFuncionario;
  static const com::ClassDescription<C> d{
      "Quorvel.classExameFuncionario",
      {
          com::Method<&C::CarExameFuncionario>(
              "CarExameFuncionario", {"ConnRH", "DescErr", "vlArray", "pkCodExameFuncionario", "pkCodFuncionario",
                                      "pkCodIndividual", "pnNome", "pkCodFilial", "pkCodTipoExame", "pnDescrTipoExame",
                                      "pnPeriodico", "pnDemissional", "pnAnos", "pnMeses", "pnDias", "conn"}),
          com::Method<&C::BusExameFuncionario>(
              "BusExameFuncionario",
              {"ConnRH", "DescErr", "pkCodExameFuncionario", "pkCodFuncionario", "pkCodIndividual", "pnNome",
               "pkCodTipoExame", "pnDescrTipoExame", "pnPeriodico", "pnDemissional", "pnAnos", "pnMeses", "pnDias"}),
          com::Method<&C::AltExameFuncionario>(
              "AltExameFuncionario",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodExameFuncionario", "pkCodFuncionario",
               "pkCodTipoExame", "pnPeriodico", "pnDemissional", "pnAnos", "pnMeses", "pnDias"}),
          com::Method<&C::ExcExameFuncionario>("ExcExameFuncionario",
                                               {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodExameFuncionario"}),
          com::Method<&C::IncExameFuncionario>(
              "IncExameFuncionario",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodExameFuncionario", "pkCodFuncionario",
               "pkCodTipoExame", "pnPeriodico", "pnDemissional", "pnAnos", "pnMeses", "pnDias"}),
      }};
  return d;
}

}  // namespace quorvel
