// SPDX-License-Identifier: MIT
#include "quorvel/personnel/classDadosFuncionario.h"

#include <array>

#include "platform/automation/array.h"
#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"
#include "quorvel/personnel/classDadosPessoais.h"

namespace quorvel {

using automation::Variant;

namespace {

// The columns of RhsDadosFuncionario in table order. The update quotes the
// reason for hiring and writes the singles as plain numbers.
sql::ColumnTable Columns(
    sql::Write write, std::int32_t pkCodIndividual, std::int32_t pkCodFuncionario, std::int32_t pkCodFilial,
    std::int32_t pkCodVaga, std::int32_t pkCodTipoContrato, const Variant& pnNrMatricula,
    automation::Date pnDataAdmissao, automation::Date pnDataPrimAdmissao, std::uint8_t pkCodTipoAdmissao,
    std::uint8_t pnMotivoContratacao, std::int32_t pkCodCargo, const Variant& pkCodCA,
    const std::string& pkNumBancoPagto, const std::string& pnAgenciaPagto, const std::string& pnContaPagto,
    const Variant& pnDataOpFGTS, const std::string& pnOptante, const std::string& pkNumBancoFGTS,
    const std::string& pnNrContaFGTS, double pnSalarioContratual, std::uint8_t pkCodTipoSalario,
    const std::string& pnPeriodoPagamento, std::int16_t pnNrDepIR, float pnIndicePericulosidade,
    float pnIndiceInsalubridade, float pnHorasDiarias, float pnHorasSemanais, float pnHorasMensais,
    const std::string& pnHorarioTrabalho, const Variant& pnHorasExtrasNaoExcedentes,
    const Variant& pnAcrescimoNaoExcedentes, const std::string& pnContrSindical, const Variant& pkCodSindicato,
    const std::string& pnValeRefeicao, const std::string& pnValeTransporte, const std::string& pnConvMedico,
    const std::string& pnConvFarmacia, float pnPercentualSAT, const std::string& pnAlvara,
    const std::string& pnMaoDeObra, std::int16_t pkCodTipoVinculo, std::uint8_t pnNrDepSalFamilia,
    const Variant& pnDataExameMedico, automation::Date pnDataFerias, const Variant& pnFichaRegistro,
    const Variant& pnDataDesligamento, const Variant& pkCodMotivoDeslig, const std::string& pnNomeResponsavel,
    automation::Date pnDataUltimaAtualizacao, double pnGratificacao) {
  using sql::kBlank;
  // csng('...') in the insert, the plain number in the update; a value that
  // is no number fails either statement.
  const auto single = [write](float x) {
    // The plain text is built for both kinds of write. The insert therefore also passes the value
    // through sql::Number before it takes the sql::Single form.
    std::string number = sql::Number(x);
    // For example, a daily hours value of 8.5 goes into the insert as sql::Single(8.5) and into
    // the update as sql::Number(8.5).
    return write == sql::kInsert ? sql::Single(x) : number;
  };
  // The hiring reason is converted to numeric text once. The MotivoContratacao entry below writes
  // it bare for the insert and wraps it in sql::Quote for the update, so reason 2 becomes 2 in one
  // statement and its quoted form in the other.
  const std::string reason = sql::Number(pnMotivoContratacao);
  // Each entry holds the column name, the SQL text of its value, and optional flags.
  // CodFuncionario is kInsertOnly because AltDadosFuncionario selects the row by that key in its
  // WHERE clause instead. Empty bank numbers and a Null AcrescimoNaoExcedentes are written as the
  // literal Null rather than as a quoted or converted value.
  return {
      {"CodIndividual", sql::Number(pkCodIndividual), kBlank},
      {"CodFuncionario", sql::Number(pkCodFuncionario), kBlank, sql::kInsertOnly},
      {"CodFilial", sql::Number(pkCodFilial), kBlank},
      {"CodVaga", sql::Number(pkCodVaga), kBlank},
      {"CodTipoContrato", sql::Number(pkCodTipoContrato), kBlank},
      {"NrMatricula", sql::OptionalNumber(pnNrMatricula), kBlank},
      {"DataAdmissao", sql::Date(pnDataAdmissao)},
      {"DataPrimAdmissao", sql::Date(pnDataPrimAdmissao)},
      {"CodTipoAdmissao", sql::Number(pkCodTipoAdmissao), kBlank},
      {"MotivoContratacao", write == sql::kUpdate ? sql::Quote(reason) : reason, kBlank},
      {"CodCargo", sql::Number(pkCodCargo), kBlank},
      {"CodCA", sql::OptionalNumber(pkCodCA), kBlank},
      {"NumBancoPagto", pkNumBancoPagto.empty() ? "Null" : sql::Quote(pkNumBancoPagto), kBlank},
      {"AgenciaPagto", sql::Quote(pnAgenciaPagto)},
      {"ContaPagto", sql::Quote(pnContaPagto)},
      {"DataOpFGTS", sql::OptionalDate(pnDataOpFGTS), kBlank},
      {"Optante", sql::Quote(pnOptante)},
      {"NumBancoFGTS", pkNumBancoFGTS.empty() ? "Null" : sql::Quote(pkNumBancoFGTS), kBlank},
      {"NrContaFGTS", sql::Quote(pnNrContaFGTS)},
      {"SalarioContratual", sql::Number(pnSalarioContratual), kBlank},
      {"CodTipoSalario", sql::Number(pkCodTipoSalario), kBlank},
      {"PeriodoPagamento", sql::Quote(pnPeriodoPagamento)},
      {"NrDepIR", sql::Number(pnNrDepIR), kBlank},
      {"IndicePericulosidade", single(pnIndicePericulosidade), kBlank},
      {"IndiceInsalubridade", single(pnIndiceInsalubridade), kBlank},
      {"HorasDiarias", single(pnHorasDiarias), kBlank, {.after_set = " , "}},
      {"HorasSemanais", single(pnHorasSemanais), kBlank},
      {"HorasMensais", single(pnHorasMensais), kBlank},
      {"HorarioTrabalho", sql::Quote(pnHorarioTrabalho)},
      {"HorasExtrasNaoExcedentes", sql::OptionalNumber(pnHorasExtrasNaoExcedentes), kBlank},
      {"AcrescimoNaoExcedentes", pnAcrescimoNaoExcedentes.is_null() ? "Null" : sql::Single(pnAcrescimoNaoExcedentes),
       kBlank},
      {"ContrSindical", sql::Quote(pnContrSindical)},
      {"CodSindicato", sql::OptionalNumber(pkCodSindicato), kBlank},
      {"ValeRefeicao", sql::Quote(pnValeRefeicao)},
      {"ValeTransporte", sql::Quote(pnValeTransporte)},
      {"ConvMedico", sql::Quote(pnConvMedico)},
      {"ConvFarmacia", sql::Quote(pnConvFarmacia)},
      {"PercentualSAT", single(pnPercentualSAT), kBlank},
      {"Alvara", sql::Quote(pnAlvara)},
      {"MaoDeObra", sql::Quote(pnMaoDeObra)},
      {"CodTipoVinculo", sql::Number(pkCodTipoVinculo), kBlank},
      {"NrDepSalFamilia", sql::Number(pnNrDepSalFamilia), kBlank},
      {"DataExameMedico", sql::OptionalDate(pnDataExameMedico), kBlank},
      {"DataFerias", sql::Date(pnDataFerias)},
      {"FichaRegistro", sql::OptionalNumber(pnFichaRegistro), kBlank},
      {"DataDesligamento", sql::OptionalDate(pnDataDesligamento), kBlank},
      {"CodMotivoDeslig", sql::OptionalNumber(pkCodMotivoDeslig), kBlank},
      {"NomeResponsavel", sql::Quote(pnNomeResponsavel)},
      {"DataUltimaAtualizacao", sql::Date(pnDataUltimaAtualizacao)},
      {"Gratificacao", sql::Number(pnGratificacao), kBlank},
  };
}

// Sets one column of one employee row. The assignment is raw SQL text, so the caller must already
// have formatted the value. The work runs inside Trapped, which is given DescErr.
void AltColumn(ado::Connection& ConnRH, std::string& DescErr, std::string_view assignment, std::int32_t key) {
  Trapped(DescErr, [&] {
    // For example, an assignment of "NrDepIR = 3" with key 17 gives UPDATE RhsDadosFuncionario SET
    // NrDepIR = 3 WHERE CodFuncionario = 17, with the key text produced by sql::Number.
    Execute(ConnRH, "UPDATE RhsDadosFuncionario SET " + std::string(assignment) +
                        " "
                        "WHERE CodFuncionario = " +
                        sql::Number(key));
  });
}

// Value function for the DataDesligamento column of the CarDadosFuncionario list. An employee with
// no leaving date gets an empty date mask instead of Null, so every row of that column has the
// same shape.
Variant LeavingDate(Record& r) {
  const Variant& v = r.Field("DataDesligamento");
  return v.is_null() ? Variant("  /  /    ") : v;
}
// The NomeSetor row is always filled with an empty string, whatever the record holds.
Variant NoSector(Record&) { return Variant(""); }
// A Null Gratificacao becomes a 16-bit zero, so the caller always receives a number. A stored
// value is passed through as it is.
Variant Bonus(Record& r) {
  const Variant& v = r.Field("Gratificacao");
  return v.is_null() ? Variant(std::int16_t{0}) : v;
}

// Describes the single-column record BusDadosFuncionario returns. An entry's position is its row
// index in vlArray, and its caption is written into that row. Entries that name a function take
// their value from it instead of the plain field.
constexpr Column kRecord[] = {
    {"Nome"},
    {"DataNasc"},
    {"CodIndividual"},
    {"CodFuncionario"},
    {"CodFilial"},
    {"CodVaga"},
    {"NomeFil"},
    {"NrMatricula"},
    {"DataAdmissao"},
    {"DataPrimAdmissao"},
    {"CodTipoAdmissao"},
    {"TipoAdmissao"},
    {"MotivoContratacao"},
    {"CodCargo"},
    {"NomeCargo"},
    {"CodCBO"},
    {"CodCA"},
    {"NomeSetor", {}, NoSector},
    {"NumBancoPagto"},
    {"NomeBancoPagto"},
    {"AgenciaPagto"},
    {"ContaPagto"},
    {"DataOpFGTS"},
    {"Optante"},
    {"NumBancoFGTS"},
    {"NomeBancoFGTS"},
    {"NrContaFGTS"},
    {"PeriodoPagamento"},
    {"SalarioContratual"},
    {"CodTipoSalario"},
    {"TipoSalario"},
    {"NrDepIR"},
    {"IndicePericulosidade"},
    {"IndiceInsalubridade"},
    {"HorasDiarias"},
    {"HorasSemanais"},
    {"HorasMensais"},
    {"HorarioTrabalho"},
    {"HorasExtrasNaoExcedentes"},
    {"AcrescimoNaoExcedentes"},
    {"ContrSindical"},
    {"CodSindicato"},
    {"NomeSind"},
    {"ValeRefeicao"},
    {"ValeTransporte"},
    {"ConvMedico"},
    {"ConvFarmacia"},
    {"PercentualSAT"},
    {"Alvara"},
    {"MaoDeObra"},
    {"CodTipoVinculo"},
    {"TipoVinculo"},
    {"NrDepSalFamilia"},
    {"DataExameMedico"},
    {"DataFerias"},
    {"FichaRegistro"},
    {"DataDesligamento"},
    {"CodMotivoDeslig"},
    {"MotivoDeslig"},
    {"NomeResponsavel"},
    {"DataUltimaAtualizacao"},
    {"CodTipoContrato"},
    {"DescrTipoContrato"},
    {"Gratificacao", {}, Bonus},
};
// BusDadosFuncionario sizes its array to rows 0 through 63 and loops 64 times over this table.
// Adding or removing an entry must change those numbers together with this check.
static_assert(std::size(kRecord) == 64);

}  // namespace

// Looks up the employee key of a person through CodIndividual. It returns -1 when the person has
// no employee row. It returns 0 when the trapped block fails before a value is assigned. When
// several rows match, only the first is read.
std::int32_t classDadosFuncionario::fBusCodFuncionario(ado::Connection& ConnRH, std::string& DescErr,
                                                       std::int32_t& pkCodIndividual) {
  // The value starts at 0, so an exception thrown by Open or Copy leaves 0 as the result.
  std::int32_t result = 0;
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT CodIndividual, CodFuncionario "
                           "FROM RhsDadosFuncionario "
                           "WHERE CodIndividual = " +
                               sql::Number(pkCodIndividual));
    // -1 marks a person with no employee row, which a real key read from the table would replace.
    std::int32_t key = -1;
    // Only the first row of the recordset is read.
    if (!rs->EOF_()) Copy(*rs, "CodFuncionario", key);
    result = key;
    rs->Close();
  });
  return result;
}

