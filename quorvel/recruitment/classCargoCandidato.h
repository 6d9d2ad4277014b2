// SPDX-License-Identifier: MIT
#pragma once
// classCargoCandidato: the positions a candidate wants (RhsCargoCandidato),
// with the position's name.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "platform/com/bind_fwd.h"

namespace quorvel {

// No data members: connection, DescErr and every value are passed on each call.
class classCargoCandidato {
 public:
  // The row stores pkCodCandidato and pkCodCargo under its own key, pkCodRegCargoCandidato, which
  // is separate from both.
  void IncCargoCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodRegCargoCandidato, std::int32_t& pkCodCandidato, std::int32_t& pkCodCargo);
  void ExcCargoCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodRegCargoCandidato);
  // Only the candidate and position keys can filter the list; the record key is not a filter.
  void CarCargoCandidato(ado::Connection& ConnRH, std::string& DescErr, automation::Variant& vlArray,
                         automation::Variant& pkCodCandidato, automation::Variant& pkCodCargo);
  // pnNomeCargo is only read back from the joined RhsCargo; Alt and Inc have no name parameter
  // because Columns writes no such column.
  void BusCargoCandidato(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkCodRegCargoCandidato,
                         std::int32_t& pkCodCandidato, std::int32_t& pkCodCargo, std::string& pnNomeCargo);
  void AltCargoCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string& User, std::string& SourceMachine,
                         std::int32_t& pkCodRegCargoCandidato, std::int32_t& pkCodCandidato, std::int32_t& pkCodCargo);

  static const com::ClassDescription<classCargoCandidato>& Description();

 private:
  // Private and left out of Description, so callers reach it only through IncCargoCandidato.
  std::optional<std::int32_t> fProxCodigo(ado::Connection& ConnRH, std::string& DescErr);
};

}  // namespace quorvel
