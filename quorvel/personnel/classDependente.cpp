// SPDX-License-Identifier: MIT
#include "quorvel/personnel/classDependente.h"

#include <cmath>

#include "platform/automation/clock.h"
#include "platform/automation/convert.h"
#include "platform/automation/date.h"
#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Date;

namespace {

// Average year length with a leap day every fourth year; Years divides a day difference by it and
// floors. Example: 3652 days gives 3652 / 365.25 = 9.998, so 9. 3653 days gives 10.001, so 10. Ten
// calendar years hold either of these counts, depending on how many leap days fall inside.
constexpr double kDaysPerYear = 365.25;

// Whole years from birth to then, rounded down.
double Years(double birth, double then) { return std::floor((then - birth) / kDaysPerYear); }

// "(Idade)": the age today, Null without a birth date.
Variant Idade(Record& record) {
  // Idade is the computed "(Idade)" column in CarDependente's kColumns; it is called with each
  // record read there.
  const Variant& birth = record.Field("DataNascDep");
  // A Null birth date returns Null before CDate is reached, so a dependant with no date yields an
  // empty age rather than a conversion attempt.
  if (birth.is_null()) return Variant(automation::Null);
  // Measured from today, not from a caller's base date; fCalcIdadeDep is the path that takes
  // plDataBase. The floored double is wrapped in a Variant.
  return Variant(Years(automation::CDate(birth).value, automation::Today().value));
}

// The columns of RhsDependente in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodFuncionario, const std::string& pnNomeDep,
                         std::int32_t pkCodGrauParentesco, const std::string& pnSexoDep, const std::string& pnNrCPFDep,
                         Date pnDataNascDep, const Variant& pkCodNaturalidadeDep, const Variant& pkCodNacionalidadeDep,
                         const std::string& pnNomeCartorio, const std::string& pnNrRegistro,
                         const std::string& pnNrLivro, const std::string& pnNrFolha,
                         const Variant& pkCodGrauInstrucaoDep, const std::string& pnDepIRRF,
                         const std::string& pnDepSalFamilia, const std::string& pnDepAssitMedica,
                         const std::string& pnDepPensaoAliment) {
  using sql::kBlank;
  // AltDependente and IncDependente both build their statements from this one list, so a column
  // added here reaches both sql::Update and sql::Insert. Only CodDep carries sql::kInsertOnly. The
  // Variant codes go through sql::OptionalNumber, the int32 codes through sql::Number, and the
  // texts through sql::Quote.
  return {{"CodDep", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodFuncionario", sql::Number(pkCodFuncionario), kBlank},
          {"NomeDep", sql::Quote(pnNomeDep)},
          {"CodGrauParentesco", sql::Number(pkCodGrauParentesco), kBlank},
          {"SexoDep", sql::Quote(pnSexoDep)},
          {"NrCPFDep", sql::Quote(pnNrCPFDep)},
          {"DataNascDep", sql::Date(pnDataNascDep)},
          {"CodNaturalidadeDep", sql::OptionalNumber(pkCodNaturalidadeDep), kBlank},
          {"CodNacionalidadeDep", sql::OptionalNumber(pkCodNacionalidadeDep), kBlank},
          {"NomeCartorio", sql::Quote(pnNomeCartorio)},
          {"NrRegistro", sql::Quote(pnNrRegistro)},
          {"NrLivro", sql::Quote(pnNrLivro)},
          {"NrFolha", sql::Quote(pnNrFolha)},
          {"CodGrauInstrucaoDep", sql::OptionalNumber(pkCodGrauInstrucaoDep), kBlank},
          {"DepIRRF", sql::Quote(pnDepIRRF)},
          {"DepSalFamilia", sql::Quote(pnDepSalFamilia)},
          {"DepAssistMedica", sql::Quote(pnDepAssitMedica)},
          {"DepPensaoAliment", sql::Quote(pnDepPensaoAliment)}};
}

// The two counts: statement, then the one field as a 32-bit integer. No trap.
std::int32_t Count(ado::Connection& ConnRH, std::string statement, const Variant& pkCodFuncionario,
                   std::string_view field) {
  // With a Null pkCodFuncionario, the count covers every employee's dependants. Both callers'
  // statements end in a space, which keeps this appended "AND" from gluing onto the closing
  // parenthesis.
  if (!pkCodFuncionario.is_null()) statement += "AND CodFuncionario = " + sql::Number(pkCodFuncionario);
  // No Trapped here: a failure in Open, Copy or Close throws out of Count. The caller's assignment
  // is then skipped, which is why the header says the result is left as it was.
  RecordsetPtr rs = Open(ConnRH, statement);
  std::int32_t total = 0;
  // COUNT is read into a 32-bit integer through the field alias the caller names, so the alias in
  // the statement and the field argument must match.
  Copy(*rs, field, total);
  // The recordset is closed before returning, so the two count methods leave no recordset open
  // after a successful call.
  rs->Close();
  return total;
}

}  // namespace

