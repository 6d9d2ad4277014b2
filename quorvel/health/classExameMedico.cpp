// SPDX-License-Identifier: MIT
#include "quorvel/health/classExameMedico.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsExameMedico in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodFuncionario, std::int32_t pkCodTipoExame,
                         const automation::Date& pnDataExame, const std::string& pnAptoFuncao,
                         const std::string& pnRiscosOcupacionais, const std::string& pnExamesComplementares,
                         const std::string& pnMedicoResponsavel, std::int32_t pnNrRegistroMedico,
                         std::int32_t pkCodConselho, float pnDiasPerdidos) {
  using sql::kBlank;
  // The same table builds the UPDATE in AltExameMedico and the INSERT in IncExameMedico, so the
  // column order and formatting live in one place. Only the key column carries sql::kInsertOnly,
  // and only the numeric codes carry kBlank. The date goes through sql::Date, the texts through
  // sql::Quote, and the day count through sql::Single.
  return {{"CodRegExameMedico", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodFuncionario", sql::Number(pkCodFuncionario), kBlank},
          {"CodTipoExame", sql::Number(pkCodTipoExame), kBlank},
          {"DataExame", sql::Date(pnDataExame)},
          {"AptoFuncao", sql::Quote(pnAptoFuncao)},
          {"RiscosOcupacionais", sql::Quote(pnRiscosOcupacionais)},
          {"ExamesComplementares", sql::Quote(pnExamesComplementares)},
          {"MedicoResponsavel", sql::Quote(pnMedicoResponsavel)},
          {"NrRegistroMedico", sql::Number(pnNrRegistroMedico), kBlank},
          {"CodConselho", sql::Number(pkCodConselho), kBlank},
          {"DiasPerdidos", sql::Single(pnDiasPerdidos)}};
}

}  // namespace

// Reads one exam by its key and copies each field into the reference parameters. The employee
// name, the exam-type description and the council abbreviation come from joined tables.
void classExameMedico::BusExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegExameMedico,
                                      std::int32_t& pkCodFuncionario, std::string& pnNome, std::int32_t& pkCodTipoExame,
                                      std::string& pnDescrTipoExame, automation::Date& pnDataExame,
                                      std::string& pnAptoFuncao, std::string& pnRiscosOcupacionais,
                                      std::string& pnExamesComplementares, std::string& pnMedicoResponsavel,
                                      std::int32_t& pnNrRegistroMedico, std::int32_t& pkCodConselho,
                                      std::string& pnSiglaConselho, float& pnDiasPerdidos) {
  Trapped(DescErr, [&] {
    // LEFT JOINs keep the exam row when its employee, exam type or council has no match. The name
    // takes two steps: from the record's CodFuncionario to RhsDadosFuncionario, then by
    // CodIndividual to RhsDadosPessoais.
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsExameMedico.*, RhsDadosPessoais.Nome, "
             "RhsTipoExameMedico.DescrTipoExame, RhsConselho.SiglaConselho "
             "FROM (((( RhsExameMedico "
             "LEFT JOIN RhsDadosFuncionario ON RhsDadosFuncionario.CodFuncionario = RhsExameMedico.CodFuncionario) "
             "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual) "
             "LEFT JOIN RhsTipoExameMedico ON RhsTipoExameMedico.CodTipoExame = RhsExameMedico.CodTipoExame) "
             "LEFT JOIN RhsConselho ON RhsConselho.CodConselho = RhsExameMedico.CodConselho) "
             "WHERE CodRegExameMedico = " +
                 sql::Number(pkCodRegExameMedico));
    Copy(*rs, "CodRegExameMedico", pkCodRegExameMedico);
    Copy(*rs, "CodFuncionario", pkCodFuncionario);
    // Nome, DescrTipoExame and SiglaConselho come from the joined tables; every other field comes
    // from RhsExameMedico.*.
    Copy(*rs, "Nome", pnNome);
    Copy(*rs, "CodTipoExame", pkCodTipoExame);
    Copy(*rs, "DescrTipoExame", pnDescrTipoExame);
    Copy(*rs, "DataExame", pnDataExame);
    Copy(*rs, "AptoFuncao", pnAptoFuncao);
    Copy(*rs, "RiscosOcupacionais", pnRiscosOcupacionais);
    Copy(*rs, "ExamesComplementares", pnExamesComplementares);
    Copy(*rs, "MedicoResponsavel", pnMedicoResponsavel);
    Copy(*rs, "NrRegistroMedico", pnNrRegistroMedico);
    Copy(*rs, "CodConselho", pkCodConselho);
    Copy(*rs, "SiglaConselho", pnSiglaConselho);
    Copy(*rs, "DiasPerdidos", pnDiasPerdidos);
    // The recordset is closed only after every field has been copied out of it.
    rs->Close();
  });
}

