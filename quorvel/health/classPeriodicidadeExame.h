// SPDX-License-Identifier: MIT
#pragma once
// classPeriodicidadeExame: the periodicity rules of the exams of position
// profiles (RhsPeriodicidadeExame), one per minimum age.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// No fields; like the other health classes, each call works only through the ConnRH and DescErr it
// is handed.
class classPeriodicidadeExame {
 public:
  // pkCodTipoExame and pnDescrTipoExame filter on the exam type reached through the exam profile,
  // not on columns of this table.
  void CarPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                             automation::Variant& pkCodRegPeriodicidade, automation::Variant& pkCodRegExamePerfil,
                             automation::Variant& pkCodTipoExame, automation::Variant& pnDescrTipoExame,
                             automation::Variant& pnIdadeMin, automation::Variant& pnAnos, automation::Variant& pnMeses,
                             automation::Variant& pnDias);
  // Writes the key read back into pkCodRegPeriodicidade.
  void BusPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegPeriodicidade,
                             std::int32_t& pkCodRegExamePerfil, std::string& pnDescrTipoExame, double& pnIdadeMin,
                             std::int32_t& pnAnos, std::int32_t& pnMeses, std::int32_t& pnDias);
  // pnIdadeMin is a double here, while the ages of RhsPerfilCargo travel as Variants.
  void AltPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                             std::string& SourceMachine, std::int32_t& pkCodRegPeriodicidade,
                             std::int32_t& pkCodRegExamePerfil, double& pnIdadeMin, std::int32_t& pnAnos,
                             std::int32_t& pnMeses, std::int32_t& pnDias);
  // Removes one rule by key; User and SourceMachine are accepted but not used.
  void ExcPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                             std::string& SourceMachine, std::int32_t& pkCodRegPeriodicidade);
  // pkCodRegPeriodicidade does not choose the new key; fProxCodigo does.
  void IncPeriodicidadeExame(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                             std::string& SourceMachine, std::int32_t& pkCodRegPeriodicidade,
                             std::int32_t& pkCodRegExamePerfil, double& pnIdadeMin, std::int32_t& pnAnos,
                             std::int32_t& pnMeses, std::int32_t& pnDias);

  // Built once on first use and returned by reference from then on.
  static const com::ClassDescription<classPeriodicidadeExame>& Description();

 private:
  // Reads the current largest CodRegPeriodicidade through NextKey; its result is optional.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
