// SPDX-License-Identifier: MIT
#pragma once
// classTipoContrato: the catalogue of contract types (RhsTipoContrato).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// The class has no data members, so every call gets its connection and DescErr string as arguments
// and no state carries over between calls through the object.
class classTipoContrato {
 public:
  // Takes only the key and one description string, a short form of BusTipoContrato's seven-field
  // parameter list.
  void BusDescrTipoContrato(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodTipoContrato,
                            std::string& pnDescrTipoContrato);
  // User and SourceMachine come before the key, in the same order as in AltTipoContrato and
  // IncTipoContrato.
  void ExcTipoContrato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                       std::int32_t& pkCodTipoContrato);
  // Each argument after vlArray is an automation::Variant, one per field, unlike the typed
  // references the other methods take; pnNomeContrato, pnNomeContrato2, pnLeiContrato and
  // pnDesignacaoContratado have no Variant here.
  void CarTipoContrato(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                       automation::Variant& pkCodTipoContrato, automation::Variant& pnDescrTipoContrato,
                       automation::Variant& pnAtivado);
  // Writes the key read back into pkCodTipoContrato.
  void BusTipoContrato(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodTipoContrato,
                       std::string& pnDescrTipoContrato, std::string& pnNomeContrato, std::string& pnNomeContrato2,
                       std::string& pnLeiContrato, std::string& pnDesignacaoContratado, std::string& pnAtivado);
  // AltTipoContrato and IncTipoContrato take identical parameter lists; pnAtivado is a std::string
  // here but a Variant in CarTipoContrato.
  void AltTipoContrato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                       std::int32_t& pkCodTipoContrato, std::string& pnDescrTipoContrato, std::string& pnNomeContrato,
                       std::string& pnNomeContrato2, std::string& pnLeiContrato, std::string& pnDesignacaoContratado,
                       std::string& pnAtivado);
  void IncTipoContrato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                       std::int32_t& pkCodTipoContrato, std::string& pnDescrTipoContrato, std::string& pnNomeContrato,
                       std::string& pnNomeContrato2, std::string& pnLeiContrato, std::string& pnDesignacaoContratado,
                       std::string& pnAtivado);

  // A static member, so it is called without an instance.
  static const com::ClassDescription<classTipoContrato>& Description();

 private:
  // The result is a std::optional, so a caller has to handle the case where no number comes back.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