// The User and SourceMachine parameters are unnamed and unused in this body.
void classDependente::AltStatusSalFamilia(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                          Variant& pkCodFuncionario, std::string& plValorAnterior,
                                          std::string& plNovoValor, Date& plDataConsiderada,
                                          std::int32_t& plIdadeConsiderada) {
  // Runs inside Trapped, unlike fCalcIdadeDep and the two counts, so a failure goes through
  // Trapped with DescErr instead of propagating to the caller.
  Trapped(DescErr, [&] {
    // The limit is computed here: a date text minus a number of days is
    // arithmetic no database does on the literal. Birth dates are whole days,
    // so "before the limit" is "before its day rounded up".
    const double limit =
        std::ceil(std::floor(plDataConsiderada.value) - static_cast<double>(plIdadeConsiderada) * kDaysPerYear);
    // Only rows whose DepSalFamilia still equals plValorAnterior are touched. When the new value
    // differs from the old, a second identical call finds none of the same rows.
    std::string statement =
        "UPDATE RhsDependente SET "
        "DepSalFamilia = " +
        sql::Quote(plNovoValor) +
        " "
        "WHERE DepSalFamilia = " +
        sql::Quote(plValorAnterior) +
        " AND "
        "DataNascDep < " +
        sql::Date(Variant(automation::ToDate(limit)));
    // The leading space is needed here because the base statement ends on the date literal with no
    // trailing space.
    if (!pkCodFuncionario.is_null()) statement += " AND CodFuncionario = " + sql::Number(pkCodFuncionario);
    Execute(ConnRH, statement);
  });
}

// DescErr is unnamed and unused: nothing is trapped, so Open or Copy failures reach the caller,
// and result is assigned only on the last line.
void classDependente::fCalcIdadeDep(ado::Connection& ConnRH, std::string&, std::int32_t& pkCodDep, Date& plDataBase,
                                    std::int16_t& result) {
  RecordsetPtr rs = Open(ConnRH,
                         "SELECT DataNascDep "
                         "FROM RhsDependente "
                         "WHERE CodDep = " +
                             sql::Number(pkCodDep));
  // A default Date is overwritten by Copy from the DataNascDep field of the selected row.
  Date birth;
  Copy(*rs, "DataNascDep", birth);
  // Same formula as Idade, but measured to plDataBase. Example: a birth on day 40000 and a base
  // date on day 43653 give 3653 / 365.25 = 10.001, so 10. The whole number is converted to the
  // int16 result through CInt.
  result = automation::CInt(Variant(Years(birth.value, plDataBase.value)));
}

void classDependente::ExcDependente(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                    std::int32_t& pkCodDep) {
  // The User and SourceMachine parameters are unnamed and unused. Only the RhsDependente row with
  // this CodDep is deleted; no other table is touched in this body.
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsDependente "
            "WHERE CodDep = " +
                sql::Number(pkCodDep));
  });
}

void classDependente::AltDependente(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                    std::int32_t& pkCodDep, std::int32_t& pkCodFuncionario, std::string& pnNomeDep,
                                    std::int32_t& pkCodGrauParentesco, std::string& pnSexoDep, std::string& pnNrCPFDep,
                                    Date& pnDataNascDep, Variant& pkCodNaturalidadeDep, Variant& pkCodNacionalidadeDep,
                                    std::string& pnNomeCartorio, std::string& pnNrRegistro, std::string& pnNrLivro,
                                    std::string& pnNrFolha, Variant& pkCodGrauInstrucaoDep, std::string& pnDepIRRF,
                                    std::string& pnDepSalFamilia, std::string& pnDepAssitMedica,
                                    std::string& pnDepPensaoAliment) {
  Trapped(DescErr, [&] {
    // Reuses Columns with pkCodDep as the key value. The row is selected by the WHERE on the same
    // pkCodDep.
    Execute(ConnRH, sql::Update("RhsDependente",
                                Columns(pkCodDep, pkCodFuncionario, pnNomeDep, pkCodGrauParentesco, pnSexoDep,
                                        pnNrCPFDep, pnDataNascDep, pkCodNaturalidadeDep, pkCodNacionalidadeDep,
                                        pnNomeCartorio, pnNrRegistro, pnNrLivro, pnNrFolha, pkCodGrauInstrucaoDep,
                                        pnDepIRRF, pnDepSalFamilia, pnDepAssitMedica, pnDepPensaoAliment),
                                "WHERE CodDep = " + sql::Number(pkCodDep)));
  });
}

