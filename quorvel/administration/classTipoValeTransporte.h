// SPDX-License-Identifier: MIT
#pragma once
// classTipoValeTransporte: the transport-voucher types (RhsTipoValeTransporte),
// each sold by a carrier of RhsTransportador.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Gives access to the voucher-type table through methods that each take the open connection ConnRH
// and the DescErr string. Results come back through reference arguments, not return values.
class classTipoValeTransporte {
 public:
  // The Bus methods read one row by pkCodTipoValeTransporte, Exc deletes it, Alt rewrites it, Inc
  // adds a row under a generated code, and Car fills vlArray with a filtered list.
  void BusDescrTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodTipoValeTransporte,
                                  std::string& pnDescrTipoValeTransporte);
  void ExcTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                             std::string& SourceMachine, std::int32_t& pkCodTipoValeTransporte);
  // The unit price is listed as text with two decimals.
  void CarTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                             automation::Variant& pkCodTipoValeTransporte,
                             automation::Variant& pnDescrTipoValeTransporte, automation::Variant& pnValorUnitario,
                             automation::Variant& pnQuantComercializada, automation::Variant& pkCodTransp,
                             automation::Variant& pnNomeTransp, automation::Variant& pnAtivado);
  // Every output is a plain typed reference except pnDataUltimaCompra, which is a Variant, as in
  // Alt and Inc.
  void BusTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodTipoValeTransporte,
                             std::string& pnDescrTipoValeTransporte, double& pnValorUnitario,
                             std::int32_t& pnQuantComercializada, std::int32_t& pkCodTransp, std::string& pnNomeTransp,
                             automation::Variant& pnDataUltimaCompra, std::int32_t& pnQuantUltimaCompra,
                             std::string& pnAtivado);
  void AltTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                             std::string& SourceMachine, std::int32_t& pkCodTipoValeTransporte,
                             std::string& pnDescrTipoValeTransporte, double& pnValorUnitario,
                             std::int32_t& pnQuantComercializada, std::int32_t& pkCodTransp,
                             automation::Variant& pnDataUltimaCompra, std::int32_t& pnQuantUltimaCompra,
                             std::string& pnAtivado);
  void IncTipoValeTransporte(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                             std::string& SourceMachine, std::int32_t& pkCodTipoValeTransporte,
                             std::string& pnDescrTipoValeTransporte, double& pnValorUnitario,
                             std::int32_t& pnQuantComercializada, std::int32_t& pkCodTransp,
                             automation::Variant& pnDataUltimaCompra, std::int32_t& pnQuantUltimaCompra,
                             std::string& pnAtivado);

  // Returns the shared registration that exposes the public methods under
  // "Quorvel.classTipoValeTransporte" together with their parameter names.
  static const com::ClassDescription<classTipoValeTransporte>& Description();

 private:
  // Private, and called only by IncTipoValeTransporte, as the key generator it passes to
  // InsertTrapped.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
