// SPDX-License-Identifier: MIT
#pragma once
// classEPIPerfilCargo: the protective equipment that position profiles
// require (RhsEPIPerfilCargo), with the equipment's name from RhsEPI.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// The methods take the connection and an error-text string first. The Alt, Exc and Inc methods
// then take User and SourceMachine before the row's columns.
class classEPIPerfilCargo {
 public:
  // Writes the key read back into pkCodRegEPIPerfilCargo.
  void BusEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegEPIPerfilCargo,
                         std::int32_t& pkCodPerfilCargo, std::int32_t& pkCodEPI, std::string& pnNomeEPI);
  // Deletes the single row whose CodRegEPIPerfilCargo matches; User and SourceMachine are not
  // read.
  void ExcEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodRegEPIPerfilCargo);
  // Each Variant criterion narrows the list written to vlArray. Codes are matched with LIKE as
  // text and the name without regard to case.
  void CarEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                         automation::Variant& pkCodRegEPIPerfilCargo, automation::Variant& pkCodPerfilCargo,
                         automation::Variant& pkCodEPI, automation::Variant& pnNomeEPI);
  // Overwrites profile and equipment of the row keyed by pkCodRegEPIPerfilCargo.
  void AltEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodRegEPIPerfilCargo, std::int32_t& pkCodPerfilCargo, std::int32_t& pkCodEPI);
  // Inserts a row under a key obtained from fProxCodigo rather than the caller's value.
  void IncEPIPerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodRegEPIPerfilCargo, std::int32_t& pkCodPerfilCargo, std::int32_t& pkCodEPI);

  // The automation registration listing these five methods and their parameter names.
  static const com::ClassDescription<classEPIPerfilCargo>& Description();

 private:
  // Private: used only as the key source for IncEPIPerfilCargo.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