// Sets the family-allowance dependant count. The two unnamed strings are the User and
// SourceMachine positions of the bound signature, and this method does not use them.
void classDadosFuncionario::AltNrDepSalFamilia(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                               std::string&, std::int32_t& pkCodFuncionario,
                                               std::int32_t& plNovoValor) {
  // The new value is written through sql::Number as a bare number. Its int32 value is not checked
  // against the uint8 that IncDadosFuncionario and AltDadosFuncionario take for this column.
  AltColumn(ConnRH, DescErr, "NrDepSalFamilia = " + sql::Number(plNovoValor), pkCodFuncionario);
}

// Same pattern as AltNrDepSalFamilia, applied to the income-tax dependant count. User and
// SourceMachine are again unused.
void classDadosFuncionario::AltNrDepIR(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                       std::int32_t& pkCodFuncionario, std::int32_t& plNovoValor) {
  AltColumn(ConnRH, DescErr, "NrDepIR = " + sql::Number(plNovoValor), pkCodFuncionario);
}

// Sets the contractual salary. The outer Trapped covers the building of the assignment text, and
// AltColumn traps the UPDATE itself, so DescErr is handed to both.
void classDadosFuncionario::AltSalarioContratual(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                 std::string&, std::int32_t& pkCodFuncionario, double& plNovoSalario) {
  Trapped(DescErr, [&] {
    // The double is wrapped in a Variant so that the Variant overload of sql::Number produces the
    // text.
    const std::string assignment = "SalarioContratual = " + sql::Number(Variant(plNovoSalario));
    AltColumn(ConnRH, DescErr, assignment, pkCodFuncionario);
  });
}

