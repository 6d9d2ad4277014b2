// SPDX-License-Identifier: MIT
#pragma once
// classContrSindical: the employees' union contributions (RhsContrSindical).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Holds no data members. Every method gets the connection and DescErr from its caller, so each
// call stands on its own.
class classContrSindical {
 public:
  // Reads one row by key into the reference parameters.
  void BusContrSindical(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegContrSindical,
                        std::int32_t& pkCodFuncionario, std::string& pnNome, std::int16_t& pnAnoBaseContrSind,
                        double& pnValorContribuicao, std::string& pnNomeSindFavorecido);
  // Deletes one row by key. User and SourceMachine are not read.
  void ExcContrSindical(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                        std::int32_t& pkCodRegContrSindical);
  // Lists matching rows into vlArray, with the Variant criteria narrowing the list.
  void CarContrSindical(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                        automation::Variant& pkCodFuncionario, automation::Variant& pnAnoBaseContrSind,
                        automation::Variant& pnValorContribuicao, automation::Variant& pnNomeSindFavorecido);
  // Updates the row whose key is pkCodRegContrSindical.
  void AltContrSindical(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                        std::int32_t& pkCodRegContrSindical, std::int32_t& pkCodFuncionario,
                        std::int16_t& pnAnoBaseContrSind, double& pnValorContribuicao,
                        std::string& pnNomeSindFavorecido);
  // Inserts a row under a key obtained through fProxCodigo.
  void IncContrSindical(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                        std::int32_t& pkCodRegContrSindical, std::int32_t& pkCodFuncionario,
                        std::int16_t& pnAnoBaseContrSind, double& pnValorContribuicao,
                        std::string& pnNomeSindFavorecido);

  // The method names and parameter names registered for this class.
  static const com::ClassDescription<classContrSindical>& Description();

 private:
  // Supplies the key for IncContrSindical from the table's highest CodRegContrSindical.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
