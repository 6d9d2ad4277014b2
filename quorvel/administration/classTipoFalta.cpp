// SPDX-License-Identifier: MIT
#include "quorvel/administration/classTipoFalta.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

// Only the exact string "J" counts as justified; null, a non-string value, lower-case "j" or any
// other text gives "Injustificada". It sits outside the anonymous namespace, so it has external
// linkage.
Variant JustificationWords(const Variant& code) {
  const bool justified = code.is_string() && code.as_string() == "J";
  return Variant(justified ? "Justificada" : "Injustificada");
}

namespace {

Variant Justification(Record& r) { return JustificationWords(r.Field("Justificativa")); }

}  // namespace

void classTipoFalta::CarTipoFalta(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                  Variant& pkCodTipoFalta, Variant& pnDescrTipoFalta, Variant& pnJustificativa) {
  // The third column shows the words from Justification instead of the stored code; the first two
  // are the table's own fields.
  static constexpr Column kColumns[] = {{"CodTipoFalta"}, {"DescrTipoFalta"}, {"Justificativa", {}, &Justification}};
  Trapped(DescErr, [&] {
    // The code filter applies LIKE directly to CodTipoFalta, and the description is compared
    // through UPPER on the column side and sql::UpperText on the value side; Justificativa is
    // matched exactly with = against the stored code, not the displayed words.
    sql::Filter where;
    where.Add(pkCodTipoFalta, "CodTipoFalta LIKE ", sql::Text);
    where.Add(pnDescrTipoFalta, "UPPER(DescrTipoFalta) LIKE ", sql::UpperText);
    where.Add(pnJustificativa, "Justificativa = ", sql::Text);
    std::string statement =
        "SELECT * "
        "FROM RhsTipoFalta " +
        where.Clause() + " ORDER BY DescrTipoFalta";
    fAjustaSql(ConnRH, statement);
    LoadWideList(ConnRH, statement, vlArray, kColumns);
  });
}

const com::ClassDescription<classTipoFalta>& classTipoFalta::Description() {
  using C = classTipoFalta;
  static const com::ClassDescription<C> d{
      "Quorvel.classTipoFalta",
      {
          com::Method<&C::CarTipoFalta>("CarTipoFalta", {"ConnRH", "DescErr", "vlArray", "pkCodTipoFalta",
                                                         "pnDescrTipoFalta", "pnJustificativa"}),
      }};
  return d;
}

}  // namespace quorvel
