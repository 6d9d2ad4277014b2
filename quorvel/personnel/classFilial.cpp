// SPDX-License-Identifier: MIT
#include "quorvel/personnel/classFilial.h"

#include <vector>
#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

namespace {

// The columns of RhsFilial in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, const std::string& pnNomeFil, std::uint8_t pnMatrINSS,
                         const std::string& pnNrMatr, const std::string& pnPrefixo, const std::string& pnLogradouroFil,
                         const std::string& pnEnderecoFil, const std::string& pnNrEnderecoFil,
                         const std::string& pnComplEnderecoFil, const std::string& pnBairroFil,
                         std::int32_t pkCodCidadeFil, const std::string& pnUFFil, const std::string& pnCEPFil,
                         const std::string& pnTelefoneFil, const std::string& pnPessoaContato,
                         const std::string& pnCargoContato, const std::string& pnNrIEFil, const std::string& pkCodCNAE,
                         std::int32_t pkCodNatJuridica, std::uint8_t pnNrProp, const Variant& pnFaturamento,
                         std::uint8_t pnDataBaseDissidio, const Variant& pkDomicBancario,
                         const std::string& pnAlterouCNPJ, std::uint8_t pnPorte, const std::string& pnOptanteSimples,
                         const std::string& pnParticPAT, std::int32_t pnNrVincAte5SalMin,
                         std::int32_t pnNrVincAPartir5SalMin, float pnPercServProprio, float pnPercAdmCozinha,
                         float pnPercRefeicaoConvenio, float pnPercRefeicaoTransportadora, float pnPercCestaAlimento,
                         float pnPercAlimentConvenio, const std::string& pnEncerramentoAtividades,
                         const Variant& pnDataEncerramento, const std::string& pnSituacao, const Variant& pnCodCABase) {
  using sql::kBlank;
  // Each entry pairs a RhsFilial column name with its value already rendered as SQL text. Strings
  // go through sql::Quote, integers through sql::Number, floats through sql::Single, and the
  // Variant-held values through sql::OptionalNumber, sql::OptionalText or sql::OptionalDate. Every
  // entry not built with sql::Quote carries sql::kBlank as its third element, and only the key
  // entry also carries sql::kInsertOnly. AltFilial and IncFilial both build their statements from
  // this one list, so a column added here reaches both. The parameter lists, both call sites and
  // the names in Description must then be extended in the same order.
  return {{"CodFilial", sql::Number(key), kBlank, sql::kInsertOnly},
          {"NomeFil", sql::Quote(pnNomeFil)},
          {"MatrINSS", sql::Number(pnMatrINSS), kBlank},
          {"NrMatr", sql::Quote(pnNrMatr)},
          {"Prefixo", sql::Quote(pnPrefixo)},
          {"LogradouroFil", sql::Quote(pnLogradouroFil)},
          {"EnderecoFil", sql::Quote(pnEnderecoFil)},
          {"NrEnderecoFil", sql::Quote(pnNrEnderecoFil)},
          {"ComplEnderecoFil", sql::Quote(pnComplEnderecoFil)},
          {"BairroFil", sql::Quote(pnBairroFil)},
          {"CodCidadeFil", sql::Number(pkCodCidadeFil), kBlank},
          {"UFFil", sql::Quote(pnUFFil)},
          {"CEPFil", sql::Quote(pnCEPFil)},
          {"TelefoneFil", sql::Quote(pnTelefoneFil)},
          {"PessoaContato", sql::Quote(pnPessoaContato)},
          {"CargoContato", sql::Quote(pnCargoContato)},
          {"NrIEFil", sql::Quote(pnNrIEFil)},
          {"CodCNAE", sql::Quote(pkCodCNAE)},
          {"CodNatJuridica", sql::Number(pkCodNatJuridica), kBlank},
          {"NrProp", sql::Number(pnNrProp), kBlank},
          {"Faturamento", sql::OptionalNumber(pnFaturamento), kBlank},
          {"DataBaseDissidio", sql::Number(pnDataBaseDissidio), kBlank},
          {"DomicBancario", sql::OptionalText(pkDomicBancario), kBlank},
          {"AlterouCNPJ", sql::Quote(pnAlterouCNPJ)},
          {"Porte", sql::Number(pnPorte), kBlank},
          {"OptanteSimples", sql::Quote(pnOptanteSimples)},
          {"ParticPAT", sql::Quote(pnParticPAT)},
          {"NrVincAte5SalMin", sql::Number(pnNrVincAte5SalMin), kBlank},
          {"NrVincAPartir5SalMin", sql::Number(pnNrVincAPartir5SalMin), kBlank},
          {"PercServProprio", sql::Single(pnPercServProprio), kBlank},
          {"PercAdmCozinha", sql::Single(pnPercAdmCozinha), kBlank},
          {"PercRefeicaoConvenio", sql::Single(pnPercRefeicaoConvenio), kBlank},
          {"PercRefeicaoTransportadora", sql::Single(pnPercRefeicaoTransportadora), kBlank},
          {"PercCestaAlimento", sql::Single(pnPercCestaAlimento), kBlank},
          {"PercAlimentConvenio", sql::Single(pnPercAlimentConvenio), kBlank},
          {"EncerramentoAtividades", sql::Quote(pnEncerramentoAtividades)},
          {"DataEncerramento", sql::OptionalDate(pnDataEncerramento), kBlank},
          {"Situacao", sql::Quote(pnSituacao)},
          {"CodCABase", sql::OptionalNumber(pnCodCABase), kBlank}};
}

