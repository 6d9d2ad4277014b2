// SPDX-License-Identifier: MIT
#include "quorvel/health/classEPI.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

// CStr turns the numeric CodEPI into text so it can be matched with LIKE. The name is matched in
// upper case on both sides through sql::UpperText.
void classEPI::CarEPI(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkCodEPI,
                      Variant& pnNomeEPI) {
  static constexpr Column kColumns[] = {{"CodEPI"}, {"NomeEPI"}};
  Trapped(DescErr, [&] {
    sql::Filter where;
    where.Add(pkCodEPI, "CStr(CodEPI) LIKE ", sql::Text);
    where.Add(pnNomeEPI, "UPPER(NomeEPI) LIKE ", sql::UpperText);
    // With no criteria, the clause adds nothing and every row is listed, ordered by NomeEPI.
    std::string statement =
        "SELECT * "
        "FROM RhsEPI " +
        where.Clause() + " ORDER BY NomeEPI";
    fAjustaSql(ConnRH, statement);
    // Fills vlArray with CodEPI and NomeEPI in kColumns order.
    LoadWideList(ConnRH, statement, vlArray, kColumns);
  });
}

// Exposes CarEPI only, with its five parameter names in signature order.
const com::ClassDescription<classEPI>& classEPI::Description() {
  using C = classEPI;
  static const com::ClassDescription<C> d{
      "Quorvel.classEPI",
      {
          com::Method<&C::CarEPI>("CarEPI", {"ConnRH", "DescErr", "vlArray", "pkCodEPI", "pnNomeEPI"}),
      }};
  return d;
}

}  // namespace quorvel
