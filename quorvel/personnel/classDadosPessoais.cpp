// SPDX-License-Identifier: MIT
#include "quorvel/personnel/classDadosPessoais.h"

#include "platform/automation/array.h"
#include "platform/automation/clock.h"
#include "platform/automation/convert.h"
#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/column_values.h"
#include "quorvel/common/formatting.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// The empty masks of the postal code and of the height.
constexpr std::string_view kEmptyCep = "     -   ";
// Both masks are compared with ==, so only the exact text matches. A height string with other
// spacing, or any value that is not a string, goes on to the number path in Altura. kEmptyCep is
// tested only in the update branch of Columns; an insert writes the postal-code mask as given.
constexpr std::string_view kEmptyAltura = " ,  ";

// The types of the number columns written from Variants, as the schema
// declares them: their literals are fitted to them (FittedLiteral).
constexpr NumberType kNrFilhos = kSmallint;
// NrFilhos, Altura and Peso go through FittedLiteral with these types. NrCTPS is also a Variant
// number, but it is written with sql::OptionalNumber alone and has no entry here.
constexpr NumberType kAltura = Numeric(4, 2);
// Peso, unlike Altura, has no mask test: whatever sql::OptionalNumber makes of the Variant, a Null
// included, is handed to FittedLiteral.
constexpr NumberType kPeso = Numeric(5, 2);

// Altura: Null or the empty mask give Null; any other value must be a number,
// written quoted with a decimal point.
std::string Altura(ado::Connection& ConnRH, const Variant& value) {
  // The mask test looks at the value's text only when the Variant holds a string. A numeric zero
  // is therefore not treated as empty and is written as a number.
  if (value.is_null() || (value.is_string() && value.as_string() == kEmptyAltura)) return "Null";
  // The number text is quoted before fitting, which makes this the one number column here written
  // as a quoted literal. NrFilhos and Peso pass sql::OptionalNumber's output to FittedLiteral with
  // no sql::Quote.
  return FittedLiteral(ConnRH, sql::Quote(sql::Number(value)), kAltura);
}

// The texts that the whole-record insert and update carry in pnArray.
struct Extra {
  // Filled from cell (0, 1) of pnArray and written, quoted, to Observacoes by both the insert and
  // the update.
  std::string observacoes;
  // Filled from cell (0, 2) and written to CodPais. Both readers always replace the default 0; an
  // empty cell in an update becomes 0 explicitly.
  std::int32_t pais = 0;
};

// Needs pnArray to hold an array whose cells are read by two indices, (0, n), through as_array.
Extra ReadInsertArray(const Variant& pnArray) {
  const automation::VariantArray& a = pnArray.as_array();
  // The country cell goes straight to CInt, with no empty-string case. ReadUpdateArray, by
  // contrast, turns an empty string into 0 and hands every other value to CLng.
  Extra e{automation::CStr(a.at(0, 1)), automation::CInt(a.at(0, 2))};
  automation::CStr(a.at(0, 3));
  automation::CStr(a.at(0, 4));
  return e;
}

// Reads the same cells as ReadInsertArray and differs only in how the country cell is converted.
Extra ReadUpdateArray(const Variant& pnArray) {
  const automation::VariantArray& a = pnArray.as_array();
  const Variant& pais = a.at(0, 2);
  // Example: a cell holding "" gives pais 0 with no conversion, and "12" gives 12 through CLng. A
  // Null cell is not a string, so it is handed to CLng as it is.
  Extra e{automation::CStr(a.at(0, 1)), pais.is_string() && pais.as_string().empty() ? 0 : automation::CLng(pais)};
  automation::CStr(a.at(0, 3));
  automation::CStr(a.at(0, 4));
  return e;
}