// User and SourceMachine are unnamed and unused, so the row is removed by its key alone; a key
// with no matching row deletes nothing.
void classExameMedico::ExcExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                      std::int32_t& pkCodRegExameMedico) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsExameMedico "
            "WHERE CodRegExameMedico = " +
                sql::Number(pkCodRegExameMedico));
  });
}

// Lists the exams that match the given filters into vlArray, with one row per record holding the
// values named in kColumns.
void classExameMedico::CarExameMedico(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                      Variant& pkCodFuncionario, Variant& pkCodTipoExame, Variant& pnDataExame,
                                      Variant& pnAptoFuncao, Variant& pnNrRegistroMedico, Variant& pkCodConselho,
                                      Variant& pnDiasPerdidos) {
  // The order here is the order of the values in each vlArray row. DescrTipoExame comes from the
  // join, not from RhsExameMedico.
  static constexpr Column kColumns[] = {
      {"CodRegExameMedico"}, {"CodFuncionario"}, {"DescrTipoExame"}, {"DataExame"}, {"DiasPerdidos"}};
  Trapped(DescErr, [&] {
    // Each filter pairs a Variant argument with a SQL prefix and the formatter for its type:
    // sql::Number for codes and the day count, sql::Date for the date and sql::Text for
    // AptoFuncao. Clause() yields the text appended after the FROM part.
    sql::Filter where;
    where.Add(pkCodFuncionario, "CodFuncionario = ", sql::Number);
    // The exam-type table has a CodTipoExame too: the filter names the record's.
    where.Add(pkCodTipoExame, "RhsExameMedico.CodTipoExame = ", sql::Number);
    where.Add(pnDataExame, "DataExame = ", sql::Date);
    where.Add(pnAptoFuncao, "AptoFuncao = ", sql::Text);
    where.Add(pnNrRegistroMedico, "NrRegistroMedico = ", sql::Number);
    where.Add(pkCodConselho, "CodConselho = ", sql::Number);
    where.Add(pnDiasPerdidos, "DiasPerdidos = ", sql::Number);
    LoadList(ConnRH,
             "SELECT RhsExameMedico.*, RhsTipoExameMedico.DescrTipoExame "
             "FROM ( RhsExameMedico "
             "LEFT JOIN RhsTipoExameMedico ON RhsTipoExameMedico.CodTipoExame = RhsExameMedico.CodTipoExame) " +
                 where.Clause(),
             vlArray, kColumns);
  });
}

// Rewrites the record chosen by pkCodRegExameMedico; User and SourceMachine are unnamed and
// unused.
void classExameMedico::AltExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                      std::int32_t& pkCodRegExameMedico, std::int32_t& pkCodFuncionario,
                                      std::int32_t& pkCodTipoExame, automation::Date& pnDataExame,
                                      std::string& pnAptoFuncao, std::string& pnRiscosOcupacionais,
                                      std::string& pnExamesComplementares, std::string& pnMedicoResponsavel,
                                      std::int32_t& pnNrRegistroMedico, std::int32_t& pkCodConselho,
                                      float& pnDiasPerdidos) {
  Trapped(DescErr, [&] {
    // Columns receives the existing key, but that column is tagged insert-only; the WHERE clause
    // is what picks the row.
    std::string statement = sql::Update(
        "RhsExameMedico",
        Columns(pkCodRegExameMedico, pkCodFuncionario, pkCodTipoExame, pnDataExame, pnAptoFuncao, pnRiscosOcupacionais,
                pnExamesComplementares, pnMedicoResponsavel, pnNrRegistroMedico, pkCodConselho, pnDiasPerdidos),
        "WHERE CodRegExameMedico = " + sql::Number(pkCodRegExameMedico));
    // fAjustaSql gets the finished statement and runs before Execute, so whatever it changes is
    // what reaches the database. The list, read and delete statements in this file do not pass
    // through it.
    fAjustaSql(ConnRH, statement);
    Execute(ConnRH, statement);
  });
}