// Rewrites every column of one employee row except CodFuncionario, which serves only to select the
// row. User and SourceMachine are unused.
void classDadosFuncionario::AltDadosFuncionario(
    ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&, std::int32_t& pkCodIndividual,
    std::int32_t& pkCodFuncionario, std::int32_t& pkCodFilial, std::int32_t& pkCodVaga, std::int32_t& pkCodTipoContrato,
    Variant& pnNrMatricula, automation::Date& pnDataAdmissao, automation::Date& pnDataPrimAdmissao,
    std::uint8_t& pkCodTipoAdmissao, std::uint8_t& pnMotivoContratacao, std::int32_t& pkCodCargo, Variant& pkCodCA,
    std::string& pkNumBancoPagto, std::string& pnAgenciaPagto, std::string& pnContaPagto, Variant& pnDataOpFGTS,
    std::string& pnOptante, std::string& pkNumBancoFGTS, std::string& pnNrContaFGTS, double& pnSalarioContratual,
    std::uint8_t& pkCodTipoSalario, std::string& pnPeriodoPagamento, std::int16_t& pnNrDepIR,
    float& pnIndicePericulosidade, float& pnIndiceInsalubridade, float& pnHorasDiarias, float& pnHorasSemanais,
    float& pnHorasMensais, std::string& pnHorarioTrabalho, Variant& pnHorasExtrasNaoExcedentes,
    Variant& pnAcrescimoNaoExcedentes, std::string& pnContrSindical, Variant& pkCodSindicato,
    std::string& pnValeRefeicao, std::string& pnValeTransporte, std::string& pnConvMedico, std::string& pnConvFarmacia,
    float& pnPercentualSAT, std::string& pnAlvara, std::string& pnMaoDeObra, std::int16_t& pkCodTipoVinculo,
    std::uint8_t& pnNrDepSalFamilia, Variant& pnDataExameMedico, automation::Date& pnDataFerias,
    Variant& pnFichaRegistro, Variant& pnDataDesligamento, Variant& pkCodMotivoDeslig, std::string& pnNomeResponsavel,
    automation::Date& pnDataUltimaAtualizacao, double& pnGratificacao) {
  Trapped(DescErr, [&] {
    // The Columns call must pass its arguments in the same order as Columns declares its
    // parameters. Many neighbouring parameters share a type, so a swap still compiles and writes a
    // value into the wrong column.
    std::string statement =
        sql::Update("RhsDadosFuncionario",
                    Columns(sql::kUpdate, pkCodIndividual, pkCodFuncionario, pkCodFilial, pkCodVaga, pkCodTipoContrato,
                            pnNrMatricula, pnDataAdmissao, pnDataPrimAdmissao, pkCodTipoAdmissao, pnMotivoContratacao,
                            pkCodCargo, pkCodCA, pkNumBancoPagto, pnAgenciaPagto, pnContaPagto, pnDataOpFGTS, pnOptante,
                            pkNumBancoFGTS, pnNrContaFGTS, pnSalarioContratual, pkCodTipoSalario, pnPeriodoPagamento,
                            pnNrDepIR, pnIndicePericulosidade, pnIndiceInsalubridade, pnHorasDiarias, pnHorasSemanais,
                            pnHorasMensais, pnHorarioTrabalho, pnHorasExtrasNaoExcedentes, pnAcrescimoNaoExcedentes,
                            pnContrSindical, pkCodSindicato, pnValeRefeicao, pnValeTransporte, pnConvMedico,
                            pnConvFarmacia, pnPercentualSAT, pnAlvara, pnMaoDeObra, pkCodTipoVinculo, pnNrDepSalFamilia,
                            pnDataExameMedico, pnDataFerias, pnFichaRegistro, pnDataDesligamento, pkCodMotivoDeslig,
                            pnNomeResponsavel, pnDataUltimaAtualizacao, pnGratificacao),
                    "WHERE CodFuncionario = " + sql::Number(pkCodFuncionario));
    // The built statement goes through fAjustaSql with the connection before Execute. Whatever it
    // changes is therefore part of the text that runs.
    fAjustaSql(ConnRH, statement);
    Execute(ConnRH, statement);
  });
}