// The columns of RhsDadosPessoais in table order, for the whole-record insert
// (under `key`) and update. The update writes the empty postal-code mask as Null.
sql::ColumnTable Columns(ado::Connection& ConnRH, sql::Write write, std::int32_t key, const std::string& pnNome,
                         const std::string& pnNomePai, const std::string& pnNomeMae, const std::string& pnLogradouro,
                         const std::string& pnEndereco, const std::string& pnNrEndereco,
                         const std::string& pnComplEndereco, const std::string& pnBairro, std::int32_t pkCodCidade,
                         const std::string& pnUF, const std::string& pnCEP, const std::string& pnTelResidencial,
                         const std::string& pnTelCelular, const std::string& pnTelRecados, const std::string& pnEMail,
                         std::int32_t pkCodEstadoCivil, const std::string& pnNomeConjuge, const Variant& pnNrFilhos,
                         const std::string& pnFilhosFicamCom, const std::string& pnSexo, const Variant& pnAltura,
                         const Variant& pnPeso, std::int32_t pkNaturalidade, std::int16_t pkCodNacionalidade,
                         const Variant& pnDataChegadaBrasil, const automation::Date& pnDataNasc,
                         std::uint8_t pkCodGrauInstrucao, const std::string& pnNrIdentidade,
                         const Variant& pnDataExpIdentidade, const std::string& pnOrgaoExpIdentidade,
                         const std::string& pnNrCPF, const std::string& pnNrPIS, const Variant& pnDataCTPS,
                         const Variant& pnNrCTPS, const std::string& pnSerieCTPS, const std::string& pnNrReservista,
                         const std::string& pnCatReservista, const std::string& pnNrCNH, const std::string& pnCatCNH,
                         const Variant& pnValidadeCNH, const std::string& pnNrTituloEleitor,
                         const std::string& pnZonaTituloEleitor, const std::string& pnSecaoTituloEleitor,
                         const std::string& pnHabProfissional, const std::string& pnNrHabilitacao,
                         std::int32_t pkCodConselho, const Variant& pnDataAposentadoria, const std::string& pnDefFisico,
                         const std::string& pnTipoDeficiencia, std::uint8_t pkCodCorPele, const std::string& pnFumante,
                         const automation::Date& pnDataUltimaAtualizacao, const std::string& pnStatus,
                         const std::string& pnSituacao, const std::string& pnCaminhoFoto, const Extra& extra) {
  using sql::kBlank;
  // Each entry gives the column name and its SQL literal. CodIndividual is marked
  // sql::kInsertOnly, so the update never rewrites the key and finds its row only through the
  // WHERE clause that AltDadosPessoais passes. `write` is consulted only for CEP: with
  // sql::kUpdate, a pnCEP equal to kEmptyCep becomes Null, while an insert quotes and stores the
  // same mask. The trailing members on Naturalidade and CodPais are passed as they stand.
  return {
      {"CodIndividual", sql::Number(key), kBlank, sql::kInsertOnly},
      {"Nome", sql::Quote(pnNome)},
      {"NomePai", sql::Quote(pnNomePai)},
      {"NomeMae", sql::Quote(pnNomeMae)},
      {"Logradouro", sql::Quote(pnLogradouro)},
      {"Endereco", sql::Quote(pnEndereco)},
      {"NrEndereco", sql::Quote(pnNrEndereco)},
      {"ComplEndereco", sql::Quote(pnComplEndereco)},
      {"Bairro", sql::Quote(pnBairro)},
      {"CodCidade", sql::Number(pkCodCidade), kBlank},
      {"UF", sql::Quote(pnUF)},
      {"CEP", write == sql::kUpdate && pnCEP == kEmptyCep ? "Null" : sql::Quote(pnCEP)},
      {"TelResidencial", sql::Quote(pnTelResidencial)},
      {"TelCelular", sql::Quote(pnTelCelular)},
      {"TelRecados", sql::Quote(pnTelRecados)},
      {"EMail", sql::Quote(pnEMail)},
      {"CodEstadoCivil", sql::Number(pkCodEstadoCivil), kBlank},
      {"NomeConjuge", sql::Quote(pnNomeConjuge)},
      {"NrFilhos", FittedLiteral(ConnRH, sql::OptionalNumber(pnNrFilhos), kNrFilhos), kBlank},
      {"FilhosFicamCom", sql::Quote(pnFilhosFicamCom)},
      {"Sexo", sql::Quote(pnSexo)},
      {"Altura", Altura(ConnRH, pnAltura), kBlank},
      {"Peso", FittedLiteral(ConnRH, sql::OptionalNumber(pnPeso), kPeso), kBlank},
      {"Naturalidade", sql::Number(pkNaturalidade), kBlank, {.after_listed = ",  "}},
      {"CodNacionalidade", sql::Number(pkCodNacionalidade), kBlank},
      {"DataChegadaBrasil", sql::OptionalDate(pnDataChegadaBrasil), kBlank},
      {"DataNasc", sql::Date(pnDataNasc)},
      {"CodGrauInstrucao", sql::Number(pkCodGrauInstrucao), kBlank},
      {"NrIdentidade", sql::Quote(pnNrIdentidade)},
      {"DataExpIdentidade", sql::OptionalDate(pnDataExpIdentidade), kBlank},
      {"OrgaoExpIdentidade", sql::Quote(pnOrgaoExpIdentidade)},
      {"NrCPF", sql::Quote(pnNrCPF)},
      {"NrPIS", sql::Quote(pnNrPIS)},
      {"DataCTPS", sql::OptionalDate(pnDataCTPS), kBlank},
      {"NrCTPS", sql::OptionalNumber(pnNrCTPS), kBlank},
      {"SerieCTPS", sql::Quote(pnSerieCTPS)},
      {"NrReservista", sql::Quote(pnNrReservista)},
      {"CatReservista", sql::Quote(pnCatReservista)},
      {"NrCNH", sql::Quote(pnNrCNH)},
      {"CatCNH", sql::Quote(pnCatCNH)},
      {"ValidadeCNH", sql::OptionalDate(pnValidadeCNH), kBlank},
      {"NrTituloEleitor", sql::Quote(pnNrTituloEleitor)},
      {"ZonaTituloEleitor", sql::Quote(pnZonaTituloEleitor)},
      {"SecaoTituloEleitor", sql::Quote(pnSecaoTituloEleitor)},
      {"HabProfissional", sql::Quote(pnHabProfissional)},
      {"NrHabilitacao", sql::Quote(pnNrHabilitacao)},
      {"CodConselho", sql::Number(pkCodConselho), kBlank},
      {"DataAposentadoria", sql::OptionalDate(pnDataAposentadoria), kBlank},
      {"DefFisico", sql::Quote(pnDefFisico)},
      {"TipoDeficiencia", sql::Quote(pnTipoDeficiencia)},
      {"CodCorPele", sql::Number(pkCodCorPele), kBlank},
      {"Fumante", sql::Quote(pnFumante)},
      {"DataUltimaAtualizacao", sql::Date(pnDataUltimaAtualizacao)},
      {"Status", sql::Quote(pnStatus)},
      {"Situacao", sql::Quote(pnSituacao)},
      {"CaminhoFoto", sql::Quote(pnCaminhoFoto)},
      {"Observacoes", sql::Quote(extra.observacoes)},
      {"CodPais", sql::Number(extra.pais), kBlank, {.listed = "codPais"}},
  };
}

// "(Idade)": whole days since DataNasc over 365.25, read back from its
// regional text as Val does (the Brazilian decimal comma stops the reading).
Variant Idade(Record& record) {
  // Both dates are taken as their serial values, so the difference counts days, with a fraction if
  // either value carries a time of day. For a birth date 9131 days back, days is 9131.
  const double days = automation::Today().value - automation::CDate(record.Field("DataNasc")).value;
  // CLng makes the day count whole before the division. With 9131 days the quotient is 9131 /
  // 365.25 = 24.9993, not yet 25.
  const double years = automation::CLng(Variant(days)) / 365.25;
  // Continuing the example, 24.9993 becomes text with a decimal comma and is read back as 24. The
  // column therefore shows completed years even though the division itself does not truncate.
  return Variant(ReadBackAsText(years));
}

}  // namespace

// Reads one field by key. When no row matches, pnStatus keeps whatever the caller passed in, and
// nothing in this method marks that case.
void classDadosPessoais::BusStatus(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodIndividual,
                                   std::string& pnStatus) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT Status "
                           "FROM RhsDadosPessoais "
                           "WHERE CodIndividual = " +
                               sql::Number(pkCodIndividual));
    if (!rs->EOF_()) Copy(*rs, "Status", pnStatus);
    rs->Close();
  });
}

