// SPDX-License-Identifier: MIT
#pragma once
// classCursos: the courses a person has taken (RhsCursos), with the person's name.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Every method takes the connection and the DescErr text first, and Description exposes the
// methods to COM callers by name.
class classCursos {
 public:
  // The name, institution and period filters look for the value anywhere in the column.
  void CarCurso(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                automation::Variant& pkCodIndividual, automation::Variant& pnNomeCurso, automation::Variant& pnEntidade,
                automation::Variant& pnAnoPeriodo, automation::Variant& pnDiploma);
  // pkCodRegCurso picks the row and is written back along with the rest of the fields. pnNome
  // comes from the person's record.
  void BusCurso(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegCurso,
                std::int32_t& pkCodIndividual, std::string& pnNome, std::string& pnNomeCurso, std::string& pnEntidade,
                std::string& pnAnoPeriodo, std::string& pnDuracao, std::string& pnDiploma);
  // Removes one course by its key.
  void ExcCurso(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                std::int32_t& pkCodRegCurso);
  // Writes every course field of the row whose key is pkCodRegCurso.
  void AltCurso(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                std::int32_t& pkCodRegCurso, std::int32_t& pkCodIndividual, std::string& pnNomeCurso,
                std::string& pnEntidade, std::string& pnAnoPeriodo, std::string& pnDuracao, std::string& pnDiploma);
  // pkCodRegCurso is handed to InsertTrapped together with a key generator, and the row is written
  // under the key that generator yields.
  void IncCurso(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                std::int32_t& pkCodRegCurso, std::int32_t& pkCodIndividual, std::string& pnNomeCurso,
                std::string& pnEntidade, std::string& pnAnoPeriodo, std::string& pnDuracao, std::string& pnDiploma);

  static const com::ClassDescription<classCursos>& Description();

 private:
  // Gives the key for a new course, derived through NextKey from the largest CodRegCurso.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
