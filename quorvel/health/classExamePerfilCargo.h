// SPDX-License-Identifier: MIT
#pragma once
// classExamePerfilCargo: the medical exams that position profiles call for
// (RhsExamePerfilCargo), with the exam type's description.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Holds no data members: each method takes the open ConnRH connection and a DescErr string from
// its caller, so calls share no state through the instance.
class classExamePerfilCargo {
 public:
  // The filters come in as Variants and the list goes out through vlArray, while Bus hands back
  // typed fields, with Obrigatoriedade as a string.
  void CarExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                           automation::Variant& pkCodRegPerfilCargo, automation::Variant& pkCodTipoExame,
                           automation::Variant& pnObrigatoriedade);
  // Writes the key read back into pkCodRegExamePerfil.
  void BusExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegExamePerfil,
                           std::int32_t& pkCodRegPerfilCargo, std::int32_t& pkCodTipoExame,
                           std::string& pnDescrTipoExame, std::string& pnObrigatoriedade);
  // Takes only the record key after User and SourceMachine.
  void ExcExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                           std::int32_t& pkCodRegExamePerfil);
  // Alt and Inc take the same parameters in the same order, so a caller can fill both from one set
  // of fields.
  void AltExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                           std::int32_t& pkCodRegExamePerfil, std::int32_t& pkCodRegPerfilCargo,
                           std::int32_t& pkCodTipoExame, std::string& pnObrigatoriedade);
  void IncExamePerfilCargo(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                           std::int32_t& pkCodRegExamePerfil, std::int32_t& pkCodRegPerfilCargo,
                           std::int32_t& pkCodTipoExame, std::string& pnObrigatoriedade);

  static const com::ClassDescription<classExamePerfilCargo>& Description();

 private:
  // Returns an optional key, so a caller has to handle the case where no value comes back.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