void classDependente::fQuantDepIRRF(ado::Connection& ConnRH, std::string&, Variant& pkCodFuncionario,
                                    std::int32_t& result) {
  // result changes only if Count returns normally. 'S' and 'E' both count, and the test is
  // case-sensitive, unlike CarDependente's UPPER comparison on DepIRRF.
  result = Count(ConnRH,
                 "SELECT COUNT(CodDep) AS TotalDepIRRF "
                 "FROM RhsDependente "
                 "WHERE (DepIRRF = 'S' OR DepIRRF = 'E') ",
                 pkCodFuncionario, "TotalDepIRRF");
}

void classDependente::fQuantDepSalFamilia(ado::Connection& ConnRH, std::string&, Variant& pkCodFuncionario,
                                          std::int32_t& result) {
  // Reads the same column and values that AltStatusSalFamilia rewrites, so its count changes after
  // that method moves rows between values.
  result = Count(ConnRH,
                 "SELECT COUNT(CodDep) AS TotalDepSalFamilia "
                 "FROM RhsDependente "
                 "WHERE (DepSalFamilia = 'S' OR DepSalFamilia = 'E') ",
                 pkCodFuncionario, "TotalDepSalFamilia");
}

void classDependente::IncDependente(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                    std::int32_t& pkCodDep, std::int32_t& pkCodFuncionario, std::string& pnNomeDep,
                                    std::int32_t& pkCodGrauParentesco, std::string& pnSexoDep, std::string& pnNrCPFDep,
                                    Date& pnDataNascDep, Variant& pkCodNaturalidadeDep, Variant& pkCodNacionalidadeDep,
                                    std::string& pnNomeCartorio, std::string& pnNrRegistro, std::string& pnNrLivro,
                                    std::string& pnNrFolha, Variant& pkCodGrauInstrucaoDep, std::string& pnDepIRRF,
                                    std::string& pnDepSalFamilia, std::string& pnDepAssitMedica,
                                    std::string& pnDepPensaoAliment) {
  // The key source is a lambda, so fProxCodigo runs inside InsertTrapped rather than before it.
  // pkCodDep is handed over by reference, along with the table and key column names.
  InsertTrapped(
      ConnRH, DescErr, pkCodDep, {"RhsDependente", "CodDep"}, [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        // The key passed into this lambda, not pkCodDep, is what Columns writes into CodDep.
        Execute(ConnRH, sql::Insert("RhsDependente",
                                    Columns(key, pkCodFuncionario, pnNomeDep, pkCodGrauParentesco, pnSexoDep,
                                            pnNrCPFDep, pnDataNascDep, pkCodNaturalidadeDep, pkCodNacionalidadeDep,
                                            pnNomeCartorio, pnNrRegistro, pnNrLivro, pnNrFolha, pkCodGrauInstrucaoDep,
                                            pnDepIRRF, pnDepSalFamilia, pnDepAssitMedica, pnDepPensaoAliment)));
      });
}