// Shared body of the four CarCombo methods. It hands DescErr and the loading step to Trapped, the
// same wrapper every public method in this file runs its work inside, so the combos differ only in
// their SELECT and their column name.
void Combo(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, std::string_view statement,
           std::string_view field) {
  // field must name the single column the statement selects, because LoadCombo is told by it which
  // column to read from the rows it loads into vlArray.
  Trapped(DescErr, [&] { LoadCombo(ConnRH, statement, vlArray, field); });
}

}  // namespace

// Loads every distinct CargoContato stored in RhsFilial into vlArray. The <> '' test drops empty
// strings, and under SQL's three-valued logic it drops Null values too, because Null <> '' is not
// true. With no ORDER BY, the order of the values is left to the database.
void classFilial::CarComboCargoContato(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Combo(ConnRH, DescErr, vlArray,
        "SELECT DISTINCT CargoContato "
        "FROM RhsFilial "
        "WHERE CargoContato <> ''",
        "CargoContato");
}

// Same pattern as CarComboCargoContato over LogradouroFil: distinct values, with empty and Null
// ones excluded by the <> '' test.
void classFilial::CarComboLogradouroFil(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Combo(ConnRH, DescErr, vlArray,
        "SELECT DISTINCT LogradouroFil "
        "FROM RhsFilial "
        "WHERE LogradouroFil <> ''",
        "LogradouroFil");
}

// Distinct non-empty EnderecoFil values; the field name passed after the query must stay the same
// as the column selected.
void classFilial::CarComboEnderecoFil(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Combo(ConnRH, DescErr, vlArray,
        "SELECT DISTINCT EnderecoFil "
        "FROM RhsFilial "
        "WHERE EnderecoFil <> ''",
        "EnderecoFil");
}

// Distinct non-empty BairroFil values, built the same way as the other three combo loaders.
void classFilial::CarComboBairroFil(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Combo(ConnRH, DescErr, vlArray,
        "SELECT DISTINCT BairroFil "
        "FROM RhsFilial "
        "WHERE BairroFil <> ''",
        "BairroFil");
}

// Reads only NomeFil for the given key; pkCodFilial is taken by reference but only read. Unlike
// BusFilial, no EOF test comes before the copy, so when no row has that key the outcome rests on
// how Copy treats an empty recordset.
void classFilial::BusNomeFil(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodFilial,
                             std::string& pnNomeFil) {
  Trapped(DescErr, [&] {
    // The key is a std::int32_t, so the concatenated condition holds only what sql::Number makes
    // of an integer.
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT NomeFil "
                           "FROM RhsFilial "
                           "WHERE CodFilial = " +
                               sql::Number(pkCodFilial));
    // Copy reads the NomeFil field of the current row into the out-parameter; the recordset is
    // closed only afterwards, while the field is still readable.
    Copy(*rs, "NomeFil", pnNomeFil);
    rs->Close();
  });
}