// User and SourceMachine stay unnamed, so this method does not use them. Unlike AltStatus, this
// update leaves DataUltimaAtualizacao as it was. An unknown key makes the UPDATE match no rows,
// and nothing here reports that.
void classDadosPessoais::AltSituacao(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                     std::int32_t& pkCodIndividual, std::string& pnSituacao) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "UPDATE RhsDadosPessoais "
            "SET Situacao = " +
                sql::Quote(pnSituacao) + "WHERE CodIndividual = " + sql::Number(pkCodIndividual));
  });
}

// Collects the distinct non-empty values of one column for a pick list. Rows whose value is Null
// are dropped as well, since in SQL a comparison of Null with '' is never true. There is no ORDER
// BY, so the list comes in whatever order the database returns.
void classDadosPessoais::CarComboHabProfissional(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Trapped(DescErr, [&] {
    LoadCombo(ConnRH,
              "SELECT DISTINCT HabProfissional "
              "FROM RhsDadosPessoais "
              "WHERE HabProfissional <> ''",
              vlArray, "HabProfissional");
  });
}

// Same pattern as CarComboHabProfissional, for Bairro, and also unordered.
void classDadosPessoais::CarComboBairro(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Trapped(DescErr, [&] {
    LoadCombo(ConnRH,
              "SELECT DISTINCT Bairro "
              "FROM RhsDadosPessoais "
              "WHERE Bairro <> ''",
              vlArray, "Bairro");
  });
}

// Same pattern for Logradouro, unordered.
void classDadosPessoais::CarComboLogradouro(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Trapped(DescErr, [&] {
    LoadCombo(ConnRH,
              "SELECT DISTINCT Logradouro "
              "FROM RhsDadosPessoais "
              "WHERE Logradouro <> ''",
              vlArray, "Logradouro");
  });
}

// Same pattern for Endereco, unordered.
void classDadosPessoais::CarComboEndereco(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Trapped(DescErr, [&] {
    LoadCombo(ConnRH,
              "SELECT DISTINCT Endereco "
              "FROM RhsDadosPessoais "
              "WHERE Endereco <> ''",
              vlArray, "Endereco");
  });
}

// The one pick list here that asks the database to sort its values.
void classDadosPessoais::CarComboFilhosFicamCom(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Trapped(DescErr, [&] {
    LoadCombo(ConnRH,
              "SELECT DISTINCT FilhosFicamCom "
              "FROM RhsDadosPessoais "
              "WHERE FilhosFicamCom <> '' "
              "ORDER BY FilhosFicamCom ",
              vlArray, "FilhosFicamCom");
  });
}

// Writes the new status together with a DataUltimaAtualizacao taken from automation::Today, a date
// computed here rather than by a database function. As in AltSituacao, the user and machine
// arguments go unused.
void classDadosPessoais::AltStatus(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                   std::int32_t& pkCodIndividual, std::string& pnStatus) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "UPDATE RhsDadosPessoais SET "
            "Status = " +
                sql::Quote(pnStatus) +
                ", "
                "DataUltimaAtualizacao = " +
                sql::Date(automation::Today()) +
                " "
                "WHERE CodIndividual = " +
                sql::Number(pkCodIndividual));
  });
}

// Rewrites every column of the record except CodIndividual, so each field must be passed with its
// current value even when only one changes. pnArray supplies Observacoes and CodPais.
void classDadosPessoais::AltDadosPessoais(
    ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodIndividual, std::string& pnNome,
    std::string& pnNomePai, std::string& pnNomeMae, std::string& pnLogradouro, std::string& pnEndereco,
    std::string& pnNrEndereco, std::string& pnComplEndereco, std::string& pnBairro, std::int32_t& pkCodCidade,
    std::string& pnUF, std::string& pnCEP, std::string& pnTelResidencial, std::string& pnTelCelular,
    std::string& pnTelRecados, std::string& pnEMail, std::int32_t& pkCodEstadoCivil, std::string& pnNomeConjuge,
    Variant& pnNrFilhos, std::string& pnFilhosFicamCom, std::string& pnSexo, Variant& pnAltura, Variant& pnPeso,
    std::int32_t& pkNaturalidade, std::int16_t& pkCodNacionalidade, Variant& pnDataChegadaBrasil,
    automation::Date& pnDataNasc, std::uint8_t& pkCodGrauInstrucao, std::string& pnNrIdentidade,
    Variant& pnDataExpIdentidade, std::string& pnOrgaoExpIdentidade, std::string& pnNrCPF, std::string& pnNrPIS,
    Variant& pnDataCTPS, Variant& pnNrCTPS, std::string& pnSerieCTPS, std::string& pnNrReservista,
    std::string& pnCatReservista, std::string& pnNrCNH, std::string& pnCatCNH, Variant& pnValidadeCNH,
    std::string& pnNrTituloEleitor, std::string& pnZonaTituloEleitor, std::string& pnSecaoTituloEleitor,
    std::string& pnHabProfissional, std::string& pnNrHabilitacao, std::int32_t& pkCodConselho,
    Variant& pnDataAposentadoria, std::string& pnDefFisico, std::string& pnTipoDeficiencia, std::uint8_t& pkCodCorPele,
    std::string& pnFumante, automation::Date& pnDataUltimaAtualizacao, std::string& pnStatus, std::string& pnSituacao,
    std::string& pnCaminhoFoto, Variant& pnArray) {
  // pnArray is read before Trapped begins, so this reading runs outside the guarded block that
  // wraps the statement.
  const Extra extra = ReadUpdateArray(pnArray);
  Trapped(DescErr, [&] {
    // sql::kUpdate is the switch that leaves out the insert-only key column and turns the empty
    // CEP mask into Null.
    std::string s = sql::Update(
        "RhsDadosPessoais",
        Columns(ConnRH, sql::kUpdate, pkCodIndividual, pnNome, pnNomePai, pnNomeMae, pnLogradouro, pnEndereco,
                pnNrEndereco, pnComplEndereco, pnBairro, pkCodCidade, pnUF, pnCEP, pnTelResidencial, pnTelCelular,
                pnTelRecados, pnEMail, pkCodEstadoCivil, pnNomeConjuge, pnNrFilhos, pnFilhosFicamCom, pnSexo, pnAltura,
                pnPeso, pkNaturalidade, pkCodNacionalidade, pnDataChegadaBrasil, pnDataNasc, pkCodGrauInstrucao,
                pnNrIdentidade, pnDataExpIdentidade, pnOrgaoExpIdentidade, pnNrCPF, pnNrPIS, pnDataCTPS, pnNrCTPS,
                pnSerieCTPS, pnNrReservista, pnCatReservista, pnNrCNH, pnCatCNH, pnValidadeCNH, pnNrTituloEleitor,
                pnZonaTituloEleitor, pnSecaoTituloEleitor, pnHabProfissional, pnNrHabilitacao, pkCodConselho,
                pnDataAposentadoria, pnDefFisico, pnTipoDeficiencia, pkCodCorPele, pnFumante, pnDataUltimaAtualizacao,
                pnStatus, pnSituacao, pnCaminhoFoto, extra),
        "WHERE CodIndividual = " + sql::Number(pkCodIndividual));
    // s goes to fAjustaSql by reference for ConnRH before Execute, so the text that runs is the
    // adjusted one, not the one just built.
    fAjustaSql(ConnRH, s);
    Execute(ConnRH, s);
  });
}

