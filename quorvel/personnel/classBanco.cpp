// SPDX-License-Identifier: MIT
#include "quorvel/personnel/classBanco.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

// Reads one RhsBanco row by number and copies NumBanco, NomeBanco and RazaoSocialBanco into the
// reference parameters, so pkNumBanco is overwritten by the value read back.
void classBanco::BusBanco(ado::Connection& ConnRH, std::string& DescErr, std::int32_t& pkNumBanco,
                          std::string& pnNomeBanco, std::string& pnRazaoSocialBanco) {
  // The whole query runs inside Trapped, which is handed DescErr together with the work.
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT RhsBanco.* "
                           "FROM RhsBanco "
                           "WHERE RhsBanco.NumBanco = " +
                               sql::Number(pkNumBanco));
    Copy(*rs, "NumBanco", pkNumBanco);
    Copy(*rs, "NomeBanco", pnNomeBanco);
    Copy(*rs, "RazaoSocialBanco", pnRazaoSocialBanco);
    rs->Close();
  });
}

// Builds a NumBanco-ordered list into vlArray from up to three Variant filters combined by
// sql::Filter.
void classBanco::CarBanco(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray, Variant& pkNumBanco,
                          Variant& pnNomeBanco, Variant& pnRazaoSocialBanco) {
  // The field names LoadList reads from each row, in this order.
  static constexpr Column kColumns[] = {{"NumBanco"}, {"NomeBanco"}, {"RazaoSocialBanco"}};
  Trapped(DescErr, [&] {
    // NumBanco is matched with LIKE as text; the name columns go through UPPER() and their values
    // through sql::UpperText.
    sql::Filter where;
    where.Add(pkNumBanco, "NumBanco LIKE ", sql::Text);
    where.Add(pnNomeBanco, "UPPER(NomeBanco) LIKE ", sql::UpperText);
    where.Add(pnRazaoSocialBanco, "UPPER(RazaoSocialBanco) LIKE ", sql::UpperText);
    std::string statement =
        "SELECT RhsBanco.* "
        "FROM RhsBanco " +
        where.Clause() + " ORDER BY NumBanco";
    // fAjustaSql is given the finished statement before LoadList runs it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

// Built once on the first call as a function-local static; each parameter name list is positional
// and must follow its method's C++ signature.
const com::ClassDescription<classBanco>& classBanco::Description() {
  using C = classBanco;
  static const com::ClassDescription<C> d{
      "Quorvel.classBanco",
      {
          com::Method<&C::BusBanco>("BusBanco",
                                    {"ConnRH", "DescErr", "pkNumBanco", "pnNomeBanco", "pnRazaoSocialBanco"}),
          com::Method<&C::CarBanco>(
              "CarBanco", {"ConnRH", "DescErr", "vlArray", "pkNumBanco", "pnNomeBanco", "pnRazaoSocialBanco"}),
      }};
  return d;
}

}  // namespace quorvel
