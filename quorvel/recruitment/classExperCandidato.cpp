// SPDX-License-Identifier: MIT
#include "quorvel/recruitment/classExperCandidato.h"

#include <array>
#include "platform/com/bind.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Date;
using automation::Variant;

namespace {

// The columns of RhsExperCandidato in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t CodCandidato, std::string_view NomeEmpresa,
                         std::int32_t CodCidade, std::int32_t CodCargo, std::string_view DescrAtividades,
                         const Date& DataEntrada, const Variant& DataSaida, double SalarioSaida,
                         std::int16_t CodMotivoDeslig, std::string_view DescrMotivoSaida) {
  using sql::kBlank;
  // Same sharing as the other tables: IncExperCandidato and AltExperCandidato both use this list.
  // DataSaida goes through sql::OptionalDate on a Variant, unlike DataEntrada's plain Date.
  // SalarioSaida is a double and CodMotivoDeslig is a 16-bit code, both formatted with
  // sql::Number.
  return {{"CodRegExperCandidato", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodCandidato", sql::Number(CodCandidato), kBlank},
          {"NomeEmpresa", sql::Quote(NomeEmpresa)},
          {"CodCidade", sql::Number(CodCidade), kBlank},
          {"CodCargo", sql::Number(CodCargo), kBlank},
          {"DescrAtividades", sql::Quote(DescrAtividades)},
          {"DataEntrada", sql::Date(DataEntrada)},
          {"DataSaida", sql::OptionalDate(DataSaida), kBlank},
          {"SalarioSaida", sql::Number(SalarioSaida), kBlank},
          {"CodMotivoDeslig", sql::Number(CodMotivoDeslig), kBlank},
          {"DescrMotivoSaida", sql::Quote(DescrMotivoSaida)}};
}

}  // namespace

// Lists each company name once. The `<> ''` test excludes both empty and NULL NomeEmpresa values.
void classExperCandidato::CarComboNomeEmpresa(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Trapped(DescErr, [&] {
    LoadCombo(ConnRH,
              "SELECT DISTINCT NomeEmpresa "
              "FROM RhsExperCandidato "
              "WHERE NomeEmpresa <> ''",
              vlArray, "NomeEmpresa");
  });
}

// Fills every output from a single row, including four names taken from joined tables.
void classExperCandidato::BusExperCandidato(ado::Connection& ConnRH, std::string& DescErr,
                                            std::int32_t& pkCodRegExperCandidato, std::int32_t& pkCodCandidato,
                                            std::string& pnNome, std::string& pnNomeEmpresa, std::int32_t& pkCodCidade,
                                            std::string& pnNomeCidade, std::int32_t& pkCodCargo,
                                            std::string& pnNomeCargo, std::string& pnDescrAtividades,
                                            Date& pnDataEntrada, Variant& pnDataSaida, double& pnSalarioSaida,
                                            std::int16_t& pkCodMotivoDeslig, std::string& pnMotivoDeslig,
                                            std::string& pnDescrMotivoSaida) {
  Trapped(DescErr, [&] {
    // Each of the five opening parentheses closes after one LEFT JOIN. Nome takes two hops: from
    // the candidate row to RhsDadosCandidato, then through its CodIndividual to RhsDadosPessoais.
    // Because all the joins are LEFT, a missing city, position or reason leaves only that name
    // null. This query joins the table RhsCidade and reads NomeCidade, while CarExperCandidato
    // reads Cidade from CadEndCidades under the alias RhsCidade.
    RecordsetPtr rs =
        Open(ConnRH,
             "SELECT RhsExperCandidato.*, RhsDadosPessoais.Nome, "
             "RhsCidade.NomeCidade, RhsCargo.NomeCargo, RhsMotivoDeslig.MotivoDeslig "
             "FROM ((((( RhsExperCandidato "
             "LEFT JOIN RhsDadosCandidato ON RhsDadosCandidato.CodCandidato = RhsExperCandidato.CodCandidato) "
             "LEFT JOIN RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosCandidato.CodIndividual) "
             "LEFT JOIN RhsCidade ON RhsCidade.CodCidade = RhsExperCandidato.CodCidade) "
             "LEFT JOIN RhsCargo ON RhsCargo.CodCargo = RhsExperCandidato.CodCargo) "
             "LEFT JOIN RhsMotivoDeslig ON RhsMotivoDeslig.CodMotivoDeslig = RhsExperCandidato.CodMotivoDeslig) "
             "WHERE CodRegExperCandidato = " +
                 sql::Number(pkCodRegExperCandidato));
    // Copying the key back overwrites the caller's pkCodRegExperCandidato with the stored value.
    Copy(*rs, "CodRegExperCandidato", pkCodRegExperCandidato);
    Copy(*rs, "CodCandidato", pkCodCandidato);
    Copy(*rs, "Nome", pnNome);
    Copy(*rs, "NomeEmpresa", pnNomeEmpresa);
    Copy(*rs, "CodCidade", pkCodCidade);
    Copy(*rs, "NomeCidade", pnNomeCidade);
    Copy(*rs, "CodCargo", pkCodCargo);
    Copy(*rs, "NomeCargo", pnNomeCargo);
    Copy(*rs, "DescrAtividades", pnDescrAtividades);
    Copy(*rs, "DataEntrada", pnDataEntrada);
    // pnDataSaida is a Variant, matching the Variant that Columns passes to sql::OptionalDate when
    // writing.
    Copy(*rs, "DataSaida", pnDataSaida);
    Copy(*rs, "SalarioSaida", pnSalarioSaida);
    Copy(*rs, "CodMotivoDeslig", pkCodMotivoDeslig);
    Copy(*rs, "MotivoDeslig", pnMotivoDeslig);
    Copy(*rs, "DescrMotivoSaida", pnDescrMotivoSaida);
    rs->Close();
  });
}