// Gets its key through InsertTrapped, which receives fProxCodigo as the key source and the
// statement builder as a function of that key. The builder writes the key as CodIndividual, the
// one insert-only column in Columns.
void classDadosPessoais::IncDadosPessoais(
    ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodIndividual, std::string& pnNome,
    std::string& pnNomePai, std::string& pnNomeMae, std::string& pnLogradouro, std::string& pnEndereco,
    std::string& pnNrEndereco, std::string& pnComplEndereco, std::string& pnBairro, std::int32_t& pkCodCidade,
    std::string& pnUF, std::string& pnCEP, std::string& pnTelResidencial, std::string& pnTelCelular,
    std::string& pnTelRecados, std::string& pnEMail, std::int32_t& pkCodEstadoCivil, std::string& pnNomeConjuge,
    Variant& pnNrFilhos, std::string& pnFilhosFicamCom, std::string& pnSexo, Variant& pnAltura, Variant& pnPeso,
    std::int32_t& pkNaturalidade, std::int16_t& pkCodNacionalidade, Variant& pnDataChegadaBrasil,
    automation::Date& pnDataNasc, std::uint8_t& pkCodGrauInstrucao, std::string& pnNrIdentidade,
    Variant& pnDataExpIdentidade, std::string& pnOrgaoExpIdentidade, std::string& pnNrCPF, std::string& pnNrPIS,
    Variant& pnDataCTPS, Variant& pnNrCTPS, std::string& pnSerieCTPS, std::string& pnNrReservista,
    std::string& pnCatReservista, std::string& pnNrCNH, std::string& pnCatCNH, Variant& pnValidadeCNH,
    std::string& pnNrTituloEleitor, std::string& pnZonaTituloEleitor, std::string& pnSecaoTituloEleitor,
    std::string& pnHabProfissional, std::string& pnNrHabilitacao, std::int32_t& pkCodConselho,
    Variant& pnDataAposentadoria, std::string& pnDefFisico, std::string& pnTipoDeficiencia, std::uint8_t& pkCodCorPele,
    std::string& pnFumante, automation::Date& pnDataUltimaAtualizacao, std::string& pnStatus, std::string& pnSituacao,
    std::string& pnCaminhoFoto, Variant& pnArray) {
  // As in AltDadosPessoais, pnArray is read before the guarded block begins.
  const Extra extra = ReadInsertArray(pnArray);
  // pkCodIndividual is handed to InsertTrapped together with the table and key-column names. The
  // builder below works only from the key it is given, never from the value pkCodIndividual held
  // on entry.
  InsertTrapped(
      ConnRH, DescErr, pkCodIndividual, {"RhsDadosPessoais", "CodIndividual"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        // Same column builder as the update, but with sql::kInsert: CodIndividual is written, and
        // a CEP equal to the empty mask is stored as the quoted mask.
        std::string s = sql::Insert(
            "RhsDadosPessoais",
            Columns(ConnRH, sql::kInsert, key, pnNome, pnNomePai, pnNomeMae, pnLogradouro, pnEndereco, pnNrEndereco,
                    pnComplEndereco, pnBairro, pkCodCidade, pnUF, pnCEP, pnTelResidencial, pnTelCelular, pnTelRecados,
                    pnEMail, pkCodEstadoCivil, pnNomeConjuge, pnNrFilhos, pnFilhosFicamCom, pnSexo, pnAltura, pnPeso,
                    pkNaturalidade, pkCodNacionalidade, pnDataChegadaBrasil, pnDataNasc, pkCodGrauInstrucao,
                    pnNrIdentidade, pnDataExpIdentidade, pnOrgaoExpIdentidade, pnNrCPF, pnNrPIS, pnDataCTPS, pnNrCTPS,
                    pnSerieCTPS, pnNrReservista, pnCatReservista, pnNrCNH, pnCatCNH, pnValidadeCNH, pnNrTituloEleitor,
                    pnZonaTituloEleitor, pnSecaoTituloEleitor, pnHabProfissional, pnNrHabilitacao, pkCodConselho,
                    pnDataAposentadoria, pnDefFisico, pnTipoDeficiencia, pkCodCorPele, pnFumante,
                    pnDataUltimaAtualizacao, pnStatus, pnSituacao, pnCaminhoFoto, extra));
        fAjustaSql(ConnRH, s);
        Execute(ConnRH, s);
      });
}