// Adds one exam under a key obtained through fProxCodigo; User and SourceMachine are unnamed and
// unused.
void classExameMedico::IncExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                      std::int32_t& pkCodRegExameMedico, std::int32_t& pkCodFuncionario,
                                      std::int32_t& pkCodTipoExame, automation::Date& pnDataExame,
                                      std::string& pnAptoFuncao, std::string& pnRiscosOcupacionais,
                                      std::string& pnExamesComplementares, std::string& pnMedicoResponsavel,
                                      std::int32_t& pnNrRegistroMedico, std::int32_t& pkCodConselho,
                                      float& pnDiasPerdidos) {
  // InsertTrapped receives the key reference, the table and key-column names, a key source and the
  // insert body. The body builds its statement from the key argument it is handed, not from
  // pkCodRegExameMedico.
  InsertTrapped(
      ConnRH, DescErr, pkCodRegExameMedico, {"RhsExameMedico", "CodRegExameMedico"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        // Unlike the insert in classExamePerfilCargo, this call passes a values option to
        // sql::Insert, and the statement then goes through fAjustaSql.
        std::string statement = sql::Insert(
            "RhsExameMedico",
            Columns(key, pkCodFuncionario, pkCodTipoExame, pnDataExame, pnAptoFuncao, pnRiscosOcupacionais,
                    pnExamesComplementares, pnMedicoResponsavel, pnNrRegistroMedico, pkCodConselho, pnDiasPerdidos),
            {.values = " ) "});
        fAjustaSql(ConnRH, statement);
        Execute(ConnRH, statement);
      });
}

// Hands a MAX query over the key column to NextKey; the optional it returns is what the key-source
// lambda in IncExameMedico yields.
std::optional<std::int32_t> classExameMedico::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegExameMedico) AS MaxCod "
                 "FROM RhsExameMedico");
}

const com::ClassDescription<classExameMedico>& classExameMedico::Description() {
  using C = classExameMedico;
  // A function-local static, built on the first call and shared afterwards. It exposes the five
  // public methods under Quorvel.classExameMedico, each with its parameter names in declaration
  // order, including the unused User and SourceMachine; the private fProxCodigo is not listed.
  static const com::ClassDescription<C> d{
      "Quorvel.classExameMedico",
      {
          com::Method<&C::BusExameMedico>(
              "BusExameMedico",
              {"ConnRH", "DescErr", "pkCodRegExameMedico", "pkCodFuncionario", "pnNome", "pkCodTipoExame",
               "pnDescrTipoExame", "pnDataExame", "pnAptoFuncao", "pnRiscosOcupacionais", "pnExamesComplementares",
               "pnMedicoResponsavel", "pnNrRegistroMedico", "pkCodConselho", "pnSiglaConselho", "pnDiasPerdidos"}),
          com::Method<&C::ExcExameMedico>("ExcExameMedico",
                                          {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegExameMedico"}),
          com::Method<&C::CarExameMedico>(
              "CarExameMedico", {"ConnRH", "DescErr", "vlArray", "pkCodFuncionario", "pkCodTipoExame", "pnDataExame",
                                 "pnAptoFuncao", "pnNrRegistroMedico", "pkCodConselho", "pnDiasPerdidos"}),
          com::Method<&C::AltExameMedico>(
              "AltExameMedico",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegExameMedico", "pkCodFuncionario",
               "pkCodTipoExame", "pnDataExame", "pnAptoFuncao", "pnRiscosOcupacionais", "pnExamesComplementares",
               "pnMedicoResponsavel", "pnNrRegistroMedico", "pkCodConselho", "pnDiasPerdidos"}),
          com::Method<&C::IncExameMedico>(
              "IncExameMedico",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegExameMedico", "pkCodFuncionario",
               "pkCodTipoExame", "pnDataExame", "pnAptoFuncao", "pnRiscosOcupacionais", "pnExamesComplementares",
               "pnMedicoResponsavel", "pnNrRegistroMedico", "pkCodConselho", "pnDiasPerdidos"}),
      }};
  return d;
}

}  // namespace quorvel