// Inserts a new employee row under a key from fProxCodigo, then sets the person's status through
// classDadosPessoais. The status is changed only if the insert's Execute returned.
void classDadosFuncionario::IncDadosFuncionario(
    ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
    std::int32_t& pkCodIndividual, std::int32_t& pkCodFuncionario, std::int32_t& pkCodFilial, std::int32_t& pkCodVaga,
    std::int32_t& pkCodTipoContrato, Variant& pnNrMatricula, automation::Date& pnDataAdmissao,
    automation::Date& pnDataPrimAdmissao, std::uint8_t& pkCodTipoAdmissao, std::uint8_t& pnMotivoContratacao,
    std::int32_t& pkCodCargo, Variant& pkCodCA, std::string& pkNumBancoPagto, std::string& pnAgenciaPagto,
    std::string& pnContaPagto, Variant& pnDataOpFGTS, std::string& pnOptante, std::string& pkNumBancoFGTS,
    std::string& pnNrContaFGTS, double& pnSalarioContratual, std::uint8_t& pkCodTipoSalario,
    std::string& pnPeriodoPagamento, std::int16_t& pnNrDepIR, float& pnIndicePericulosidade,
    float& pnIndiceInsalubridade, float& pnHorasDiarias, float& pnHorasSemanais, float& pnHorasMensais,
    std::string& pnHorarioTrabalho, Variant& pnHorasExtrasNaoExcedentes, Variant& pnAcrescimoNaoExcedentes,
    std::string& pnContrSindical, Variant& pkCodSindicato, std::string& pnValeRefeicao, std::string& pnValeTransporte,
    std::string& pnConvMedico, std::string& pnConvFarmacia, float& pnPercentualSAT, std::string& pnAlvara,
    std::string& pnMaoDeObra, std::int16_t& pkCodTipoVinculo, std::uint8_t& pnNrDepSalFamilia,
    Variant& pnDataExameMedico, automation::Date& pnDataFerias, Variant& pnFichaRegistro, Variant& pnDataDesligamento,
    Variant& pkCodMotivoDeslig, std::string& pnNomeResponsavel, automation::Date& pnDataUltimaAtualizacao,
    double& pnGratificacao) {
  // The flag becomes true only after Execute returns inside the writer. A failure to get a key, or
  // a failed insert, therefore skips the status change.
  bool inserted = false;
  // InsertTrapped receives the caller's pkCodFuncionario, the table and key column, a key source
  // and a writer. The writer builds its row from the key it is handed, not from pkCodFuncionario.
  InsertTrapped(
      ConnRH, DescErr, pkCodFuncionario, {"RhsDadosFuncionario", "CodFuncionario"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        // With kInsert, Columns includes CodFuncionario and writes the single-precision values
        // through sql::Single.
        std::string statement = sql::Insert(
            "RhsDadosFuncionario",
            Columns(sql::kInsert, pkCodIndividual, key, pkCodFilial, pkCodVaga, pkCodTipoContrato, pnNrMatricula,
                    pnDataAdmissao, pnDataPrimAdmissao, pkCodTipoAdmissao, pnMotivoContratacao, pkCodCargo, pkCodCA,
                    pkNumBancoPagto, pnAgenciaPagto, pnContaPagto, pnDataOpFGTS, pnOptante, pkNumBancoFGTS,
                    pnNrContaFGTS, pnSalarioContratual, pkCodTipoSalario, pnPeriodoPagamento, pnNrDepIR,
                    pnIndicePericulosidade, pnIndiceInsalubridade, pnHorasDiarias, pnHorasSemanais, pnHorasMensais,
                    pnHorarioTrabalho, pnHorasExtrasNaoExcedentes, pnAcrescimoNaoExcedentes, pnContrSindical,
                    pkCodSindicato, pnValeRefeicao, pnValeTransporte, pnConvMedico, pnConvFarmacia, pnPercentualSAT,
                    pnAlvara, pnMaoDeObra, pkCodTipoVinculo, pnNrDepSalFamilia, pnDataExameMedico, pnDataFerias,
                    pnFichaRegistro, pnDataDesligamento, pkCodMotivoDeslig, pnNomeResponsavel, pnDataUltimaAtualizacao,
                    pnGratificacao),
            {.values = ")"});
        // Same order as in the update: adjust the text, then run it.
        fAjustaSql(ConnRH, statement);
        Execute(ConnRH, statement);
        inserted = true;
      });
  // Nothing else happens when the insert did not complete.
  if (!inserted) return;
  // The person becomes an employee; a failure there is reported in DescErr
  // and leaves the inserted record in place.
  classDadosPessoais person;
  std::string status = "Funcionário";
  // The User and SourceMachine strings are used here and nowhere else in this method. DescErr is
  // shared, so a status failure is what the caller sees even though the row was inserted.
  person.AltStatus(ConnRH, DescErr, User, SourceMachine, pkCodIndividual, status);
}

