// SPDX-License-Identifier: MIT
#pragma once
// classSolicValeTransporte: the employees' transport-voucher requests
// (RhsSolicValeTransporte).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Each public method takes ConnRH and DescErr first, and the delete, change and insert methods add
// User and SourceMachine before the key.
class classSolicValeTransporte {
 public:
  // Every field is an out-parameter by reference, the key included; pnQuantDiaria is one byte, so
  // it holds 0 to 255.
  void BusSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegSolicValeTransporte,
                              std::int32_t& pkCodFuncionario, std::string& pnNome,
                              std::int32_t& pkCodTipoValeTransporte, std::string& pnDescrTipoValeTransporte,
                              std::string& pnNomeTransp, std::string& pnLinhaUtilizada, std::uint8_t& pnQuantDiaria,
                              automation::Date& pnDataSolicitacao);
  // Only the key identifies the request to remove.
  void ExcSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                              std::string& SourceMachine, std::int32_t& pkCodRegSolicValeTransporte);
  // The fourth column is the type's description with its carrier's name in parentheses.
  void CarSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                              automation::Variant& pkCodFuncionario, automation::Variant& pkCodTipoValeTransporte,
                              automation::Variant& pkCodTransp);
  // Change and insert take identical lists; the type description, carrier name and employee name
  // appear only in the lookup, never in writes.
  void AltSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                              std::string& SourceMachine, std::int32_t& pkCodRegSolicValeTransporte,
                              std::int32_t& pkCodFuncionario, std::int32_t& pkCodTipoValeTransporte,
                              std::string& pnLinhaUtilizada, std::uint8_t& pnQuantDiaria,
                              automation::Date& pnDataSolicitacao);
  // pkCodRegSolicValeTransporte is a non-const reference, so the key used can be handed back
  // through it.
  void IncSolicValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                              std::string& SourceMachine, std::int32_t& pkCodRegSolicValeTransporte,
                              std::int32_t& pkCodFuncionario, std::int32_t& pkCodTipoValeTransporte,
                              std::string& pnLinhaUtilizada, std::uint8_t& pnQuantDiaria,
                              automation::Date& pnDataSolicitacao);

  // Returns one static description, so every call gets the same object.
  static const com::ClassDescription<classSolicValeTransporte>& Description();

 private:
  // Private helper for the insert; an empty optional means no key came back.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
