// SPDX-License-Identifier: MIT
#pragma once
// classDadosCandidato: the candidate file (RhsDadosCandidato), one record per
// applicant, tied to a person of RhsDadosPessoais.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Scriptable class over the candidate table. Every public method takes the connection and DescErr
// first, and the writing methods AltCandidato, IncCandidato and AltSituacao also take User and
// SourceMachine before their keys, the same calling shape classEncaminhamento uses.
class classDadosCandidato {
 public:
  using Variant = automation::Variant;
  using Date = automation::Date;

  // The two combo loaders take nothing but the connection, DescErr and vlArray, so whatever they
  // produce can only come back through those references.
  void CarComboMeioTransporte(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray);
  void CarComboEncaminhadoPor(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray);
  // -1 when the person has no candidate record, 0 on failure.
  std::int32_t fBusCodCandidato(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodIndividual);
  // Each criterion is a Variant rather than a typed value, the same shape CarEncaminhamento feeds
  // into its sql::Filter, while the typed BusCandidato reads one record.
  void CarCandidato(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkCodIndividual,
                    Variant& pnNome, Variant& pnDatilografia, Variant& pnFumante, Variant& pnDispHorasExtras,
                    Variant& pnDispViagens, Variant& pnSituacao);
  // The person's key, name and birth date come first, then the candidate fields. The free-text
  // extras (relatives' names, other work, other knowledge, other functions, other contacts) are
  // Variant, so they can carry no value, and the rest are plain types.
  void BusCandidato(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodIndividual, std::string& pnNome,
                    Date& pnDataNasc, std::int32_t& pkCodCandidato, std::string& pnEncaminhadoPor,
                    std::string& pnParentesEmpresa, Variant& pnNomeParentes, std::string& pnDatilografia,
                    std::string& pnOutrosTiposTrab, Variant& pnDescrOutrosTiposTrab, Variant& pnOutrosConhecimentos,
                    std::string& pnDispHorasExtras, std::string& pnDispViagens, double& pnSalarioPretendido,
                    std::string& pnTurnoPreferencial, Variant& pnOutrasFuncoes, std::string& pnMeioTransporte,
                    Variant& pnOutrosContatos, Date& pnDataUltimaAtualizacao, std::string& pnSituacao);
  // AltCandidato and IncCandidato take the same parameter list in the same order, so one set of
  // values can go to either.
  void AltCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                    std::int32_t& pkCodIndividual, std::int32_t& pkCodCandidato, std::string& pnEncaminhadoPor,
                    std::string& pnParentesEmpresa, Variant& pnNomeParentes, std::string& pnDatilografia,
                    std::string& pnOutrosTiposTrab, Variant& pnDescrOutrosTiposTrab, Variant& pnOutrosConhecimentos,
                    std::string& pnDispHorasExtras, std::string& pnDispViagens, double& pnSalarioPretendido,
                    std::string& pnTurnoPreferencial, Variant& pnOutrasFuncoes, std::string& pnMeioTransporte,
                    Variant& pnOutrosContatos, Date& pnDataUltimaAtualizacao, std::string& pnSituacao);
  void IncCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                    std::int32_t& pkCodIndividual, std::int32_t& pkCodCandidato, std::string& pnEncaminhadoPor,
                    std::string& pnParentesEmpresa, Variant& pnNomeParentes, std::string& pnDatilografia,
                    std::string& pnOutrosTiposTrab, Variant& pnDescrOutrosTiposTrab, Variant& pnOutrosConhecimentos,
                    std::string& pnDispHorasExtras, std::string& pnDispViagens, double& pnSalarioPretendido,
                    std::string& pnTurnoPreferencial, Variant& pnOutrasFuncoes, std::string& pnMeioTransporte,
                    Variant& pnOutrosContatos, Date& pnDataUltimaAtualizacao, std::string& pnSituacao);
  // Keyed by the candidate code, not the person code, and carries only the status, so the other
  // candidate fields are not part of this call.
  void AltSituacao(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                   std::int32_t& pkCodCandidato, std::string& pnSituacao);

  // Publishes the methods to automation callers. Each published name list must follow these
  // parameter orders, as in classEncaminhamento::Description.
  static const com::ClassDescription<classDadosCandidato>& Description();

 private:
  // Private, so automation callers never reach it. Its std::optional result is the same shape the
  // referral class hands to InsertTrapped through a lambda.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