// Fills vlArray from one joined row, taking columns in the order of kColumns rather than the
// SELECT order. Every join is LEFT, so a person whose code has no match in CadEndCidades,
// RhsEstadoCivil or another lookup table is still returned, with a Null description.
void classDadosPessoais::BusDadosPessoais(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                          std::int32_t& pkCodIndividual) {
  // An entry with two names reads the second from the record and lists it under the first; a
  // single name serves for both. Examples are CodCidadeRes, read from CodCidade, and
  // DescrEstadoCivil, read from EstadoCivil, which the query returns under its own name.
  static constexpr Column kColumns[] = {{"CodIndividual"},
                                        {"Nome"},
                                        {"NomePai"},
                                        {"NomeMae"},
                                        {"Logradouro"},
                                        {"Endereco"},
                                        {"NrEndereco"},
                                        {"ComplEndereco"},
                                        {"Bairro"},
                                        {"CodCidadeRes", "CodCidade"},
                                        {"DescrCidadeRes"},
                                        {"UF"},
                                        {"CEP"},
                                        {"TelResidencial"},
                                        {"TelCelular"},
                                        {"TelRecados"},
                                        {"EMail"},
                                        {"CodEstadoCivil"},
                                        {"DescrEstadoCivil", "EstadoCivil"},
                                        {"NomeConjuge"},
                                        {"NrFilhos"},
                                        {"FilhosFicamCom"},
                                        {"Sexo"},
                                        {"Altura"},
                                        {"Peso"},
                                        {"CodCidadeNat", "Naturalidade"},
                                        {"DescrCidadeNat"},
                                        {"CodNacionalidade"},
                                        {"DescrNacionalidade", "Nacionalidade"},
                                        {"DataChegadaBrasil"},
                                        {"DataNasc"},
                                        {"CodGrauInstrucao"},
                                        {"GrauInstrucao"},
                                        {"NrIdentidade"},
                                        {"DataExpIdentidade"},
                                        {"OrgaoExpIdentidade"},
                                        {"NrCPF"},
                                        {"NrPIS"},
                                        {"DataCTPS"},
                                        {"NrCTPS"},
                                        {"SerieCTPS"},
                                        {"NrReservista"},
                                        {"CatReservista"},
                                        {"NrCNH"},
                                        {"CatCNH"},
                                        {"ValidadeCNH"},
                                        {"NrTituloEleitor"},
                                        {"ZonaTituloEleitor"},
                                        {"SecaoTituloEleitor"},
                                        {"HabProfissional"},
                                        {"NrHabilitacao"},
                                        {"CodConselho"},
                                        {"NomeConselho"},
                                        {"DataAposentadoria"},
                                        {"DefFisico"},
                                        {"TipoDeficiencia"},
                                        {"CodCorPele"},
                                        {"CorPele"},
                                        {"Fumante"},
                                        {"DataUltimaAtualizacao"},
                                        {"Status"},
                                        {"Situacao"},
                                        {"CaminhoFoto"},
                                        {"Observacoes"},
                                        {"CopPais", "CodPais"}};
  // Pins the list at 65 entries, so adding or removing a column without updating this count stops
  // the build.
  static_assert(std::size(kColumns) == 65);
  Trapped(DescErr, [&] {
    // CadEndCidades is joined twice: as CadCidade on CodCidade and as RhsCidadeNat on
    // Naturalidade. This gives the two city descriptions their separate names, DescrCidadeRes and
    // DescrCidadeNat.
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsDadosPessoais.*, CadCidade.Cidade AS DescrCidadeRes, "
             "RhsEstadoCivil.EstadoCivil, RhsCidadeNat.Cidade AS DescrCidadeNat, "
             "RhsNacionalidade.Nacionalidade, RhsGrauInstrucao.GrauInstrucao, "
             "RhsConselho.NomeConselho, RhsCorPele.CorPele "
             "FROM ((((((( RhsDadosPessoais "
             "LEFT JOIN CadEndCidades as CadCidade on CadCidade.CodCidade =  RhsDadosPessoais.CodCidade) "
             "LEFT JOIN RhsEstadoCivil ON RhsEstadoCivil.CodEstadoCivil = RhsDadosPessoais.CodEstadoCivil) "
             "LEFT JOIN CadEndCidades AS RhsCidadeNat ON RhsCidadeNat.CodCidade = RhsDadosPessoais.Naturalidade) "
             "LEFT JOIN RhsNacionalidade ON RhsNacionalidade.CodNacionalidade = RhsDadosPessoais.CodNacionalidade) "
             "LEFT JOIN RhsGrauInstrucao ON RhsGrauInstrucao.CodGrauInstrucao = RhsDadosPessoais.CodGrauInstrucao) "
             "LEFT JOIN RhsConselho ON RhsConselho.CodConselho = RhsDadosPessoais.CodConselho) "
             "LEFT JOIN RhsCorPele ON RhsCorPele.CodCorPele = RhsDadosPessoais.CodCorPele) "
             "WHERE RhsDadosPessoais.CodIndividual = " +
                 sql::Number(pkCodIndividual));
    FillRecord(*rs, vlArray, kColumns);
    rs->Close();
  });
}

// Same shape as BusStatus, for Nome: an unknown key leaves pnNome as passed.
void classDadosPessoais::BusNome(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodIndividual,
                                 std::string& pnNome) {
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT Nome "
                           "FROM RhsDadosPessoais "
                           "WHERE CodIndividual = " +
                               sql::Number(pkCodIndividual));
    if (!rs->EOF_()) Copy(*rs, "Nome", pnNome);
    rs->Close();
  });
}

// result is set to 0 before the guarded block and replaced only after the query has run, so 0
// remains if anything before that assignment throws. It becomes -1 when no row has this CPF, and
// otherwise the first row's CodIndividual. The match is exact on the stored text, with no UPPER
// and no fAjustaSql. When several people share the number, which key comes first is not fixed, as
// there is no ORDER BY.
void classDadosPessoais::fExisteCPF(ado::Connection& ConnRH, std::string& DescErr, std::string& pnNrCPF,
                                    std::int32_t& result) {
  result = 0;
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT DISTINCT CodIndividual, NrCPF "
                           "FROM RhsDadosPessoais "
                           "WHERE NrCPF = " +
                               sql::Quote(pnNrCPF));
    std::int32_t key = -1;
    if (!rs->EOF_()) Copy(*rs, "CodIndividual", key);
    result = key;
    rs->Close();
  });
}

// Same result scheme as fExisteCPF, but both sides are upper-cased, so "ab123" and "AB123" count
// as the same identity number. The statement also passes through fAjustaSql before it opens.
void classDadosPessoais::fExisteNrIdentidade(ado::Connection& ConnRH, std::string& DescErr, std::string& pnNrIdentidade,
                                             std::int32_t& result) {
  result = 0;
  Trapped(DescErr, [&] {
    std::string s =
        "SELECT DISTINCT CodIndividual, NrIdentidade "
        "FROM RhsDadosPessoais "
        "WHERE UPPER(NrIdentidade) = " +
        sql::QuoteUpper(pnNrIdentidade);
    fAjustaSql(ConnRH, s);
    RecordsetPtr rs = Open(ConnRH, s);
    std::int32_t key = -1;
    if (!rs->EOF_()) Copy(*rs, "CodIndividual", key);
    result = key;
    rs->Close();
  });
}

