// SPDX-License-Identifier: MIT
#pragma once
// classConhecCandidato: what a candidate knows (RhsConhecCandidato), with the
// node's description and paths from the knowledge tree.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// No data members; every method takes the connection and DescErr on each call.
class classConhecCandidato {
 public:
  // Seven filter Variants after vlArray: three belong to the candidate's record, and three
  // (pnDescrConhec, pnCodCompletoConhec, pnDescrCompletaConhec) come from the knowledge table
  // through the join.
  void CarConhecCandidato(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                          automation::Variant& pkCodCandidato, automation::Variant& pkCodConhec,
                          automation::Variant& pnDescrConhec, automation::Variant& pnCodCompletoConhec,
                          automation::Variant& pnDescrCompletaConhec, automation::Variant& pnNivelConhecCandidato,
                          automation::Variant& pnDescrConhecCandidato);
  // Ten parameters: the record key plus eight fields, with the level as std::uint8_t, and the
  // three knowledge-tree texts only read back.
  void BusConhecCandidato(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegConhecCandidato,
                          std::int32_t& pkCodCandidato, std::string& pkCodConhec, std::string& pnDescrConhec,
                          std::string& pnCodCompletoConhec, std::string& pnDescrCompletaConhec,
                          std::uint8_t& pnNivelConhecCandidato, std::string& pnDescrConhecCandidato);
  // User and SourceMachine come before the key, in the same order as in AltConhecCandidato and
  // IncConhecCandidato.
  void ExcConhecCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodRegConhecCandidato);
  // Alt and Inc take the same list and have no parameters for the joined texts, which are not
  // columns of RhsConhecCandidato.
  void AltConhecCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodRegConhecCandidato, std::int32_t& pkCodCandidato, std::string& pkCodConhec,
                          std::uint8_t& pnNivelConhecCandidato, std::string& pnDescrConhecCandidato);
  void IncConhecCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                          std::int32_t& pkCodRegConhecCandidato, std::int32_t& pkCodCandidato, std::string& pkCodConhec,
                          std::uint8_t& pnNivelConhecCandidato, std::string& pnDescrConhecCandidato);

  // A static member, so it is called without an instance.
  static const com::ClassDescription<classConhecCandidato>& Description();

 private:
  // The std::optional result leaves the no-number case for IncConhecCandidato's caller chain to
  // handle.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