// Searches RhsFilial and loads the matching branches into vlArray as rows of CodFilial, NomeFil,
// NrMatr and Prefixo, sorted by NomeFil. Each filter arrives as a Variant. sql::Filter receives
// each one together with its comparison prefix and the formatter that turns it into SQL text.
void classFilial::CarFilial(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkCodFilial,
                            Variant& pnNomeFil, Variant& pnMatrINSS, Variant& pnNrMatr, Variant& pnBairroFil,
                            Variant& pkCodCidadeFil, Variant& pnUFFil, Variant& pkCodCNAE, Variant& pkCodNatJuridica,
                            Variant& pnDataBaseDissidio, Variant& pkDomicBancario, Variant& pnPorte,
                            Variant& pnOptanteSimples, Variant& pnParticPAT, Variant& pnEncerramentoAtividades,
                            Variant& pnSituacao) {
  // Names the four columns LoadList copies from each row. They follow the SELECT list order, so a
  // column added to one must be added to the other at the same place.
  static constexpr Column kColumns[] = {{"CodFilial"}, {"NomeFil"}, {"NrMatr"}, {"Prefixo"}};
  Trapped(DescErr, [&] {
    // CodFilial and NomeFil are matched with LIKE, so patterns passed by the caller apply to them.
    // NomeFil is compared as UPPER(NomeFil) against a value formatted by sql::UpperText. The other
    // filters are plain equality, with sql::Number for numeric columns and sql::Text for text
    // ones. Only the CodFilial prefix starts with a space.
    sql::Filter where;
    where.Add(pkCodFilial, " CodFilial LIKE ", sql::Text);
    where.Add(pnNomeFil, "UPPER(NomeFil) LIKE ", sql::UpperText);
    where.Add(pnMatrINSS, "MatrINSS = ", sql::Number);
    where.Add(pnNrMatr, "NrMatr = ", sql::Text);
    where.Add(pnBairroFil, "BairroFil = ", sql::Text);
    where.Add(pkCodCidadeFil, "CodCidadeFil = ", sql::Number);
    where.Add(pnUFFil, "UFFil = ", sql::Text);
    where.Add(pkCodCNAE, "CodCNAE = ", sql::Text);
    where.Add(pkCodNatJuridica, "CodNatJuridica = ", sql::Number);
    where.Add(pnDataBaseDissidio, "DataBaseDissidio = ", sql::Number);
    where.Add(pkDomicBancario, "DomicBancario = ", sql::Text);
    where.Add(pnPorte, "Porte = ", sql::Number);
    where.Add(pnOptanteSimples, "OptanteSimples = ", sql::Text);
    where.Add(pnParticPAT, "ParticPAT = ", sql::Text);
    where.Add(pnEncerramentoAtividades, "EncerramentoAtividades = ", sql::Text);
    where.Add(pnSituacao, "Situacao = ", sql::Text);
    // Whatever where.Clause() yields sits between FROM RhsFilial and ORDER BY NomeFil. The
    // statement is only valid SQL if that text is empty or a complete WHERE part on its own.
    std::string statement =
        "SELECT CodFilial, NomeFil, NrMatr, Prefixo "
        "FROM RhsFilial " +
        where.Clause() + " ORDER BY NomeFil";
    // fAjustaSql rewrites statement in place for ConnRH before it runs. It is applied here and in
    // AltFilial and IncFilial to built statements, while the fixed SELECTs of the other methods go
    // to the database unchanged.
    fAjustaSql(ConnRH, statement);
    // LoadList fills vlArray with the result, taking the fields named in kColumns.
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

void classFilial::BusFilial(
    ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodFilial, std::string& pnNomeFil,
    std::uint8_t& pnMatrINSS, std::string& pnNrMatr, std::string& pnPrefixo, std::string& pnLogradouroFil,
    std::string& pnEnderecoFil, std::string& pnNrEnderecoFil, std::string& pnComplEnderecoFil, std::string& pnBairroFil,
    std::int32_t& pkCodCidadeFil, std::string& pnNomeCidadeFil, std::string& pnUFFil, std::string& pnCEPFil,
    std::string& pnTelefoneFil, std::string& pnPessoaContato, std::string& pnCargoContato, std::string& pnNrIEFil,
    std::string& pkCodCNAE, std::string& pnDescrCNAE, std::int32_t& pkCodNatJuridica, std::string& pnDescrNatJuridica,
    std::uint8_t& pnNrProp, Variant& pnFaturamento, std::uint8_t& pnDataBaseDissidio, Variant& pkDomicBancario,
    Variant& pnNomeBanco, std::string& pnAlterouCNPJ, std::uint8_t& pnPorte, std::string& pnOptanteSimples,
    std::string& pnParticPAT, std::int32_t& pnNrVincAte5SalMin, std::int32_t& pnNrVincAPartir5SalMin,
    float& pnPercServProprio, float& pnPercAdmCozinha, float& pnPercRefeicaoConvenio,
    float& pnPercRefeicaoTransportadora, float& pnPercCestaAlimento, float& pnPercAlimentConvenio,
    std::string& pnEncerramentoAtividades, Variant& pnDataEncerramento, std::string& pnSituacao, Variant& pnCodCABase) {
  Trapped(DescErr, [&] {
    // Every lookup is a LEFT JOIN, so a branch whose city, bank, CNAE or CodNatJuridica has no
    // match still comes back, with Null in the joined columns. The nested parentheses group the
    // joins one at a time. RhsBanco is matched on NumBanco against the branch's DomicBancario.
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsFilial.*, RhsCidade.Cidade, RhsCidade.UF, "
                           "RhsBanco.NomeBanco, RhsCNAE.DescrCNAE, RhsNatJuridica.DescrNatJuridica "
                           "FROM (((( RhsFilial "
                           "LEFT JOIN CadEndCidades RhsCidade ON RhsCidade.CodCidade = RhsFilial.CodCidadeFil) "
                           "LEFT JOIN RhsBanco ON RhsBanco.NumBanco = RhsFilial.DomicBancario) "
                           "LEFT JOIN RhsCNAE ON RhsCNAE.CodCNAE = RhsFilial.CodCNAE) "
                           "LEFT JOIN RhsNatJuridica ON RhsNatJuridica.CodNatJuridica = RhsFilial.CodNatJuridica) "
                           "WHERE RhsFilial.CodFilial = " +
                               sql::Number(pkCodFilial));
    // No branch with this key. The recordset is closed and the lambda returns before any Copy, so
    // every out-parameter keeps the value the caller passed in.
    if (rs->EOF_()) {
      rs->Close();
      return;
    }
    // pkCodFilial is overwritten with the stored key, which equals the value it was searched by.
    Copy(*rs, "CodFilial", pkCodFilial);
    Copy(*rs, "NomeFil", pnNomeFil);
    Copy(*rs, "MatrINSS", pnMatrINSS);
    Copy(*rs, "NrMatr", pnNrMatr);
    Copy(*rs, "Prefixo", pnPrefixo);
    Copy(*rs, "LogradouroFil", pnLogradouroFil);
    Copy(*rs, "EnderecoFil", pnEnderecoFil);
    Copy(*rs, "NrEnderecoFil", pnNrEnderecoFil);
    Copy(*rs, "ComplEnderecoFil", pnComplEnderecoFil);
    Copy(*rs, "BairroFil", pnBairroFil);
    Copy(*rs, "CodCidadeFil", pkCodCidadeFil);
    // Faturamento, DomicBancario, NomeBanco, DataEncerramento and CodCABase go into Variant outs,
    // so a Null from the row can reach the caller. NomeBanco is Null whenever the LEFT JOIN found
    // no bank.
    Copy(*rs, "Faturamento", pnFaturamento);
    Copy(*rs, "DataBaseDissidio", pnDataBaseDissidio);
    Copy(*rs, "DomicBancario", pkDomicBancario);
    Copy(*rs, "NomeBanco", pnNomeBanco);
    Copy(*rs, "AlterouCNPJ", pnAlterouCNPJ);
    Copy(*rs, "Porte", pnPorte);
    Copy(*rs, "OptanteSimples", pnOptanteSimples);
    Copy(*rs, "ParticPAT", pnParticPAT);
    Copy(*rs, "NrVincAte5SalMin", pnNrVincAte5SalMin);
    Copy(*rs, "NrVincAPartir5SalMin", pnNrVincAPartir5SalMin);
    Copy(*rs, "PercServProprio", pnPercServProprio);
    Copy(*rs, "PercAdmCozinha", pnPercAdmCozinha);
    Copy(*rs, "PercRefeicaoConvenio", pnPercRefeicaoConvenio);
    Copy(*rs, "PercRefeicaoTransportadora", pnPercRefeicaoTransportadora);
    Copy(*rs, "PercCestaAlimento", pnPercCestaAlimento);
    Copy(*rs, "PercAlimentConvenio", pnPercAlimentConvenio);
    Copy(*rs, "EncerramentoAtividades", pnEncerramentoAtividades);
    Copy(*rs, "DataEncerramento", pnDataEncerramento);
    Copy(*rs, "Situacao", pnSituacao);
    Copy(*rs, "CodCABase", pnCodCABase);
    // The rest of the row and the looked-up names; a Null leaves its out as it was.
    CopyUnlessNull(*rs, "Cidade", pnNomeCidadeFil);
    // UFFil comes from RhsFilial.*, not from the RhsCidade.UF column the query also selects.
    CopyUnlessNull(*rs, "UFFil", pnUFFil);
    CopyUnlessNull(*rs, "CEPFil", pnCEPFil);
    CopyUnlessNull(*rs, "TelefoneFil", pnTelefoneFil);
    CopyUnlessNull(*rs, "PessoaContato", pnPessoaContato);
    CopyUnlessNull(*rs, "CargoContato", pnCargoContato);
    CopyUnlessNull(*rs, "NrIEFil", pnNrIEFil);
    // CodCNAE and CodNatJuridica are read from the branch row itself; of the joined tables only
    // the description columns are selected.
    CopyUnlessNull(*rs, "CodCNAE", pkCodCNAE);
    // DescrCNAE is Null when no RhsCNAE row matches, and then pnDescrCNAE keeps its incoming
    // value.
    CopyUnlessNull(*rs, "DescrCNAE", pnDescrCNAE);
    CopyUnlessNull(*rs, "CodNatJuridica", pkCodNatJuridica);
    CopyUnlessNull(*rs, "DescrNatJuridica", pnDescrNatJuridica);
    CopyUnlessNull(*rs, "NrProp", pnNrProp);
    // Closed on the found-row path too, after the last field has been read.
    rs->Close();
  });
}

// Rewrites the RhsFilial row whose CodFilial equals pkCodFilial with the values in the arguments.
// The two unnamed string parameters, listed as User and SourceMachine in Description, are not used
// by this body.
void classFilial::AltFilial(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                            std::int32_t& pkCodFilial, std::string& pnNomeFil, std::uint8_t& pnMatrINSS,
                            std::string& pnNrMatr, std::string& pnPrefixo, std::string& pnLogradouroFil,
                            std::string& pnEnderecoFil, std::string& pnNrEnderecoFil, std::string& pnComplEnderecoFil,
                            std::string& pnBairroFil, std::int32_t& pkCodCidadeFil, std::string& pnUFFil,
                            std::string& pnCEPFil, std::string& pnTelefoneFil, std::string& pnPessoaContato,
                            std::string& pnCargoContato, std::string& pnNrIEFil, std::string& pkCodCNAE,
                            std::int32_t& pkCodNatJuridica, std::uint8_t& pnNrProp, Variant& pnFaturamento,
                            std::uint8_t& pnDataBaseDissidio, Variant& pkDomicBancario, std::string& pnAlterouCNPJ,
                            std::uint8_t& pnPorte, std::string& pnOptanteSimples, std::string& pnParticPAT,
                            std::int32_t& pnNrVincAte5SalMin, std::int32_t& pnNrVincAPartir5SalMin,
                            float& pnPercServProprio, float& pnPercAdmCozinha, float& pnPercRefeicaoConvenio,
                            float& pnPercRefeicaoTransportadora, float& pnPercCestaAlimento,
                            float& pnPercAlimentConvenio, std::string& pnEncerramentoAtividades,
                            Variant& pnDataEncerramento, std::string& pnSituacao, Variant& pnCodCABase) {
  Trapped(DescErr, [&] {
    // The key goes into the column table as well, under sql::kInsertOnly; the row is chosen by the
    // WHERE text built from the same pkCodFilial.
    const sql::ColumnTable columns =
        Columns(pkCodFilial, pnNomeFil, pnMatrINSS, pnNrMatr, pnPrefixo, pnLogradouroFil, pnEnderecoFil,
                pnNrEnderecoFil, pnComplEnderecoFil, pnBairroFil, pkCodCidadeFil, pnUFFil, pnCEPFil, pnTelefoneFil,
                pnPessoaContato, pnCargoContato, pnNrIEFil, pkCodCNAE, pkCodNatJuridica, pnNrProp, pnFaturamento,
                pnDataBaseDissidio, pkDomicBancario, pnAlterouCNPJ, pnPorte, pnOptanteSimples, pnParticPAT,
                pnNrVincAte5SalMin, pnNrVincAPartir5SalMin, pnPercServProprio, pnPercAdmCozinha, pnPercRefeicaoConvenio,
                pnPercRefeicaoTransportadora, pnPercCestaAlimento, pnPercAlimentConvenio, pnEncerramentoAtividades,
                pnDataEncerramento, pnSituacao, pnCodCABase);
    // sql::Update receives the table, the column list and the WHERE text. The condition compares
    // the key as a number, like the reads in this file.
    std::string statement = sql::Update("RhsFilial", columns, "WHERE CodFilial = " + sql::Number(pkCodFilial));
    // fAjustaSql is applied to the finished UPDATE text, after every value has been rendered into
    // it.
    fAjustaSql(ConnRH, statement);
    // Nothing here checks how many rows the statement changed.
    Execute(ConnRH, statement);
  });
}

// Inserts a new RhsFilial row whose key is pnCodFilial. The two unnamed string parameters are not
// used by this body.
void classFilial::IncFilial(
    ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&, std::int32_t& pkCodFilial,
    std::string& pnNomeFil, std::uint8_t& pnMatrINSS, std::string& pnNrMatr, std::string& pnPrefixo,
    std::string& pnLogradouroFil, std::string& pnEnderecoFil, std::string& pnNrEnderecoFil,
    std::string& pnComplEnderecoFil, std::string& pnBairroFil, std::int32_t& pkCodCidadeFil, std::string& pnUFFil,
    std::string& pnCEPFil, std::string& pnTelefoneFil, std::string& pnPessoaContato, std::string& pnCargoContato,
    std::string& pnNrIEFil, std::string& pkCodCNAE, std::int32_t& pkCodNatJuridica, std::uint8_t& pnNrProp,
    Variant& pnFaturamento, std::uint8_t& pnDataBaseDissidio, Variant& pkDomicBancario, std::string& pnAlterouCNPJ,
    std::uint8_t& pnPorte, std::string& pnOptanteSimples, std::string& pnParticPAT, std::int32_t& pnNrVincAte5SalMin,
    std::int32_t& pnNrVincAPartir5SalMin, float& pnPercServProprio, float& pnPercAdmCozinha,
    float& pnPercRefeicaoConvenio, float& pnPercRefeicaoTransportadora, float& pnPercCestaAlimento,
    float& pnPercAlimentConvenio, std::string& pnEncerramentoAtividades, Variant& pnDataEncerramento,
    std::string& pnSituacao, Variant& pnCodCABase, std::int16_t& pnCodFilial) {
  Trapped(DescErr, [&] {
    // The std::int16_t key widens into std::int32_t without loss, so 12 becomes 12 and -5 stays
    // -5. The assignment comes before the insert, so the caller's pkCodFilial already holds the
    // new key if the insert that follows fails.
    pkCodFilial = pnCodFilial;
    // Columns gets the just-updated pkCodFilial, so the CodFilial value written is pnCodFilial's.
    const sql::ColumnTable columns =
        Columns(pkCodFilial, pnNomeFil, pnMatrINSS, pnNrMatr, pnPrefixo, pnLogradouroFil, pnEnderecoFil,
                pnNrEnderecoFil, pnComplEnderecoFil, pnBairroFil, pkCodCidadeFil, pnUFFil, pnCEPFil, pnTelefoneFil,
                pnPessoaContato, pnCargoContato, pnNrIEFil, pkCodCNAE, pkCodNatJuridica, pnNrProp, pnFaturamento,
                pnDataBaseDissidio, pkDomicBancario, pnAlterouCNPJ, pnPorte, pnOptanteSimples, pnParticPAT,
                pnNrVincAte5SalMin, pnNrVincAPartir5SalMin, pnPercServProprio, pnPercAdmCozinha, pnPercRefeicaoConvenio,
                pnPercRefeicaoTransportadora, pnPercCestaAlimento, pnPercAlimentConvenio, pnEncerramentoAtividades,
                pnDataEncerramento, pnSituacao, pnCodCABase);
    // sql::Insert takes the whole column list, including the key entry marked sql::kInsertOnly.
    std::string statement = sql::Insert("RhsFilial", columns);
    fAjustaSql(ConnRH, statement);
    // Whether a duplicate CodFilial is rejected is left to the database; nothing here looks for an
    // existing row first.
    Execute(ConnRH, statement);
  });
}

// Describes classFilial for the com binding: the class name string and, for each method, a member
// pointer with the names of its parameters in declaration order.
const com::ClassDescription<classFilial>& classFilial::Description() {
  using C = classFilial;
  // A function-local static is built on the first call only, and C++ makes that initialisation
  // thread-safe; later calls reuse it. Each name list must match its method's parameters in count
  // and order, so a new parameter needs its name here at the same position. Within this .cpp,
  // these lists are the only place the unnamed User and SourceMachine parameters are named.
  static const com::ClassDescription<C> d{
      "Quorvel.classFilial",
      {
          com::Method<&C::CarComboCargoContato>("CarComboCargoContato", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::CarComboLogradouroFil>("CarComboLogradouroFil", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::CarComboEnderecoFil>("CarComboEnderecoFil", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::CarComboBairroFil>("CarComboBairroFil", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::BusNomeFil>("BusNomeFil", {"ConnRH", "DescErr", "pkCodFilial", "pnNomeFil"}),
          com::Method<&C::CarFilial>(
              "CarFilial",
              {"ConnRH", "DescErr", "vlArray", "pkCodFilial", "pnNomeFil", "pnMatrINSS", "pnNrMatr", "pnBairroFil",
               "pkCodCidadeFil", "pnUFFil", "pkCodCNAE", "pkCodNatJuridica", "pnDataBaseDissidio", "pkDomicBancario",
               "pnPorte", "pnOptanteSimples", "pnParticPAT", "pnEncerramentoAtividades", "pnSituacao"}),
          com::Method<&C::BusFilial>("BusFilial", {"ConnRH",
                                                   "DescErr",
                                                   "pkCodFilial",
                                                   "pnNomeFil",
                                                   "pnMatrINSS",
                                                   "pnNrMatr",
                                                   "pnPrefixo",
                                                   "pnLogradouroFil",
                                                   "pnEnderecoFil",
                                                   "pnNrEnderecoFil",
                                                   "pnComplEnderecoFil",
                                                   "pnBairroFil",
                                                   "pkCodCidadeFil",
                                                   "pnNomeCidadeFil",
                                                   "pnUFFil",
                                                   "pnCEPFil",
                                                   "pnTelefoneFil",
                                                   "pnPessoaContato",
                                                   "pnCargoContato",
                                                   "pnNrIEFil",
                                                   "pkCodCNAE",
                                                   "pnDescrCNAE",
                                                   "pkCodNatJuridica",
                                                   "pnDescrNatJuridica",
                                                   "pnNrProp",
                                                   "pnFaturamento",
                                                   "pnDataBaseDissidio",
                                                   "pkDomicBancario",
                                                   "pnNomeBanco",
                                                   "pnAlterouCNPJ",
                                                   "pnPorte",
                                                   "pnOptanteSimples",
                                                   "pnParticPAT",
                                                   "pnNrVincAte5SalMin",
                                                   "pnNrVincAPartir5SalMin",
                                                   "pnPercServProprio",
                                                   "pnPercAdmCozinha",
                                                   "pnPercRefeicaoConvenio",
                                                   "pnPercRefeicaoTransportadora",
                                                   "pnPercCestaAlimento",
                                                   "pnPercAlimentConvenio",
                                                   "pnEncerramentoAtividades",
                                                   "pnDataEncerramento",
                                                   "pnSituacao",
                                                   "pnCodCABase"}),
          com::Method<&C::AltFilial>("AltFilial", {"ConnRH",
                                                   "DescErr",
                                                   "User",
                                                   "SourceMachine",
                                                   "pkCodFilial",
                                                   "pnNomeFil",
                                                   "pnMatrINSS",
                                                   "pnNrMatr",
                                                   "pnPrefixo",
                                                   "pnLogradouroFil",
                                                   "pnEnderecoFil",
                                                   "pnNrEnderecoFil",
                                                   "pnComplEnderecoFil",
                                                   "pnBairroFil",
                                                   "pkCodCidadeFil",
                                                   "pnUFFil",
                                                   "pnCEPFil",
                                                   "pnTelefoneFil",
                                                   "pnPessoaContato",
                                                   "pnCargoContato",
                                                   "pnNrIEFil",
                                                   "pkCodCNAE",
                                                   "pkCodNatJuridica",
                                                   "pnNrProp",
                                                   "pnFaturamento",
                                                   "pnDataBaseDissidio",
                                                   "pkDomicBancario",
                                                   "pnAlterouCNPJ",
                                                   "pnPorte",
                                                   "pnOptanteSimples",
                                                   "pnParticPAT",
                                                   "pnNrVincAte5SalMin",
                                                   "pnNrVincAPartir5SalMin",
                                                   "pnPercServProprio",
                                                   "pnPercAdmCozinha",
                                                   "pnPercRefeicaoConvenio",
                                                   "pnPercRefeicaoTransportadora",
                                                   "pnPercCestaAlimento",
                                                   "pnPercAlimentConvenio",
                                                   "pnEncerramentoAtividades",
                                                   "pnDataEncerramento",
                                                   "pnSituacao",
                                                   "pnCodCABase"}),
          com::Method<&C::IncFilial>("IncFilial", {"ConnRH",
                                                   "DescErr",
                                                   "User",
                                                   "SourceMachine",
                                                   "pkCodFilial",
                                                   "pnNomeFil",
                                                   "pnMatrINSS",
                                                   "pnNrMatr",
                                                   "pnPrefixo",
                                                   "pnLogradouroFil",
                                                   "pnEnderecoFil",
                                                   "pnNrEnderecoFil",
                                                   "pnComplEnderecoFil",
                                                   "pnBairroFil",
                                                   "pkCodCidadeFil",
                                                   "pnUFFil",
                                                   "pnCEPFil",
                                                   "pnTelefoneFil",
                                                   "pnPessoaContato",
                                                   "pnCargoContato",
                                                   "pnNrIEFil",
                                                   "pkCodCNAE",
                                                   "pkCodNatJuridica",
                                                   "pnNrProp",
                                                   "pnFaturamento",
                                                   "pnDataBaseDissidio",
                                                   "pkDomicBancario",
                                                   "pnAlterouCNPJ",
                                                   "pnPorte",
                                                   "pnOptanteSimples",
                                                   "pnParticPAT",
                                                   "pnNrVincAte5SalMin",
                                                   "pnNrVincAPartir5SalMin",
                                                   "pnPercServProprio",
                                                   "pnPercAdmCozinha",
                                                   "pnPercRefeicaoConvenio",
                                                   "pnPercRefeicaoTransportadora",
                                                   "pnPercCestaAlimento",
                                                   "pnPercAlimentConvenio",
                                                   "pnEncerramentoAtividades",
                                                   "pnDataEncerramento",
                                                   "pnSituacao",
                                                   "pnCodCABase",
                                                   "pnCodFilial"}),
      }};
  // Returns a reference to that static, so every caller shares one description.
  return d;
}

}  // namespace quorvel