// Case-insensitive like fExisteNrIdentidade, but it returns only a bool. It gives false both when
// no name matches and when anything before the last assignment throws, so the two cases give the
// same result.
void classDadosPessoais::fExisteNome(ado::Connection& ConnRH, std::string& DescErr, std::string& pnNome, bool& result) {
  result = false;
  Trapped(DescErr, [&] {
    std::string s =
        "SELECT DISTINCT Nome "
        "FROM RhsDadosPessoais "
        "WHERE UPPER(Nome) = " +
        sql::QuoteUpper(pnNome);
    fAjustaSql(ConnRH, s);
    RecordsetPtr rs = Open(ConnRH, s);
    result = !rs->EOF_();
    rs->Close();
  });
}

// Each argument from pkCodIndividual through pnSituacao goes to sql::Filter with its SQL prefix
// and formatter. The key, name, identity and CPF are compared with LIKE and the rest with =, and
// where.Clause combines the conditions.
void classDadosPessoais::CarDadosPessoais(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                          Variant& pkCodIndividual, Variant& pnNome, Variant& pkCodCidade,
                                          Variant& pnUF, Variant& pnSexo, Variant& pkCodNacionalidade,
                                          Variant& pnNrIdentidade, Variant& pnNrCPF, Variant& pnDefFisico,
                                          Variant& pnArrayStatus, Variant& pnSituacao) {
  // The output columns differ from the SELECT list. "(Idade)" has no field and is computed per row
  // by Idade from DataNasc, so the query must keep selecting DataNasc.
  static constexpr Column kColumns[] = {{"CodIndividual"}, {"Nome"},    {"Status"},       {"(Idade)", {}, &Idade},
                                        {"DataNasc"},      {"Sexo"},    {"NrIdentidade"}, {"NrCPF"},
                                        {"Situacao"},      {"NomePai"}, {"NomeMae"}};
  Trapped(DescErr, [&] {
    sql::Filter where;
    where.Add(pkCodIndividual, "cstr(CodIndividual) LIKE ", sql::Text);
    where.Add(pnNome, "UPPER(Nome) LIKE ", sql::UpperText);
    where.Add(pkCodCidade, "CodCidade = ", sql::Number);
    where.Add(pnUF, "UF = ", sql::Text);
    where.Add(pnSexo, "Sexo = ", sql::Text);
    where.Add(pkCodNacionalidade, "CodNacionalidade = ", sql::Number);
    where.Add(pnNrIdentidade, "UPPER(NrIdentidade) LIKE ", sql::UpperText);
    where.Add(pnNrCPF, "UPPER(NrCPF) LIKE ", sql::UpperText);
    where.Add(pnDefFisico, "DefFisico = ", sql::Text);
    // The statuses are joined with OR inside one pair of parentheses, and that group is added as a
    // single condition. Two values, for example, give (Status = <first> OR Status = <second>).
    if (!pnArrayStatus.is_null()) {
      const automation::VariantArray& statuses = pnArrayStatus.as_array();
      std::string group;
      // statuses.at takes a single index here and the loop starts at 0, whereas the knowledge
      // codes in CarDadosPessoaisFiltro start at index 1.
      for (long i = 0; i <= statuses.ubound(1); ++i)
        group += (i == 0 ? "(" : " OR ") + ("Status = " + sql::Text(statuses.at(i)));
      where.Add(group + ")");
    }
    where.Add(pnSituacao, "Situacao = ", sql::Text);
    // The ORDER BY follows the filter clause, so rows come back sorted by Nome whatever filters
    // apply.
    std::string s =
        "SELECT CodIndividual, Nome, NomePai, NomeMae, DataNasc, Sexo, NrIdentidade, "
        "NrCPF, Status, Situacao "
        "FROM RhsDadosPessoais " +
        where.Clause() + " ORDER BY Nome";
    // Adjusted only after all filters are in, so the UPPER, LIKE and cstr text from sql::Filter
    // also passes through fAjustaSql.
    fAjustaSql(ConnRH, s);
    LoadList(ConnRH, s, vlArray, kColumns);
  });
}

