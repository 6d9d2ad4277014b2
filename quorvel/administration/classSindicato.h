// SPDX-License-Identifier: MIT
#pragma once
// classSindicato: the register of trade unions (RhsSindicato).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Every parameter of the public methods is a non-const reference, so any argument, the key
// included, can be written back to the caller.
class classSindicato {
 public:
  void BusNomeSind(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodSindicato,
                   std::string& pnNomeSind);
  // The filters are Variants, unlike the typed fields elsewhere in the class, and vlArray is the
  // one argument that is neither a filter nor the connection or DescErr.
  void CarSindicato(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                    automation::Variant& pkCodSindicato, automation::Variant& pnNomeSind,
                    automation::Variant& pkCodCidade, automation::Variant& pnUFSind,
                    automation::Variant& pnDataBaseSind);
  // Carries pnNomeCidade, a city name that the insert and change methods do not take;
  // pnDataBaseSind is a single byte, so it holds 0 to 255.
  void BusSindicato(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodSindicato,
                    std::string& pnNomeSind, std::string& pnLogradouroSind, std::string& pnEnderecoSind,
                    std::string& pnNrEnderecoSind, std::string& pnComplEnderecoSind, std::string& pnBairroSind,
                    std::int32_t& pkCodCidade, std::string& pnNomeCidade, std::string& pnUFSind, std::string& pnCEPSind,
                    std::uint8_t& pnDataBaseSind, std::string& pnTelefone);
  // Removal takes User and SourceMachine as well as the key, like the change and insert methods.
  void ExcSindicato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                    std::int32_t& pkCodSindicato);
  void AltSindicato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                    std::int32_t& pkCodSindicato, std::string& pnNomeSind, std::string& pnLogradouroSind,
                    std::string& pnEnderecoSind, std::string& pnNrEnderecoSind, std::string& pnComplEnderecoSind,
                    std::string& pnBairroSind, std::int32_t& pkCodCidade, std::string& pnUFSind, std::string& pnCEPSind,
                    std::uint8_t& pnDataBaseSind, std::string& pnTelefone);
  // Takes the same list as AltSindicato; pkCodSindicato is a reference, so a key can be handed
  // back through it.
  void IncSindicato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                    std::int32_t& pkCodSindicato, std::string& pnNomeSind, std::string& pnLogradouroSind,
                    std::string& pnEnderecoSind, std::string& pnNrEnderecoSind, std::string& pnComplEnderecoSind,
                    std::string& pnBairroSind, std::int32_t& pkCodCidade, std::string& pnUFSind, std::string& pnCEPSind,
                    std::uint8_t& pnDataBaseSind, std::string& pnTelefone);

  static const com::ClassDescription<classSindicato>& Description();

 private:
  // Private, and its optional result lets it return no key at all; it also takes DescErr.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