// Lists employees that match the given criteria, ordered by admission date, and writes the result
// into vlArray through kColumns. Each criterion is paired with a SQL fragment and a formatter, and
// the filter assembles them into the WHERE clause.
void classDadosFuncionario::CarDadosFuncionario(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                Variant& pkCodIndividual, Variant& pkCodFuncionario, Variant& pnNome,
                                                Variant& pkCodFilial, Variant& pkCodTipoAdmissao,
                                                Variant& pnMotivoContratacao, Variant& pnDataAdmissao,
                                                Variant& pkCodCargo, Variant& pkCodCA, Variant& pkCodTipoVinculo,
                                                Variant& pkCodSindicato, Variant& pkCodMotivoDeslig,
                                                Variant& pkCodTipoSalario, Variant& pnPeriodoPagamento,
                                                Variant& pnValeTransporte, Variant& pnValeRefeicao,
                                                Variant& pnConvMedico, Variant& pnConvFarmacia) {
  // The list's columns follow this array, not the SELECT. CodFuncionario comes first here, while
  // the SELECT starts with CodIndividual.
  static constexpr Column kColumns[] = {
      {"CodFuncionario"}, {"Nome"}, {"DataAdmissao"}, {"DataDesligamento", {}, LeavingDate}, {"CodIndividual"}};
  Trapped(DescErr, [&] {
    // CodIndividual carries the table prefix because both joined tables have that column. The name
    // is matched with UPPER on the column and UpperText on the value, so case does not matter. The
    // two keys are compared with LIKE as text.
    sql::Filter where;
    where.Add(pkCodIndividual, " RhsDadosFuncionario.CodIndividual LIKE ", sql::Text);
    where.Add(pkCodFuncionario, " CodFuncionario LIKE ", sql::Text);
    where.Add(pnNome, "UPPER(Nome) LIKE ", sql::UpperText);
    where.Add(pkCodFilial, "CodFilial = ", sql::Number);
    where.Add(pkCodTipoAdmissao, "CodTipoAdmissao = ", sql::Number);
    where.Add(pnMotivoContratacao, "MotivoContratacao = ", sql::Number);
    where.Add(pnDataAdmissao, "DataAdmissao = ", sql::Date);
    where.Add(pkCodCargo, "CodCargo = ", sql::Number);
    where.Add(pkCodCA, "CodCA = ", sql::Number);
    where.Add(pkCodTipoVinculo, "CodTipoVinculo = ", sql::Number);
    where.Add(pkCodSindicato, "CodSindicato = ", sql::Number);
    where.Add(pkCodMotivoDeslig, "CodMotivoDeslig = ", sql::Number);
    where.Add(pkCodTipoSalario, "CodTipoSalario = ", sql::Number);
    where.Add(pnPeriodoPagamento, "PeriodoPagamento = ", sql::Text);
    where.Add(pnValeTransporte, "ValeTransporte = ", sql::Text);
    where.Add(pnValeRefeicao, "ValeRefeicao = ", sql::Text);
    where.Add(pnConvMedico, "ConvMedico = ", sql::Text);
    where.Add(pnConvFarmacia, "ConvFarmacia = ", sql::Text);
    // The INNER JOIN leaves out employee rows that have no matching personal record.
    // BusDadosFuncionario, by contrast, uses LEFT JOIN and keeps them.
    std::string statement =
        "SELECT RhsDadosFuncionario.CodIndividual, RhsDadosFuncionario.CodFuncionario, "
        "RhsDadosPessoais.Nome, RhsDadosFuncionario.DataAdmissao, "
        "RhsDadosFuncionario.DataDesligamento "
        "FROM ( RhsDadosPessoais "
        "INNER JOIN RhsDadosFuncionario ON RhsDadosFuncionario.CodIndividual = RhsDadosPessoais.CodIndividual) " +
        where.Clause() +
        " "
        "ORDER BY DataAdmissao";
    fAjustaSql(ConnRH, statement);
    // Only the five selected columns are read, through kColumns, including the masked leaving
    // date.
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Returns one employee as a single-column array of 64 rows, with each row's caption taken from
// kRecord. When no employee matches, vlArray comes back holding only the captions.
void classDadosFuncionario::BusDadosFuncionario(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                                std::int32_t& pkCodFuncionario) {
  Trapped(DescErr, [&] {
    // Every lookup is a LEFT JOIN, so a missing lookup row leaves its name Null instead of
    // dropping the employee. RhsBanco is joined twice under two aliases, once for the payroll bank
    // and once for the FGTS bank. There is one opening parenthesis for each of the eleven joins.
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsDadosPessoais.Nome, RhsDadosPessoais.DataNasc, "
             "RhsDadosFuncionario.*, RhsFilial.NomeFil, "
             "RhsTipoAdmissao.TipoAdmissao, RhsCargo.NomeCargo, RhsCargo.CodCBO, "
             "RhsBancoPagto.NomeBanco AS NomeBancoPagto, "
             "RhsBancoFGTS.NomeBanco AS NomeBancoFGTS, RhsTipoSalario.TipoSalario, "
             "RhsSindicato.NomeSind, RhsTipoVinculoEmpregaticio.TipoVinculo, "
             "RhsMotivoDeslig.MotivoDeslig, RhsTipoContrato.DescrTipoContrato "
             "FROM ((((((((((( RhsDadosFuncionario "
             "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosFuncionario.CodIndividual) "
             "LEFT JOIN RhsFilial ON RhsFilial.CodFilial = RhsDadosFuncionario.CodFilial) "
             "LEFT JOIN RhsTipoAdmissao ON RhsTipoAdmissao.CodTipoAdmissao = RhsDadosFuncionario.CodTipoAdmissao) "
             "LEFT JOIN RhsCargo ON RhsCargo.CodCargo = RhsDadosFuncionario.CodCargo) "
             "LEFT JOIN RhsBanco AS RhsBancoPagto ON RhsBancoPagto.NumBanco = RhsDadosFuncionario.NumBancoPagto) "
             "LEFT JOIN RhsBanco AS RhsBancoFGTS ON RhsBancoFGTS.NumBanco = RhsDadosFuncionario.NumBancoFGTS) "
             "LEFT JOIN RhsTipoSalario ON RhsTipoSalario.CodTipoSalario = RhsDadosFuncionario.CodTipoSalario) "
             "LEFT JOIN RhsSindicato ON RhsSindicato.CodSindicato = RhsDadosFuncionario.CodSindicato) "
             "LEFT JOIN RhsTipoVinculoEmpregaticio ON RhsTipoVinculoEmpregaticio.CodTipoVinculo = "
             "RhsDadosFuncionario.CodTipoVinculo) "
             "LEFT JOIN RhsMotivoDeslig ON RhsMotivoDeslig.CodMotivoDeslig = RhsDadosFuncionario.CodMotivoDeslig) "
             "LEFT JOIN RhsTipoContrato ON RhsTipoContrato.CodTipoContrato = RhsDadosFuncionario.CodTipoContrato) "
             "WHERE CodFuncionario = " +
                 sql::Number(pkCodFuncionario));
    // The bounds 0 to 63 by 0 to 0 give 64 rows of one column, matching kRecord and its
    // static_assert.
    automation::VariantArray captions({automation::Bounds{0, 63}, automation::Bounds{0, 0}});
    for (long i = 0; i < 64; ++i) captions.at(i, 0) = Variant(kRecord[i].caption);
    // vlArray is replaced before the record is read. A thrown exception after this line still
    // leaves the captions in place.
    vlArray = Variant(std::move(captions));
    // FillRecord runs only when a row exists and reads only the first row.
    if (!rs->EOF_()) FillRecord(*rs, vlArray, kRecord);
    rs->Close();
  });
}

// Copies the employee's DataFerias into DtBaseAnterior of every RhsFerias row that has the same
// CodFuncionario. Nothing is written when the employee row is missing. User and SourceMachine are
// unused.
void classDadosFuncionario::pIncDataBaseFerias(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                               std::string&, std::int32_t& pkCodFuncionario) {
  Trapped(DescErr, [&] {
    // The key text is built once and reused in both statements.
    const std::string key = sql::Number(pkCodFuncionario);
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT DataFerias FROM RhsDadosFuncionario "
                           "WHERE CodFuncionario = " +
                               key);
    // Only the first employee row is read, and it supplies the date for the UPDATE.
    if (!rs->EOF_()) {
      // A Null base date fails (94) instead of writing ''.
      Execute(ConnRH,
              "UPDATE RhsFerias SET "
              "DtBaseAnterior = " +
                  sql::Date(rs->Fields("DataFerias").Value()) +
                  " "
                  "WHERE CodFuncionario = " +
                  key);
    }
    rs->Close();
  });
}

// Works in the reverse direction: DataFerias is set from pnData, or from the current
// DtBaseAnterior when pnData is Null. A RhsFerias row for the employee is required even when
// pnData is given. Without one, nothing is written.
void classDadosFuncionario::pAltDataBaseFerias(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                               std::string&, std::int32_t& pkCodFuncionario, Variant& pnData) {
  Trapped(DescErr, [&] {
    const std::string key = sql::Number(pkCodFuncionario);
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT DtBaseAnterior FROM RhsFerias "
                           "WHERE CodFuncionario = " +
                               key);
    if (!rs->EOF_()) {
      // The previous date is read from the first RhsFerias row and is used only when pnData is
      // Null.
      const Variant previous = rs->Fields("DtBaseAnterior").Value();
      // A Null date to write fails (94) instead of writing ''.
      const std::string date = sql::Date(pnData.is_null() ? previous : pnData);
      // Every employee row with that CodFuncionario receives the chosen date.
      Execute(ConnRH,
              "UPDATE RhsDadosFuncionario SET "
              "DataFerias = " +
                  date +
                  " "
                  "WHERE CodFuncionario = " +
                  key);
    }
    rs->Close();
  });
}