// Searches only people who are also candidates. The FROM is RhsDadosCandidato inner-joined to
// RhsDadosPessoais, so a person without a RhsDadosCandidato row never appears. The Situacao shown
// and filtered is the candidate's, not the personal record's.
void classDadosPessoais::CarDadosPessoaisFiltro(
    ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pnSexo, Variant& pnFumante,
    Variant& pkCodCargoPret, Variant& pkCodEstadoCivil, Variant& pnFilhos, Variant& pnDispHorasExtras,
    Variant& pnDispViagens, Variant& pnMeioTransporte, Variant& pnIdadeInicial, Variant& pnIdadeFinal,
    Variant& pkCidadeResid, Variant& pkCodGrauInstrucao, Variant& pkCodCargoExper, Variant& pnExperMin,
    Variant& pnSituacaoCandidato, Variant& pnArrayConhec) {
  // CodCandidato comes last, so each row carries both keys. "(Idade)" again comes from Idade and
  // DataNasc.
  static constexpr Column kColumns[] = {
      {"CodIndividual"}, {"Nome"},  {"Status"},  {"Situacao"}, {"(Idade)", {}, &Idade}, {"DataNasc"}, {"Sexo"},
      {"NrIdentidade"},  {"NrCPF"}, {"NomePai"}, {"NomeMae"},  {"CodCandidato"}};
  Trapped(DescErr, [&] {
    sql::Filter where;
    where.Add(pnSexo, "UPPER(Sexo) = ", sql::UpperText);
    where.Add(pnFumante, "UPPER(Fumante) = ", sql::UpperText);
    // The candidate's other tables are asked with IN, not joined: a join
    // would repeat each candidate once per row of each table.
    if (!pkCodCargoPret.is_null())
      where.Add("RhsDadosCandidato.CodCandidato IN (SELECT CodCandidato FROM RhsCargoCandidato WHERE CodCargo = " +
                sql::Number(pkCodCargoPret) + ")");
    where.Add(pkCodEstadoCivil, "CodEstadoCivil = ", sql::Number);
    // Only "S" asks for children. Any other non-Null value, such as "N" or "s", gives NrFilhos =
    // 0. A row whose NrFilhos is Null passes neither test.
    if (!pnFilhos.is_null()) where.Add(automation::CStr(pnFilhos) == "S" ? "NrFilhos > 0" : "NrFilhos = 0");
    where.Add(pnDispHorasExtras, "DispHorasExtras = ", sql::Text);
    where.Add(pnDispViagens, "DispViagens = ", sql::Text);
    where.Add(pnMeioTransporte, "MeioTransporte = ", sql::Text);
    // age holds one more closing parenthesis than it opens, and each use prefixes "(", so the
    // condition reads ((<days of now()>-<days of DataNasc>) / 365.25) >= followed by the minimum.
    // Unlike the "(Idade)" column, this age is fractional: 24.9993 passes a minimum of 24.9 but
    // fails 25.
    const std::string age = "(" + DateDays(ConnRH, "now()") + "-" + DateDays(ConnRH, "DataNasc") + ") / 365.25)";
    where.Add(pnIdadeInicial, "(" + age + " >= ", sql::Number);
    where.Add(pnIdadeFinal, " (" + age + " <= ", sql::Number);
    where.Add(pkCidadeResid, "RhsDadosPessoais.CodCidade = ", sql::Number);
    where.Add(pkCodGrauInstrucao, "CodGrauInstrucao >= ", sql::Number);
    // The experience in years is the day count over 365.0: PostgreSQL's
    // date - date is an integer, and over 365 its quotient would be whole years.
    if (!pkCodCargoExper.is_null()) {
      // Without pnExperMin, any RhsExperCandidato row for the cargo qualifies. With it, the
      // candidate's rows for that cargo are grouped and their day spans summed, a row with a Null
      // DataSaida counting up to today's date. Two spans of 400 and 330 days give 730 / 365.0 =
      // 2.0, enough for a minimum of 2.
      const std::string cargo = sql::Number(pkCodCargoExper);
      std::string condition =
          "RhsDadosCandidato.CodCandidato IN (SELECT CodCandidato FROM RhsExperCandidato WHERE CodCargo = " + cargo;
      if (!pnExperMin.is_null())
        condition += " GROUP BY CodCandidato HAVING (SUM(" +
                     DateDays(ConnRH, "(CASE WHEN DataSaida is null then  '" +
                                          fFormataDataSql(Variant(automation::Today())) + "'else  DataSaida end )") +
                     " - " + DateDays(ConnRH, "(DataEntrada)") + ")/365.0) >= " + sql::Number(pnExperMin);
      where.Add(condition + ")");
    }
    where.Add(pnSituacaoCandidato, "RhsDadosCandidato.Situacao = ", sql::Text);
    // Each code from index 1 to the upper bound opens one subquery on RhsConhecCandidato, nested
    // through AND CodCandidato IN, so a candidate must have every listed code; index 0 is not
    // read. The pattern '%.<code>.%' matches the code as one dot-delimited part of
    // CodCompletoConhec.
    if (!pnArrayConhec.is_null()) {
      const automation::VariantArray& codes = pnArrayConhec.as_array();
      const long last = codes.ubound(1);
      std::string nest;
      for (long i = 1; i <= last; ++i) {
        nest +=
            "(SELECT CodCandidato FROM RhsConhecCandidato "
            "INNER JOIN RhsConhecimento ON "
            "RhsConhecimento.CodConhec = RhsConhecCandidato.CodConhec WHERE "
            "CodCompletoConhec LIKE " +
            sql::Quote("%." + automation::CStr(codes.at(i)) + ".%");
        if (i < last) nest += " AND CodCandidato IN ";
      }
      // Adds one closing parenthesis per subquery opened. With codes at indices 1, 2 and 3, the
      // string ends in three of them after the third LIKE pattern.
      if (last >= 1) nest += std::string(static_cast<std::size_t>(last), ')');
      where.Add("RhsDadosCandidato.CodCandidato IN " + nest);
    }
    // One row per candidate: the key of each table is joined.
    std::string s =
        "SELECT RhsDadosPessoais.CodIndividual, Nome, NomePai, NomeMae, "
        "DataNasc, Sexo, NrIdentidade, NrCPF, Status, RhsDadosCandidato.Situacao, "
        "RhsDadosCandidato.CodCandidato "
        "FROM RhsDadosCandidato "
        "INNER JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosCandidato.CodIndividual " +
        where.Clause() + " ORDER BY Nome";
    fAjustaSql(ConnRH, s);
    LoadList(ConnRH, s, vlArray, kColumns);
  });
}

// NextKey receives the query for the highest CodIndividual in use. This is the key source that
// IncDadosPessoais hands to InsertTrapped.
std::optional<std::int32_t> classDadosPessoais::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodIndividual) AS MaxCod "
                 "FROM RhsDadosPessoais");
}