void classDependente::CarDependente(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                    Variant& pkCodFuncionario, Variant& pkCodGrauParentesco, Variant& pnSexoDep,
                                    Variant& pkCodGrauInstrucaoDep, Variant& pnDepIRRF, Variant& pnDepSalFamilia,
                                    Variant& pnDepAssistMedica, Variant& pnDepPensaoAliment) {
  // Each entry names one column LoadList places in vlArray, in this order. The NomeCidade entry
  // also names Cidade, the column this SELECT actually returns from CadEndCidades. "(Idade)" has
  // no table column and is filled per record by Idade.
  static constexpr Column kColumns[] = {{"CodDep"},
                                        {"CodFuncionario"},
                                        {"NomeDep"},
                                        {"CodGrauParentesco"},
                                        {"DescrGrauParentesco"},
                                        {"SexoDep"},
                                        {"NrCPFDep"},
                                        {"DataNascDep"},
                                        {"CodNaturalidadeDep"},
                                        {"NomeCidade", "Cidade"},
                                        {"CodNacionalidadeDep"},
                                        {"Nacionalidade"},
                                        {"NomeCartorio"},
                                        {"NrRegistro"},
                                        {"NrLivro"},
                                        {"NrFolha"},
                                        {"CodGrauInstrucaoDep"},
                                        {"GrauInstrucao"},
                                        {"DepIRRF"},
                                        {"DepSalFamilia"},
                                        {"DepAssistMedica"},
                                        {"DepPensaoAliment"},
                                        {"(Idade)", {}, &Idade}};
  Trapped(DescErr, [&] {
    // The two code filters that also exist in a joined table are qualified with RhsDependente;
    // CodGrauParentesco appears in both RhsDependente and RhsTipoGrauParentesco. SexoDep and
    // DepIRRF are compared uppercased on both sides, while the other three text flags must match
    // exactly.
    sql::Filter where;
    where.Add(pkCodFuncionario, "RhsDependente.CodFuncionario = ", sql::Number);
    where.Add(pkCodGrauParentesco, "RhsDependente.CodGrauParentesco = ", sql::Number);
    where.Add(pnSexoDep, "UPPER(SexoDep) = ", sql::UpperText);
    where.Add(pkCodGrauInstrucaoDep, "CodGrauInstrucaoDep = ", sql::Number);
    where.Add(pnDepIRRF, "UPPER(DepIRRF) = ", sql::UpperText);
    where.Add(pnDepSalFamilia, "DepSalFamilia = ", sql::Text);
    where.Add(pnDepAssistMedica, "DepAssistMedica = ", sql::Text);
    where.Add(pnDepPensaoAliment, "DepPensaoAliment = ", sql::Text);
    // Each LEFT JOIN closes its own parenthesis: four opening brackets after FROM for four joins,
    // so adding a join needs one more "(". LEFT JOIN keeps dependants that lack a city,
    // nationality or grade, with Null descriptions.
    std::string statement =
        "SELECT RhsDependente.*, RhsTipoGrauParentesco.DescrGrauParentesco, "
        "RhsCidade.Cidade, RhsNacionalidade.Nacionalidade, "
        "RhsGrauInstrucao.GrauInstrucao "
        "FROM ((((RhsDependente "
        "LEFT JOIN RhsTipoGrauParentesco ON RhsTipoGrauParentesco.CodGrauParentesco = "
        "RhsDependente.CodGrauParentesco) "
        "LEFT JOIN CadEndCidades RhsCidade ON RhsCidade.CodCidade = RhsDependente.CodNaturalidadeDep) "
        "LEFT JOIN RhsNacionalidade ON RhsNacionalidade.CodNacionalidade = RhsDependente.CodNacionalidadeDep) "
        "LEFT JOIN RhsGrauInstrucao ON RhsGrauInstrucao.CodGrauInstrucao = RhsDependente.CodGrauInstrucaoDep) " +
        where.Clause() + " " + "ORDER BY NomeDep";
    // The statement is passed by reference to fAjustaSql along with the connection, so any
    // rewriting it does is in place before LoadList runs the text.
    fAjustaSql(ConnRH, statement);
    // Runs inside the same Trapped as the filter and SQL building, so a bad criterion or a failed
    // load is reported through DescErr.
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

void classDependente::BusDependente(
    ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodDep, std::string& pnNome, Date& pnDataNasc,
    std::int32_t& pkCodFuncionario, std::string& pnNomeDep, std::int32_t& pkCodGrauParentesco,
    std::string& pnDescrGrauParentesco, std::string& pnSexoDep, std::string& pnNrCPFDep, Date& pnDataNascDep,
    Variant& pkCodNaturalidadeDep, Variant& pnDescrNaturalidadeDep, Variant& pkCodNacionalidadeDep,
    Variant& pnDescrNacionalidadeDep, std::string& pnNomeCartorio, std::string& pnNrRegistro, std::string& pnNrLivro,
    std::string& pnNrFolha, Variant& pkCodGrauInstrucaoDep, Variant& pnDescrGrauInstrucaoDep, std::string& pnDepIRRF,
    std::string& pnDepSalFamilia, std::string& pnDepAssistMedica, std::string& pnDepPensaoAliment) {
  Trapped(DescErr, [&] {
    // Six joins, hence six opening brackets. RhsDadosPessoais is joined through
    // RhsDadosFuncionario.CodIndividual, so it must come after that join. This query reads
    // NomeCidade from RhsCidade, a different source from CarDependente's CadEndCidades.Cidade.
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsDependente.*, RhsTipoGrauParentesco.DescrGrauParentesco, "
             "RhsCidade.NomeCidade, RhsNacionalidade.Nacionalidade, RhsGrauInstrucao.GrauInstrucao, "
             "RhsDadosPessoais.Nome, RhsDadosPessoais.DataNasc "
             "FROM (((((( RhsDependente "
             "LEFT JOIN RhsTipoGrauParentesco ON RhsTipoGrauParentesco.CodGrauParentesco = "
             "RhsDependente.CodGrauParentesco) "
             "LEFT JOIN RhsCidade ON RhsCidade.CodCidade = RhsDependente.CodNaturalidadeDep) "
             "LEFT JOIN RhsNacionalidade ON RhsNacionalidade.CodNacionalidade = RhsDependente.CodNacionalidadeDep) "
             "LEFT JOIN RhsGrauInstrucao ON RhsGrauInstrucao.CodGrauInstrucao = RhsDependente.CodGrauInstrucaoDep) "
             "LEFT JOIN RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsDependente.CodFuncionario) "
             "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual) "
             "WHERE RhsDependente.CodDep = " +
                 sql::Number(pkCodDep));
    // Nome and DataNasc come from RhsDadosPessoais, so pnNome and pnDataNasc are the employee's,
    // not the dependant's; pnNomeDep and pnDataNascDep hold the dependant's own.
    Copy(*rs, "Nome", pnNome);
    Copy(*rs, "DataNasc", pnDataNasc);
    Copy(*rs, "CodFuncionario", pkCodFuncionario);
    Copy(*rs, "NomeDep", pnNomeDep);
    Copy(*rs, "CodGrauParentesco", pkCodGrauParentesco);
    Copy(*rs, "DescrGrauParentesco", pnDescrGrauParentesco);
    Copy(*rs, "SexoDep", pnSexoDep);
    Copy(*rs, "NrCPFDep", pnNrCPFDep);
    Copy(*rs, "DataNascDep", pnDataNascDep);
    // The fields a LEFT JOIN or a nullable code can leave empty are copied into Variant outputs,
    // so Null survives. The plain texts go into std::string.
    Copy(*rs, "CodNaturalidadeDep", pkCodNaturalidadeDep);
    Copy(*rs, "NomeCidade", pnDescrNaturalidadeDep);
    Copy(*rs, "CodNacionalidadeDep", pkCodNacionalidadeDep);
    Copy(*rs, "Nacionalidade", pnDescrNacionalidadeDep);
    Copy(*rs, "NomeCartorio", pnNomeCartorio);
    Copy(*rs, "NrRegistro", pnNrRegistro);
    Copy(*rs, "NrLivro", pnNrLivro);
    Copy(*rs, "NrFolha", pnNrFolha);
    Copy(*rs, "CodGrauInstrucaoDep", pkCodGrauInstrucaoDep);
    Copy(*rs, "GrauInstrucao", pnDescrGrauInstrucaoDep);
    Copy(*rs, "DepIRRF", pnDepIRRF);
    Copy(*rs, "DepSalFamilia", pnDepSalFamilia);
    Copy(*rs, "DepAssistMedica", pnDepAssistMedica);
    Copy(*rs, "DepPensaoAliment", pnDepPensaoAliment);
    // Closing happens inside the trapped block; if any Copy throws first, this line is skipped.
    rs->Close();
  });
}

std::optional<std::int32_t> classDependente::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  // Returns whatever NextKey makes of the current MAX(CodDep). IncDependente reaches it only
  // through InsertTrapped's key lambda.
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodDep) AS MaxCod "
                 "FROM RhsDependente");
}

