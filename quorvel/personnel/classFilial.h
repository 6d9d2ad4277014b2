// SPDX-License-Identifier: MIT
#pragma once
// classFilial: the employer's branches (RhsFilial). The caller chooses the
// key of a new branch.

#include <cstdint>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/date.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Holds no data members. Each method works only on the connection and the references passed in,
// and writes its results back through its reference parameters. Every method takes the open
// connection first and DescErr second.
class classFilial {
 public:
  using Variant = automation::Variant;

  // Each CarCombo method loads the distinct non-empty values of one RhsFilial text column into
  // vlArray.
  void CarComboCargoContato(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray);
  void CarComboLogradouroFil(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray);
  void CarComboEnderecoFil(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray);
  void CarComboBairroFil(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray);
  // Only pnNomeFil is written; pkCodFilial is read as the key.
  void BusNomeFil(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodFilial, std::string& pnNomeFil);
  // Filters come in as Variants, unlike the typed parameters of BusFilial, AltFilial and
  // IncFilial. vlArray receives the CodFilial, NomeFil, NrMatr and Prefixo of each match, ordered
  // by NomeFil.
  void CarFilial(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkCodFilial,
                 Variant& pnNomeFil, Variant& pnMatrINSS, Variant& pnNrMatr, Variant& pnBairroFil,
                 Variant& pkCodCidadeFil, Variant& pnUFFil, Variant& pkCodCNAE, Variant& pkCodNatJuridica,
                 Variant& pnDataBaseDissidio, Variant& pkDomicBancario, Variant& pnPorte, Variant& pnOptanteSimples,
                 Variant& pnParticPAT, Variant& pnEncerramentoAtividades, Variant& pnSituacao);
  // Without a row nothing is written. The looked-up names and the columns the
  // copying order leaves out are written last, each only when it is not Null.
  void BusFilial(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodFilial, std::string& pnNomeFil,
                 std::uint8_t& pnMatrINSS, std::string& pnNrMatr, std::string& pnPrefixo, std::string& pnLogradouroFil,
                 std::string& pnEnderecoFil, std::string& pnNrEnderecoFil, std::string& pnComplEnderecoFil,
                 std::string& pnBairroFil, std::int32_t& pkCodCidadeFil, std::string& pnNomeCidadeFil,
                 std::string& pnUFFil, std::string& pnCEPFil, std::string& pnTelefoneFil, std::string& pnPessoaContato,
                 std::string& pnCargoContato, std::string& pnNrIEFil, std::string& pkCodCNAE, std::string& pnDescrCNAE,
                 std::int32_t& pkCodNatJuridica, std::string& pnDescrNatJuridica, std::uint8_t& pnNrProp,
                 Variant& pnFaturamento, std::uint8_t& pnDataBaseDissidio, Variant& pkDomicBancario,
                 Variant& pnNomeBanco, std::string& pnAlterouCNPJ, std::uint8_t& pnPorte, std::string& pnOptanteSimples,
                 std::string& pnParticPAT, std::int32_t& pnNrVincAte5SalMin, std::int32_t& pnNrVincAPartir5SalMin,
                 float& pnPercServProprio, float& pnPercAdmCozinha, float& pnPercRefeicaoConvenio,
                 float& pnPercRefeicaoTransportadora, float& pnPercCestaAlimento, float& pnPercAlimentConvenio,
                 std::string& pnEncerramentoAtividades, Variant& pnDataEncerramento, std::string& pnSituacao,
                 Variant& pnCodCABase);
  // Updates the row whose CodFilial is pkCodFilial. User and SourceMachine are part of the bound
  // signature, but the definition does not use them. The column values are taken in the order the
  // shared column table lists them.
  void AltFilial(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                 std::int32_t& pkCodFilial, std::string& pnNomeFil, std::uint8_t& pnMatrINSS, std::string& pnNrMatr,
                 std::string& pnPrefixo, std::string& pnLogradouroFil, std::string& pnEnderecoFil,
                 std::string& pnNrEnderecoFil, std::string& pnComplEnderecoFil, std::string& pnBairroFil,
                 std::int32_t& pkCodCidadeFil, std::string& pnUFFil, std::string& pnCEPFil, std::string& pnTelefoneFil,
                 std::string& pnPessoaContato, std::string& pnCargoContato, std::string& pnNrIEFil,
                 std::string& pkCodCNAE, std::int32_t& pkCodNatJuridica, std::uint8_t& pnNrProp, Variant& pnFaturamento,
                 std::uint8_t& pnDataBaseDissidio, Variant& pkDomicBancario, std::string& pnAlterouCNPJ,
                 std::uint8_t& pnPorte, std::string& pnOptanteSimples, std::string& pnParticPAT,
                 std::int32_t& pnNrVincAte5SalMin, std::int32_t& pnNrVincAPartir5SalMin, float& pnPercServProprio,
                 float& pnPercAdmCozinha, float& pnPercRefeicaoConvenio, float& pnPercRefeicaoTransportadora,
                 float& pnPercCestaAlimento, float& pnPercAlimentConvenio, std::string& pnEncerramentoAtividades,
                 Variant& pnDataEncerramento, std::string& pnSituacao, Variant& pnCodCABase);
  // pkCodFilial receives pnCodFilial first; no next-key query is run.
  void IncFilial(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                 std::int32_t& pkCodFilial, std::string& pnNomeFil, std::uint8_t& pnMatrINSS, std::string& pnNrMatr,
                 std::string& pnPrefixo, std::string& pnLogradouroFil, std::string& pnEnderecoFil,
                 std::string& pnNrEnderecoFil, std::string& pnComplEnderecoFil, std::string& pnBairroFil,
                 std::int32_t& pkCodCidadeFil, std::string& pnUFFil, std::string& pnCEPFil, std::string& pnTelefoneFil,
                 std::string& pnPessoaContato, std::string& pnCargoContato, std::string& pnNrIEFil,
                 std::string& pkCodCNAE, std::int32_t& pkCodNatJuridica, std::uint8_t& pnNrProp, Variant& pnFaturamento,
                 std::uint8_t& pnDataBaseDissidio, Variant& pkDomicBancario, std::string& pnAlterouCNPJ,
                 std::uint8_t& pnPorte, std::string& pnOptanteSimples, std::string& pnParticPAT,
                 std::int32_t& pnNrVincAte5SalMin, std::int32_t& pnNrVincAPartir5SalMin, float& pnPercServProprio,
                 float& pnPercAdmCozinha, float& pnPercRefeicaoConvenio, float& pnPercRefeicaoTransportadora,
                 float& pnPercCestaAlimento, float& pnPercAlimentConvenio, std::string& pnEncerramentoAtividades,
                 Variant& pnDataEncerramento, std::string& pnSituacao, Variant& pnCodCABase, std::int16_t& pnCodFilial);

  // Binding description that exposes these methods by name; the same object is returned on every
  // call.
  static const com::ClassDescription<classFilial>& Description();
};

}  // namespace quorvel
