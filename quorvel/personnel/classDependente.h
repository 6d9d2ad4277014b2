// SPDX-License-Identifier: MIT
#pragma once
// classDependente: the dependants of employees (RhsDependente), their ages
// and the counts payroll needs.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Declares no fields. Every method gets the connection and its inputs and outputs as references
// per call, and the Variant and Date aliases keep the long signatures readable. fCalcIdadeDep,
// fQuantDepIRRF and fQuantDepSalFamilia let failures reach the caller. ExcDependente,
// AltDependente, IncDependente, CarDependente and BusDependente route failures through DescErr.
class classDependente {
 public:
  using Variant = automation::Variant;
  using Date = automation::Date;

  // Sets DepSalFamilia to plNovoValor where it is plValorAnterior and the
  // dependant was born more than plIdadeConsiderada * 365.25 days before
  // plDataConsiderada (of one employee, or of all when pkCodFuncionario is Null).
  void AltStatusSalFamilia(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                           Variant& pkCodFuncionario, std::string& plValorAnterior, std::string& plNovoValor,
                           Date& plDataConsiderada, std::int32_t& plIdadeConsiderada);
  // No trap: a failure is the caller's (the result is then left as it was).
  void fCalcIdadeDep(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodDep, Date& plDataBase,
                     std::int16_t& result);
  // The User and SourceMachine parameters are accepted, but the definition leaves them unnamed and
  // does not use them.
  void ExcDependente(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                     std::int32_t& pkCodDep);
  // pkCodDep both selects the row and is passed as the CodDep value of the column list.
  void AltDependente(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                     std::int32_t& pkCodDep, std::int32_t& pkCodFuncionario, std::string& pnNomeDep,
                     std::int32_t& pkCodGrauParentesco, std::string& pnSexoDep, std::string& pnNrCPFDep,
                     Date& pnDataNascDep, Variant& pkCodNaturalidadeDep, Variant& pkCodNacionalidadeDep,
                     std::string& pnNomeCartorio, std::string& pnNrRegistro, std::string& pnNrLivro,
                     std::string& pnNrFolha, Variant& pkCodGrauInstrucaoDep, std::string& pnDepIRRF,
                     std::string& pnDepSalFamilia, std::string& pnDepAssitMedica, std::string& pnDepPensaoAliment);
  // No trap, as fCalcIdadeDep.
  void fQuantDepIRRF(ado::Connection& ConnRH, std::string& DescErr, Variant& pkCodFuncionario, std::int32_t& result);
  // No trap, as fQuantDepIRRF. A Null pkCodFuncionario counts across every employee.
  void fQuantDepSalFamilia(ado::Connection& ConnRH, std::string& DescErr, Variant& pkCodFuncionario,
                           std::int32_t& result);
  // Same parameters, in the same order, as AltDependente, so one set of caller variables serves
  // both. The CodDep actually written is the key InsertTrapped passes to the insert, not the
  // incoming pkCodDep value.
  void IncDependente(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                     std::int32_t& pkCodDep, std::int32_t& pkCodFuncionario, std::string& pnNomeDep,
                     std::int32_t& pkCodGrauParentesco, std::string& pnSexoDep, std::string& pnNrCPFDep,
                     Date& pnDataNascDep, Variant& pkCodNaturalidadeDep, Variant& pkCodNacionalidadeDep,
                     std::string& pnNomeCartorio, std::string& pnNrRegistro, std::string& pnNrLivro,
                     std::string& pnNrFolha, Variant& pkCodGrauInstrucaoDep, std::string& pnDepIRRF,
                     std::string& pnDepSalFamilia, std::string& pnDepAssitMedica, std::string& pnDepPensaoAliment);
  // Every criterion is a Variant. vlArray receives one row per dependant, ordered by NomeDep, with
  // an "(Idade)" age as of today as the last column.
  void CarDependente(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkCodFuncionario,
                     Variant& pkCodGrauParentesco, Variant& pnSexoDep, Variant& pkCodGrauInstrucaoDep,
                     Variant& pnDepIRRF, Variant& pnDepSalFamilia, Variant& pnDepAssistMedica,
                     Variant& pnDepPensaoAliment);
  // pnNome and pnDataNasc are filled from the employee's personal record, not the dependant's. The
  // description outputs are Variants so a missing join can come back Null.
  void BusDependente(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodDep, std::string& pnNome,
                     Date& pnDataNasc, std::int32_t& pkCodFuncionario, std::string& pnNomeDep,
                     std::int32_t& pkCodGrauParentesco, std::string& pnDescrGrauParentesco, std::string& pnSexoDep,
                     std::string& pnNrCPFDep, Date& pnDataNascDep, Variant& pkCodNaturalidadeDep,
                     Variant& pnDescrNaturalidadeDep, Variant& pkCodNacionalidadeDep, Variant& pnDescrNacionalidadeDep,
                     std::string& pnNomeCartorio, std::string& pnNrRegistro, std::string& pnNrLivro,
                     std::string& pnNrFolha, Variant& pkCodGrauInstrucaoDep, Variant& pnDescrGrauInstrucaoDep,
                     std::string& pnDepIRRF, std::string& pnDepSalFamilia, std::string& pnDepAssistMedica,
                     std::string& pnDepPensaoAliment);

  // Lists each public method with its exposed name and parameter names for the com binding.
  static const com::ClassDescription<classDependente>& Description();

 private:
  // Private key source for IncDependente, based on the current maximum CodDep. An empty optional
  // means no key came back.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