// Deletes the rows with this CodRegExperCandidato. The joined lookup tables read by
// BusExperCandidato are not changed.
void classExperCandidato::ExcExperCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodRegExperCandidato) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsExperCandidato "
            "WHERE CodRegExperCandidato = " +
                sql::Number(pkCodRegExperCandidato));
  });
}

// Entries with a second name pair a caption with a different row field. For example, the third
// entry is captioned NomeEmpresa but is paired with DataEntrada, and the ninth is captioned
// DataEntrada but is paired with Cidade, the field read from CadEndCidades below.
void classExperCandidato::CarExperCandidato(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                            Variant& pkCodCandidato, Variant& pkCodCidade, Variant& pkCodCargo) {
  // Captions in the table's order; the rows carry columns 2 to 9 in another.
  static constexpr Column kColumns[] = {{"CodRegExperCandidato"},
                                        {"CodCandidato"},
                                        {"NomeEmpresa", "DataEntrada"},
                                        {"CodCidade", "DataSaida"},
                                        {"NomeCidade", "CodCargo"},
                                        {"CodCargo", "NomeCargo"},
                                        {"NomeCargo", "NomeEmpresa"},
                                        {"DescrAtividades", "CodCidade"},
                                        {"DataEntrada", "Cidade"},
                                        {"DataSaida", "DescrAtividades"},
                                        {"SalarioSaida"},
                                        {"CodMotivoDeslig"},
                                        {"MotivoDeslig"},
                                        {"DescrMotivoSaida"}};
  Trapped(DescErr, [&] {
    // These filters compare codes with = through sql::Number, unlike the LIKE text filters in the
    // other list methods. CodCidade and CodCargo are qualified because the joined RhsCidade and
    // RhsCargo also carry those columns, while CodCandidato exists only in RhsExperCandidato.
    // Unlike those other list methods, this statement is not passed through fAjustaSql.
    sql::Filter where;
    where.Add(pkCodCandidato, "CodCandidato = ", sql::Number);
    where.Add(pkCodCidade, "RhsExperCandidato.CodCidade = ", sql::Number);
    where.Add(pkCodCargo, "RhsExperCandidato.CodCargo = ", sql::Number);
    // The filter clause goes after the last join's ") " and before ORDER BY. Sorting on DataSaida
    // DESC puts the latest exit dates first.
    LoadList(ConnRH,
             "SELECT RhsExperCandidato.*, RhsCidade.Cidade, "
             "RhsCargo.NomeCargo, RhsMotivoDeslig.MotivoDeslig "
             "FROM ((( RhsExperCandidato "
             "LEFT JOIN CadEndCidades RhsCidade ON RhsCidade.CodCidade = RhsExperCandidato.CodCidade) "
             "LEFT JOIN RhsCargo ON RhsCargo.CodCargo = RhsExperCandidato.CodCargo) "
             "LEFT JOIN RhsMotivoDeslig ON RhsMotivoDeslig.CodMotivoDeslig = RhsExperCandidato.CodMotivoDeslig) " +
                 where.Clause() + " ORDER BY DataSaida DESC",
             vlArray, kColumns);
  });
}

