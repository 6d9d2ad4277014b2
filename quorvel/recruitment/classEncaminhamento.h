// SPDX-License-Identifier: MIT
#pragma once
// classEncaminhamento: referrals of candidates to vacancies (RhsEncaminhamento)
// with their issue, selection and hiring marks.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Has no data members, so nothing carries over between calls: each public method works only
// through the ado::Connection and DescErr string handed to it, and the methods that write also
// take User and SourceMachine.
class classEncaminhamento {
 public:
  using Variant = automation::Variant;
  using Date = automation::Date;

  // AltEmissaoCodVaga and AltEmissaoCodEncam take the same kind of pnEmitido value, but one is
  // keyed by pkCodVaga and the other by pkCodEncaminhamento.
  void AltEmissaoCodVaga(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodVaga, std::string& pnEmitido);
  void AltEmissaoCodEncam(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodEncaminhamento, std::string& pnEmitido);
  void ExcEncaminhamento(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodEncaminhamento);
  // Every filter and the result list are Variants here, while BusEncaminhamento returns its fields
  // through typed references; this list carries both pkCodIndividual and pkCodCandidato, whereas
  // BusEncaminhamento has only pkCodIndividual and adds pnObservacao.
  void CarEncaminhamento(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkCodEncaminhamento,
                         Variant& pkCodVaga, Variant& pkCodFilial, Variant& pnNomeFilial, Variant& pkCodIndividual,
                         Variant& pkCodCandidato, Variant& pnNome, Variant& pkCodCargo, Variant& pnNomeCargo,
                         Variant& pnDataEncaminhamento, Variant& pnEmitido, Variant& pnSelecao, Variant& pnContratacao);
  void BusEncaminhamento(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodEncaminhamento,
                         std::int32_t& pkCodVaga, std::int32_t& pkCodFilial, std::string& pnNomeFil,
                         std::int32_t& pkCodCargo, std::string& pnNomeCargo, std::int32_t& pkCodIndividual,
                         std::string& pnNome, Date& pnDataEncaminhamento, std::string& pnEmitido,
                         std::string& pnObservacao, std::string& pnSelecao, std::string& pnContratacao);
  std::int32_t fQuantEncaminhamentos(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodVaga);
  // AltEncaminhamento and IncEncaminhamento have identical parameter lists, so one set of record
  // fields can be passed to either.
  void AltEncaminhamento(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodEncaminhamento, std::int32_t& pkCodVaga, std::int32_t& pkCodCandidato,
                         Date& pnDataEncaminhamento, std::string& pnEmitido, std::string& pnObservacao,
                         std::string& pnSelecao, std::string& pnContratacao);
  void IncEncaminhamento(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodEncaminhamento, std::int32_t& pkCodVaga, std::int32_t& pkCodCandidato,
                         Date& pnDataEncaminhamento, std::string& pnEmitido, std::string& pnObservacao,
                         std::string& pnSelecao, std::string& pnContratacao);
  // fBusSelecao and fBusContratacao each return one text value for a single pkCodEncaminhamento,
  // while pInformarContratacao takes a pnContratacao value together with User and SourceMachine.
  std::string fBusSelecao(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodEncaminhamento);
  std::string fBusContratacao(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodEncaminhamento);
  void pInformarContratacao(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                            std::string& SourceMachine, std::int32_t& pkCodEncaminhamento, std::string& pnContratacao);

  static const com::ClassDescription<classEncaminhamento>& Description();

 private:
  // Private and returns std::optional, so a caller can tell a missing code apart from any number,
  // zero included.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