// The query for the current largest CodFuncionario goes to NextKey along with DescErr. An empty
// optional means no key is available, and IncDadosFuncionario then inserts nothing.
std::optional<std::int32_t> classDadosFuncionario::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodFuncionario) AS MaxCod "
                 "FROM RhsDadosFuncionario");
}

// The description is built once as a function-local static and returned by reference. It binds
// each public method under a name and the ordered names of its parameters. The private fProxCodigo
// is not registered.
const com::ClassDescription<classDadosFuncionario>& classDadosFuncionario::Description() {
  using C = classDadosFuncionario;
  // AltDadosFuncionario and IncDadosFuncionario share this list because their parameter lists are
  // identical. The names must stay in the same order as the parameters, because each name is
  // matched to its parameter by position.
  static constexpr const char* kRecordParams[] = {"ConnRH",
                                                  "DescErr",
                                                  "User",
                                                  "SourceMachine",
                                                  "pkCodIndividual",
                                                  "pkCodFuncionario",
                                                  "pkCodFilial",
                                                  "pkCodVaga",
                                                  "pkCodTipoContrato",
                                                  "pnNrMatricula",
                                                  "pnDataAdmissao",
                                                  "pnDataPrimAdmissao",
                                                  "pkCodTipoAdmissao",
                                                  "pnMotivoContratacao",
                                                  "pkCodCargo",
                                                  "pkCodCA",
                                                  "pkNumBancoPagto",
                                                  "pnAgenciaPagto",
                                                  "pnContaPagto",
                                                  "pnDataOpFGTS",
                                                  "pnOptante",
                                                  "pkNumBancoFGTS",
                                                  "pnNrContaFGTS",
                                                  "pnSalarioContratual",
                                                  "pkCodTipoSalario",
                                                  "pnPeriodoPagamento",
                                                  "pnNrDepIR",
                                                  "pnIndicePericulosidade",
                                                  "pnIndiceInsalubridade",
                                                  "pnHorasDiarias",
                                                  "pnHorasSemanais",
                                                  "pnHorasMensais",
                                                  "pnHorarioTrabalho",
                                                  "pnHorasExtrasNaoExcedentes",
                                                  "pnAcrescimoNaoExcedentes",
                                                  "pnContrSindical",
                                                  "pkCodSindicato",
                                                  "pnValeRefeicao",
                                                  "pnValeTransporte",
                                                  "pnConvMedico",
                                                  "pnConvFarmacia",
                                                  "pnPercentualSAT",
                                                  "pnAlvara",
                                                  "pnMaoDeObra",
                                                  "pkCodTipoVinculo",
                                                  "pnNrDepSalFamilia",
                                                  "pnDataExameMedico",
                                                  "pnDataFerias",
                                                  "pnFichaRegistro",
                                                  "pnDataDesligamento",
                                                  "pkCodMotivoDeslig",
                                                  "pnNomeResponsavel",
                                                  "pnDataUltimaAtualizacao",
                                                  "pnGratificacao"};
  // Ten methods are registered under the class name Quorvel.classDadosFuncionario. A method left
  // out of this list cannot be called through the binding, even though it is public in C++.
  static const com::ClassDescription<C> d{
      "Quorvel.classDadosFuncionario",
      {
          com::Method<&C::fBusCodFuncionario>("fBusCodFuncionario", {"ConnRH", "DescErr", "pkCodIndividual"}),
          com::Method<&C::AltNrDepSalFamilia>(
              "AltNrDepSalFamilia", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodFuncionario", "plNovoValor"}),
          com::Method<&C::AltNrDepIR>(
              "AltNrDepIR", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodFuncionario", "plNovoValor"}),
          com::Method<&C::AltSalarioContratual>("AltSalarioContratual", {"ConnRH", "DescErr", "User", "SourceMachine",
                                                                         "pkCodFuncionario", "plNovoSalario"}),
          com::Method<&C::AltDadosFuncionario>("AltDadosFuncionario", kRecordParams),
          com::Method<&C::IncDadosFuncionario>("IncDadosFuncionario", kRecordParams),
          com::Method<&C::CarDadosFuncionario>("CarDadosFuncionario", {"ConnRH",
                                                                       "DescErr",
                                                                       "vlArray",
                                                                       "pkCodIndividual",
                                                                       "pkCodFuncionario",
                                                                       "pnNome",
                                                                       "pkCodFilial",
                                                                       "pkCodTipoAdmissao",
                                                                       "pnMotivoContratacao",
                                                                       "pnDataAdmissao",
                                                                       "pkCodCargo",
                                                                       "pkCodCA",
                                                                       "pkCodTipoVinculo",
                                                                       "pkCodSindicato",
                                                                       "pkCodMotivoDeslig",
                                                                       "pkCodTipoSalario",
                                                                       "pnPeriodoPagamento",
                                                                       "pnValeTransporte",
                                                                       "pnValeRefeicao",
                                                                       "pnConvMedico",
                                                                       "pnConvFarmacia"}),
          com::Method<&C::BusDadosFuncionario>("BusDadosFuncionario",
                                               {"ConnRH", "DescErr", "vlArray", "pkCodFuncionario"}),
          com::Method<&C::pIncDataBaseFerias>("pIncDataBaseFerias",
                                              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodFuncionario"}),
          com::Method<&C::pAltDataBaseFerias>(
              "pAltDataBaseFerias", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodFuncionario", "pnData"}),
      }};
  return d;
}

}  // namespace quorvel