// Builds the UPDATE from the same Columns table as IncExperCandidato, under the existing code, and
// limits it to that code.
void classExperCandidato::AltExperCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodRegExperCandidato, std::int32_t& pkCodCandidato,
                                            std::string& pnNomeEmpresa, std::int32_t& pkCodCidade,
                                            std::int32_t& pkCodCargo, std::string& pnDescrAtividades,
                                            Date& pnDataEntrada, Variant& pnDataSaida, double& pnSalarioSaida,
                                            std::int16_t& pkCodMotivoDeslig, std::string& pnDescrMotivoSaida) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsExperCandidato",
                                Columns(pkCodRegExperCandidato, pkCodCandidato, pnNomeEmpresa, pkCodCidade, pkCodCargo,
                                        pnDescrAtividades, pnDataEntrada, pnDataSaida, pnSalarioSaida,
                                        pkCodMotivoDeslig, pnDescrMotivoSaida),
                                "WHERE CodRegExperCandidato = " + sql::Number(pkCodRegExperCandidato)));
  });
}

void classExperCandidato::IncExperCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                            std::int32_t& pkCodRegExperCandidato, std::int32_t& pkCodCandidato,
                                            std::string& pnNomeEmpresa, std::int32_t& pkCodCidade,
                                            std::int32_t& pkCodCargo, std::string& pnDescrAtividades,
                                            Date& pnDataEntrada, Variant& pnDataSaida, double& pnSalarioSaida,
                                            std::int16_t& pkCodMotivoDeslig, std::string& pnDescrMotivoSaida) {
  // The write lambda uses the key InsertTrapped passes to it, with fProxCodigo given as the source
  // of that key.
  InsertTrapped(
      ConnRH, DescErr, pkCodRegExperCandidato, {"RhsExperCandidato", "CodRegExperCandidato"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH,
                sql::Insert("RhsExperCandidato", Columns(key, pkCodCandidato, pnNomeEmpresa, pkCodCidade, pkCodCargo,
                                                         pnDescrAtividades, pnDataEntrada, pnDataSaida, pnSalarioSaida,
                                                         pkCodMotivoDeslig, pnDescrMotivoSaida)));
      });
}

// Returns the largest CodRegExperCandidato under the alias MaxCod. For example, with codes 4 and 9
// stored, MaxCod is 9. On an empty table, MAX yields NULL.
std::optional<std::int32_t> classExperCandidato::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegExperCandidato) AS MaxCod "
                 "FROM RhsExperCandidato");
}

const com::ClassDescription<classExperCandidato>& classExperCandidato::Description() {
  using C = classExperCandidato;
  // Its 15 names follow the parameter order of both AltExperCandidato and IncExperCandidato, which
  // have identical signatures.
  static constexpr const char* kRecord[] = {
      "ConnRH",         "DescErr",       "User",           "SourceMachine",     "pkCodRegExperCandidato",
      "pkCodCandidato", "pnNomeEmpresa", "pkCodCidade",    "pkCodCargo",        "pnDescrAtividades",
      "pnDataEntrada",  "pnDataSaida",   "pnSalarioSaida", "pkCodMotivoDeslig", "pnDescrMotivoSaida"};
  // Built once on the first call. BusExperCandidato's list of 17 names omits User and
  // SourceMachine, because that method does not take them.
  static const com::ClassDescription<C> d{
      "Quorvel.classExperCandidato",
      {
          com::Method<&C::CarComboNomeEmpresa>("CarComboNomeEmpresa", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::BusExperCandidato>(
              "BusExperCandidato",
              {"ConnRH", "DescErr", "pkCodRegExperCandidato", "pkCodCandidato", "pnNome", "pnNomeEmpresa",
               "pkCodCidade", "pnNomeCidade", "pkCodCargo", "pnNomeCargo", "pnDescrAtividades", "pnDataEntrada",
               "pnDataSaida", "pnSalarioSaida", "pkCodMotivoDeslig", "pnMotivoDeslig", "pnDescrMotivoSaida"}),
          com::Method<&C::ExcExperCandidato>("ExcExperCandidato",
                                             {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegExperCandidato"}),
          com::Method<&C::CarExperCandidato>(
              "CarExperCandidato", {"ConnRH", "DescErr", "vlArray", "pkCodCandidato", "pkCodCidade", "pkCodCargo"}),
          com::Method<&C::AltExperCandidato>("AltExperCandidato", kRecord),
          com::Method<&C::IncExperCandidato>("IncExperCandidato", kRecord),
      }};
  return d;
}

}  // namespace quorvel
