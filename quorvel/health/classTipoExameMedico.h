// SPDX-License-Identifier: MIT
#pragma once
// classTipoExameMedico: the catalogue of occupational medical exam types
// (RhsTipoExameMedico).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Has no data members, so each call works only from its arguments and the connection it is handed.
class classTipoExameMedico {
 public:
  // Every parameter is a non-const reference, so the method can write into any of them, the key
  // included.
  void BusDescrTipoExame(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodTipoExame,
                         std::string& pnDescrTipoExame);
  void ExcTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodTipoExame);
  // The list method takes its filters and its output list as automation Variants, while the
  // single-record methods below take typed references.
  void CarTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                          automation::Variant& pkCodTipoExame, automation::Variant& pnDescrTipoExame,
                          automation::Variant& pnDiasDeParada, automation::Variant& pnAtivado);
  // Writes the key read back into pkCodTipoExame.
  void BusTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodTipoExame,
                          std::string& pnDescrTipoExame, std::uint8_t& pnDiasDeParada, std::string& pnAtivado);
  // AltTipoExameMedico and IncTipoExameMedico share one parameter list: connection, error text,
  // user, machine, key, then the record's fields.
  void AltTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodTipoExame, std::string& pnDescrTipoExame, std::uint8_t& pnDiasDeParada,
                          std::string& pnAtivado);
  void IncTipoExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodTipoExame, std::string& pnDescrTipoExame, std::uint8_t& pnDiasDeParada,
                          std::string& pnAtivado);

  // Static and returning a const reference, so the binding description outlives each call.
  static const com::ClassDescription<classTipoExameMedico>& Description();

 private:
  // Returns std::optional, so a caller can tell the absence of a next code apart from a real one.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
