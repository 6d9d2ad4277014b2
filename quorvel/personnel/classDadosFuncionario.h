// SPDX-License-Identifier: MIT
#pragma once
// classDadosFuncionario: the employment records (RhsDadosFuncionario) of the
// people of RhsDadosPessoais, and the vacation base date kept with the
// vacation records (RhsFerias).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/date.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// Holds no data members, so every call works only from its arguments. Each instance method takes
// the ADO connection ConnRH and the error text DescErr as its first two parameters and hands its
// results back through reference parameters. fBusCodFuncionario is the one exception: it returns
// its value. Description is static and takes neither.
class classDadosFuncionario {
 public:
  // The person's employee key: -1 when there is none, 0 on a failure.
  std::int32_t fBusCodFuncionario(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodIndividual);
  // plNovoValor is an int32 here, while AltDadosFuncionario and IncDadosFuncionario carry the
  // matching field as pnNrDepSalFamilia, a uint8_t. User and SourceMachine come right after
  // DescErr and before the key, as in every method here that takes them.
  void AltNrDepSalFamilia(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodFuncionario, std::int32_t& plNovoValor);
  // Same shape as AltNrDepSalFamilia: an int32 plNovoValor, whereas the whole-record methods take
  // pnNrDepIR as an int16_t.
  void AltNrDepIR(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                  std::int32_t& pkCodFuncionario, std::int32_t& plNovoValor);
  // The new value is a double, the same type as pnSalarioContratual in the whole-record methods,
  // so a value read for one passes to the other without conversion.
  void AltSalarioContratual(ado::Connection& ConnRH, std::string& DescErr, std::string& User,
                            std::string& SourceMachine, std::int32_t& pkCodFuncionario, double& plNovoSalario);
  // Its parameter list matches IncDadosFuncionario's name for name and type for type. Some dates,
  // such as pnDataAdmissao and pnDataFerias, are automation::Date. Others, such as
  // pnDataExameMedico and pnDataDesligamento, are automation::Variant, the type that can carry a
  // Null.
  void AltDadosFuncionario(
      ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
      std::int32_t& pkCodIndividual, std::int32_t& pkCodFuncionario, std::int32_t& pkCodFilial, std::int32_t& pkCodVaga,
      std::int32_t& pkCodTipoContrato, automation::Variant& pnNrMatricula, automation::Date& pnDataAdmissao,
      automation::Date& pnDataPrimAdmissao, std::uint8_t& pkCodTipoAdmissao, std::uint8_t& pnMotivoContratacao,
      std::int32_t& pkCodCargo, automation::Variant& pkCodCA, std::string& pkNumBancoPagto, std::string& pnAgenciaPagto,
      std::string& pnContaPagto, automation::Variant& pnDataOpFGTS, std::string& pnOptante, std::string& pkNumBancoFGTS,
      std::string& pnNrContaFGTS, double& pnSalarioContratual, std::uint8_t& pkCodTipoSalario,
      std::string& pnPeriodoPagamento, std::int16_t& pnNrDepIR, float& pnIndicePericulosidade,
      float& pnIndiceInsalubridade, float& pnHorasDiarias, float& pnHorasSemanais, float& pnHorasMensais,
      std::string& pnHorarioTrabalho, automation::Variant& pnHorasExtrasNaoExcedentes,
      automation::Variant& pnAcrescimoNaoExcedentes, std::string& pnContrSindical, automation::Variant& pkCodSindicato,
      std::string& pnValeRefeicao, std::string& pnValeTransporte, std::string& pnConvMedico,
      std::string& pnConvFarmacia, float& pnPercentualSAT, std::string& pnAlvara, std::string& pnMaoDeObra,
      std::int16_t& pkCodTipoVinculo, std::uint8_t& pnNrDepSalFamilia, automation::Variant& pnDataExameMedico,
      automation::Date& pnDataFerias, automation::Variant& pnFichaRegistro, automation::Variant& pnDataDesligamento,
      automation::Variant& pkCodMotivoDeslig, std::string& pnNomeResponsavel, automation::Date& pnDataUltimaAtualizacao,
      double& pnGratificacao);
  // Inserts with a new key (into pkCodFuncionario) and makes the person an employee.
  void IncDadosFuncionario(
      ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
      std::int32_t& pkCodIndividual, std::int32_t& pkCodFuncionario, std::int32_t& pkCodFilial, std::int32_t& pkCodVaga,
      std::int32_t& pkCodTipoContrato, automation::Variant& pnNrMatricula, automation::Date& pnDataAdmissao,
      automation::Date& pnDataPrimAdmissao, std::uint8_t& pkCodTipoAdmissao, std::uint8_t& pnMotivoContratacao,
      std::int32_t& pkCodCargo, automation::Variant& pkCodCA, std::string& pkNumBancoPagto, std::string& pnAgenciaPagto,
      std::string& pnContaPagto, automation::Variant& pnDataOpFGTS, std::string& pnOptante, std::string& pkNumBancoFGTS,
      std::string& pnNrContaFGTS, double& pnSalarioContratual, std::uint8_t& pkCodTipoSalario,
      std::string& pnPeriodoPagamento, std::int16_t& pnNrDepIR, float& pnIndicePericulosidade,
      float& pnIndiceInsalubridade, float& pnHorasDiarias, float& pnHorasSemanais, float& pnHorasMensais,
      std::string& pnHorarioTrabalho, automation::Variant& pnHorasExtrasNaoExcedentes,
      automation::Variant& pnAcrescimoNaoExcedentes, std::string& pnContrSindical, automation::Variant& pkCodSindicato,
      std::string& pnValeRefeicao, std::string& pnValeTransporte, std::string& pnConvMedico,
      std::string& pnConvFarmacia, float& pnPercentualSAT, std::string& pnAlvara, std::string& pnMaoDeObra,
      std::int16_t& pkCodTipoVinculo, std::uint8_t& pnNrDepSalFamilia, automation::Variant& pnDataExameMedico,
      automation::Date& pnDataFerias, automation::Variant& pnFichaRegistro, automation::Variant& pnDataDesligamento,
      automation::Variant& pkCodMotivoDeslig, std::string& pnNomeResponsavel, automation::Date& pnDataUltimaAtualizacao,
      double& pnGratificacao);
  // Every argument after DescErr is an automation::Variant, including vlArray, which takes the
  // result. Each filter value can therefore also arrive as Null, unlike BusDadosFuncionario, which
  // takes a fixed int32 key.
  void CarDadosFuncionario(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                           automation::Variant& pkCodIndividual, automation::Variant& pkCodFuncionario,
                           automation::Variant& pnNome, automation::Variant& pkCodFilial,
                           automation::Variant& pkCodTipoAdmissao, automation::Variant& pnMotivoContratacao,
                           automation::Variant& pnDataAdmissao, automation::Variant& pkCodCargo,
                           automation::Variant& pkCodCA, automation::Variant& pkCodTipoVinculo,
                           automation::Variant& pkCodSindicato, automation::Variant& pkCodMotivoDeslig,
                           automation::Variant& pkCodTipoSalario, automation::Variant& pnPeriodoPagamento,
                           automation::Variant& pnValeTransporte, automation::Variant& pnValeRefeicao,
                           automation::Variant& pnConvMedico, automation::Variant& pnConvFarmacia);
  // The caption row alone when there is no such employee.
  void BusDadosFuncionario(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                           std::int32_t& pkCodFuncionario);
  // Current vacation base date into every vacation record of the employee.
  void pIncDataBaseFerias(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodFuncionario);
  // Sets the base date to pnData, or back to the previous one when pnData is
  // Null; only for an employee with vacation records.
  void pAltDataBaseFerias(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodFuncionario, automation::Variant& pnData);

  // Returns a reference to a com::ClassDescription for this class. This header sees only the
  // forward declarations of bind_fwd.h, so code that builds or reads the description needs the
  // full binding header.
  static const com::ClassDescription<classDadosFuncionario>& Description();

 private:
  // Private, so only this class's own methods can call it. The result is a std::optional, whose
  // empty state leaves no key to insert under.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
