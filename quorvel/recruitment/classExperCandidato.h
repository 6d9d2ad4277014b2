// SPDX-License-Identifier: MIT
#pragma once
// classExperCandidato: a candidate's previous jobs (RhsExperCandidato).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Has no data members, so each call works only through the connection and DescErr it is given. The
// write methods also take User and SourceMachine.
class classExperCandidato {
 public:
  using Variant = automation::Variant;
  using Date = automation::Date;

  void CarComboNomeEmpresa(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray);
  // Every value comes back through a reference. pnNome, pnNomeCidade, pnNomeCargo and
  // pnMotivoDeslig come from joined tables and have no matching parameters in the write methods.
  void BusExperCandidato(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegExperCandidato,
                         std::int32_t& pkCodCandidato, std::string& pnNome, std::string& pnNomeEmpresa,
                         std::int32_t& pkCodCidade, std::string& pnNomeCidade, std::int32_t& pkCodCargo,
                         std::string& pnNomeCargo, std::string& pnDescrAtividades, Date& pnDataEntrada,
                         Variant& pnDataSaida, double& pnSalarioSaida, std::int16_t& pkCodMotivoDeslig,
                         std::string& pnMotivoDeslig, std::string& pnDescrMotivoSaida);
  void ExcExperCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodRegExperCandidato);
  // The three filters are Variants, and each is compared with = on its code column.
  void CarExperCandidato(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkCodCandidato,
                         Variant& pkCodCidade, Variant& pkCodCargo);
  // AltExperCandidato and IncExperCandidato have identical parameter lists, so Description binds
  // both to one name list. pnDataSaida is a Variant while pnDataEntrada is a Date.
  void AltExperCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodRegExperCandidato, std::int32_t& pkCodCandidato, std::string& pnNomeEmpresa,
                         std::int32_t& pkCodCidade, std::int32_t& pkCodCargo, std::string& pnDescrAtividades,
                         Date& pnDataEntrada, Variant& pnDataSaida, double& pnSalarioSaida,
                         std::int16_t& pkCodMotivoDeslig, std::string& pnDescrMotivoSaida);
  void IncExperCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodRegExperCandidato, std::int32_t& pkCodCandidato, std::string& pnNomeEmpresa,
                         std::int32_t& pkCodCidade, std::int32_t& pkCodCargo, std::string& pnDescrAtividades,
                         Date& pnDataEntrada, Variant& pnDataSaida, double& pnSalarioSaida,
                         std::int16_t& pkCodMotivoDeslig, std::string& pnDescrMotivoSaida);

  // Returns a reference to a function-local static built on the first call.
  static const com::ClassDescription<classExperCandidato>& Description();

 private:
  // Private. It reads MAX of CodRegExperCandidato and hands the result to NextKey, and its
  // std::optional lets callers tell an absent code apart from any number.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
