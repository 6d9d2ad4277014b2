// SPDX-License-Identifier: MIT
#pragma once
// classExameMedico: the results of employees' occupational medical exams
// (RhsExameMedico).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/date.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Bus and Car read, while Alt, Inc and Exc write; each method takes the RH connection first and
// reports through a DescErr string second.
class classExameMedico {
 public:
  // Writes the key read back into pkCodRegExameMedico.
  void BusExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegExameMedico,
                      std::int32_t& pkCodFuncionario, std::string& pnNome, std::int32_t& pkCodTipoExame,
                      std::string& pnDescrTipoExame, automation::Date& pnDataExame, std::string& pnAptoFuncao,
                      std::string& pnRiscosOcupacionais, std::string& pnExamesComplementares,
                      std::string& pnMedicoResponsavel, std::int32_t& pnNrRegistroMedico, std::int32_t& pkCodConselho,
                      std::string& pnSiglaConselho, float& pnDiasPerdidos);
  // Removal takes only the record key after User and SourceMachine.
  void ExcExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                      std::int32_t& pkCodRegExameMedico);
  // Unlike the typed parameters of Bus, Alt and Inc, the filters here are Variants, and the
  // matching rows come back in vlArray.
  void CarExameMedico(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                      automation::Variant& pkCodFuncionario, automation::Variant& pkCodTipoExame,
                      automation::Variant& pnDataExame, automation::Variant& pnAptoFuncao,
                      automation::Variant& pnNrRegistroMedico, automation::Variant& pkCodConselho,
                      automation::Variant& pnDiasPerdidos);
  // pnNome, pnDescrTipoExame and pnSiglaConselho, which Bus returns from other tables, are not
  // parameters here, so an update cannot change them.
  void AltExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                      std::int32_t& pkCodRegExameMedico, std::int32_t& pkCodFuncionario, std::int32_t& pkCodTipoExame,
                      automation::Date& pnDataExame, std::string& pnAptoFuncao, std::string& pnRiscosOcupacionais,
                      std::string& pnExamesComplementares, std::string& pnMedicoResponsavel,
                      std::int32_t& pnNrRegistroMedico, std::int32_t& pkCodConselho, float& pnDiasPerdidos);
  // Inc takes the same parameters as AltExameMedico, in the same order, with pkCodRegExameMedico
  // passed by reference.
  void IncExameMedico(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                      std::int32_t& pkCodRegExameMedico, std::int32_t& pkCodFuncionario, std::int32_t& pkCodTipoExame,
                      automation::Date& pnDataExame, std::string& pnAptoFuncao, std::string& pnRiscosOcupacionais,
                      std::string& pnExamesComplementares, std::string& pnMedicoResponsavel,
                      std::int32_t& pnNrRegistroMedico, std::int32_t& pkCodConselho, float& pnDiasPerdidos);

  // It returns a reference, so every caller shares one ClassDescription object.
  static const com::ClassDescription<classExameMedico>& Description();

 private:
  // The result is std::optional, so an empty value means no next key was produced.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