// Built once, on the first call, as a function-local static and returned by reference afterwards.
// The name lists give each exposed method's parameters in C++ order, including User and
// SourceMachine where the method ignores them. fProxCodigo is not listed among them.
const com::ClassDescription<classDadosPessoais>& classDadosPessoais::Description() {
  using C = classDadosPessoais;
  static const com::ClassDescription<C> d{
      "Quorvel.classDadosPessoais",
      {
          com::Method<&C::BusStatus>("BusStatus", {"ConnRH", "DescErr", "pkCodIndividual", "pnStatus"}),
          com::Method<&C::AltSituacao>("AltSituacao",
                                       {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodIndividual", "pnSituacao"}),
          com::Method<&C::CarComboHabProfissional>("CarComboHabProfissional", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::CarComboBairro>("CarComboBairro", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::CarComboLogradouro>("CarComboLogradouro", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::CarComboEndereco>("CarComboEndereco", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::CarComboFilhosFicamCom>("CarComboFilhosFicamCom", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::AltStatus>("AltStatus",
                                     {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodIndividual", "pnStatus"}),
          com::Method<&C::AltDadosPessoais>("AltDadosPessoais", {"ConnRH",
                                                                 "DescErr",
                                                                 "pkCodIndividual",
                                                                 "pnNome",
                                                                 "pnNomePai",
                                                                 "pnNomeMae",
                                                                 "pnLogradouro",
                                                                 "pnEndereco",
                                                                 "pnNrEndereco",
                                                                 "pnComplEndereco",
                                                                 "pnBairro",
                                                                 "pkCodCidade",
                                                                 "pnUF",
                                                                 "pnCEP",
                                                                 "pnTelResidencial",
                                                                 "pnTelCelular",
                                                                 "pnTelRecados",
                                                                 "pnEMail",
                                                                 "pkCodEstadoCivil",
                                                                 "pnNomeConjuge",
                                                                 "pnNrFilhos",
                                                                 "pnFilhosFicamCom",
                                                                 "pnSexo",
                                                                 "pnAltura",
                                                                 "pnPeso",
                                                                 "pkNaturalidade",
                                                                 "pkCodNacionalidade",
                                                                 "pnDataChegadaBrasil",
                                                                 "pnDataNasc",
                                                                 "pkCodGrauInstrucao",
                                                                 "pnNrIdentidade",
                                                                 "pnDataExpIdentidade",
                                                                 "pnOrgaoExpIdentidade",
                                                                 "pnNrCPF",
                                                                 "pnNrPIS",
                                                                 "pnDataCTPS",
                                                                 "pnNrCTPS",
                                                                 "pnSerieCTPS",
                                                                 "pnNrReservista",
                                                                 "pnCatReservista",
                                                                 "pnNrCNH",
                                                                 "pnCatCNH",
                                                                 "pnValidadeCNH",
                                                                 "pnNrTituloEleitor",
                                                                 "pnZonaTituloEleitor",
                                                                 "pnSecaoTituloEleitor",
                                                                 "pnHabProfissional",
                                                                 "pnNrHabilitacao",
                                                                 "pkCodConselho",
                                                                 "pnDataAposentadoria",
                                                                 "pnDefFisico",
                                                                 "pnTipoDeficiencia",
                                                                 "pkCodCorPele",
                                                                 "pnFumante",
                                                                 "pnDataUltimaAtualizacao",
                                                                 "pnStatus",
                                                                 "pnSituacao",
                                                                 "pnCaminhoFoto",
                                                                 "pnArray"}),
          com::Method<&C::IncDadosPessoais>("IncDadosPessoais", {"ConnRH",
                                                                 "DescErr",
                                                                 "pkCodIndividual",
                                                                 "pnNome",
                                                                 "pnNomePai",
                                                                 "pnNomeMae",
                                                                 "pnLogradouro",
                                                                 "pnEndereco",
                                                                 "pnNrEndereco",
                                                                 "pnComplEndereco",
                                                                 "pnBairro",
                                                                 "pkCodCidade",
                                                                 "pnUF",
                                                                 "pnCEP",
                                                                 "pnTelResidencial",
                                                                 "pnTelCelular",
                                                                 "pnTelRecados",
                                                                 "pnEMail",
                                                                 "pkCodEstadoCivil",
                                                                 "pnNomeConjuge",
                                                                 "pnNrFilhos",
                                                                 "pnFilhosFicamCom",
                                                                 "pnSexo",
                                                                 "pnAltura",
                                                                 "pnPeso",
                                                                 "pkNaturalidade",
                                                                 "pkCodNacionalidade",
                                                                 "pnDataChegadaBrasil",
                                                                 "pnDataNasc",
                                                                 "pkCodGrauInstrucao",
                                                                 "pnNrIdentidade",
                                                                 "pnDataExpIdentidade",
                                                                 "pnOrgaoExpIdentidade",
                                                                 "pnNrCPF",
                                                                 "pnNrPIS",
                                                                 "pnDataCTPS",
                                                                 "pnNrCTPS",
                                                                 "pnSerieCTPS",
                                                                 "pnNrReservista",
                                                                 "pnCatReservista",
                                                                 "pnNrCNH",
                                                                 "pnCatCNH",
                                                                 "pnValidadeCNH",
                                                                 "pnNrTituloEleitor",
                                                                 "pnZonaTituloEleitor",
                                                                 "pnSecaoTituloEleitor",
                                                                 "pnHabProfissional",
                                                                 "pnNrHabilitacao",
                                                                 "pkCodConselho",
                                                                 "pnDataAposentadoria",
                                                                 "pnDefFisico",
                                                                 "pnTipoDeficiencia",
                                                                 "pkCodCorPele",
                                                                 "pnFumante",
                                                                 "pnDataUltimaAtualizacao",
                                                                 "pnStatus",
                                                                 "pnSituacao",
                                                                 "pnCaminhoFoto",
                                                                 "pnArray"}),
          com::Method<&C::BusDadosPessoais>("BusDadosPessoais", {"ConnRH", "DescErr", "vlArray", "pkCodIndividual"}),
          com::Method<&C::BusNome>("BusNome", {"ConnRH", "DescErr", "pkCodIndividual", "pnNome"}),
          com::Method<&C::fExisteCPF>("fExisteCPF", {"ConnRH", "DescErr", "pnNrCPF", "result"}),
          com::Method<&C::fExisteNrIdentidade>("fExisteNrIdentidade",
                                               {"ConnRH", "DescErr", "pnNrIdentidade", "result"}),
          com::Method<&C::fExisteNome>("fExisteNome", {"ConnRH", "DescErr", "pnNome", "result"}),
          com::Method<&C::CarDadosPessoais>(
              "CarDadosPessoais",
              {"ConnRH", "DescErr", "vlArray", "pkCodIndividual", "pnNome", "pkCodCidade", "pnUF", "pnSexo",
               "pkCodNacionalidade", "pnNrIdentidade", "pnNrCPF", "pnDefFisico", "pnArrayStatus", "pnSituacao"}),
          com::Method<&C::CarDadosPessoaisFiltro>(
              "CarDadosPessoaisFiltro",
              {"ConnRH", "DescErr", "vlArray", "pnSexo", "pnFumante", "pkCodCargoPret", "pkCodEstadoCivil", "pnFilhos",
               "pnDispHorasExtras", "pnDispViagens", "pnMeioTransporte", "pnIdadeInicial", "pnIdadeFinal",
               "pkCidadeResid", "pkCodGrauInstrucao", "pkCodCargoExper", "pnExperMin", "pnSituacaoCandidato",
               "pnArrayConhec"}),
      }};
  return d;
}

}  // namespace quorvel