const com::ClassDescription<classDependente>& classDependente::Description() {
  using C = classDependente;
  // A function-local static, built once on the first call; C++ makes that first initialisation
  // thread-safe. Each com::Method pairs a member pointer with its exposed name and its parameter
  // names. These must match the signature in count and order, unnamed User and SourceMachine
  // included.
  static const com::ClassDescription<C> d{
      "Quorvel.classDependente",
      {
          com::Method<&C::AltStatusSalFamilia>(
              "AltStatusSalFamilia", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodFuncionario",
                                      "plValorAnterior", "plNovoValor", "plDataConsiderada", "plIdadeConsiderada"}),
          com::Method<&C::fCalcIdadeDep>("fCalcIdadeDep", {"ConnRH", "DescErr", "pkCodDep", "plDataBase", "result"}),
          com::Method<&C::ExcDependente>("ExcDependente", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodDep"}),
          com::Method<&C::AltDependente>("AltDependente", {"ConnRH",
                                                           "DescErr",
                                                           "User",
                                                           "SourceMachine",
                                                           "pkCodDep",
                                                           "pkCodFuncionario",
                                                           "pnNomeDep",
                                                           "pkCodGrauParentesco",
                                                           "pnSexoDep",
                                                           "pnNrCPFDep",
                                                           "pnDataNascDep",
                                                           "pkCodNaturalidadeDep",
                                                           "pkCodNacionalidadeDep",
                                                           "pnNomeCartorio",
                                                           "pnNrRegistro",
                                                           "pnNrLivro",
                                                           "pnNrFolha",
                                                           "pkCodGrauInstrucaoDep",
                                                           "pnDepIRRF",
                                                           "pnDepSalFamilia",
                                                           "pnDepAssitMedica",
                                                           "pnDepPensaoAliment"}),
          com::Method<&C::fQuantDepIRRF>("fQuantDepIRRF", {"ConnRH", "DescErr", "pkCodFuncionario", "result"}),
          com::Method<&C::fQuantDepSalFamilia>("fQuantDepSalFamilia",
                                               {"ConnRH", "DescErr", "pkCodFuncionario", "result"}),
          com::Method<&C::IncDependente>("IncDependente", {"ConnRH",
                                                           "DescErr",
                                                           "User",
                                                           "SourceMachine",
                                                           "pkCodDep",
                                                           "pkCodFuncionario",
                                                           "pnNomeDep",
                                                           "pkCodGrauParentesco",
                                                           "pnSexoDep",
                                                           "pnNrCPFDep",
                                                           "pnDataNascDep",
                                                           "pkCodNaturalidadeDep",
                                                           "pkCodNacionalidadeDep",
                                                           "pnNomeCartorio",
                                                           "pnNrRegistro",
                                                           "pnNrLivro",
                                                           "pnNrFolha",
                                                           "pkCodGrauInstrucaoDep",
                                                           "pnDepIRRF",
                                                           "pnDepSalFamilia",
                                                           "pnDepAssitMedica",
                                                           "pnDepPensaoAliment"}),
          com::Method<&C::CarDependente>(
              "CarDependente",
              {"ConnRH", "DescErr", "vlArray", "pkCodFuncionario", "pkCodGrauParentesco", "pnSexoDep",
               "pkCodGrauInstrucaoDep", "pnDepIRRF", "pnDepSalFamilia", "pnDepAssistMedica", "pnDepPensaoAliment"}),
          com::Method<&C::BusDependente>("BusDependente", {"ConnRH",
                                                           "DescErr",
                                                           "pkCodDep",
                                                           "pnNome",
                                                           "pnDataNasc",
                                                           "pkCodFuncionario",
                                                           "pnNomeDep",
                                                           "pkCodGrauParentesco",
                                                           "pnDescrGrauParentesco",
                                                           "pnSexoDep",
                                                           "pnNrCPFDep",
                                                           "pnDataNascDep",
                                                           "pkCodNaturalidadeDep",
                                                           "pnDescrNaturalidadeDep",
                                                           "pkCodNacionalidadeDep",
                                                           "pnDescrNacionalidadeDep",
                                                           "pnNomeCartorio",
                                                           "pnNrRegistro",
                                                           "pnNrLivro",
                                                           "pnNrFolha",
                                                           "pkCodGrauInstrucaoDep",
                                                           "pnDescrGrauInstrucaoDep",
                                                           "pnDepIRRF",
                                                           "pnDepSalFamilia",
                                                           "pnDepAssistMedica",
                                                           "pnDepPensaoAliment"}),
      }};
  // Every call returns the same object, so the reference stays valid for the whole program.
  return d;
}

}  // namespace quorvel
