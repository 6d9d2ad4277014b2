// SPDX-License-Identifier: MIT
// classMotivoEncerramento: a catalogue of the reasons a vacancy closes.
#include <gtest/gtest.h>

#include "quorvel/recruitment/classMotivoEncerramento.h"
#include "tests/quorvel/catalogue.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Variant;
using quorvel::classMotivoEncerramento;
using qvtest::CatalogueListTest;
using qvtest::CatalogueTest;
using qvtest::Postgres;

using C = classMotivoEncerramento;
// Describes the table, key and text columns, captions and fetch method with its argument count. It
// binds the five methods so the shared catalogue suites can drive them.
const qvtest::Catalogue kMotivo =
    qvtest::WithMethods<C>({.name = "classMotivoEncerramento",
                            .table = "RhsMotivoEncerramento",
                            .key = "CodMotivoEncerramento",
                            .text = "DescrMotivoEncerramento",
                            .captions = qvtest::Texts({"CodMotivoEncerramento", "DescrMotivoEncerramento"}),
                            .fetch_method = "BUSMOTIVOENCERRAMENTO",
                            .fetch_arguments = 4},
                           {&C::CarMotivoEncerramento, &C::BusMotivoEncerramento, &C::IncMotivoEncerramento,
                            &C::AltMotivoEncerramento, &C::ExcMotivoEncerramento});

// The shared catalogue and list cases run against this description.
INSTANTIATE_TEST_SUITE_P(Motivo, CatalogueTest, qvtest::CatalogueCases(kMotivo), qvtest::CatalogueName);
INSTANTIATE_TEST_SUITE_P(Motivo, CatalogueListTest, qvtest::CatalogueListCases(kMotivo), qvtest::CatalogueListName);

// Each case runs its call and records the exact SQL sent. The insert's key comes from the MAX
// query, not from key: with the table emptied first, it is 1 although key holds 7.
TEST(MotivoTest, Statements) {
  classMotivoEncerramento c;
  std::string desc, user = "ana", machine = "estacao1", text;
  std::int32_t key = 7;
  Variant list;
  const std::vector<qvtest::StatementCase> cases = {
      {"Inc",
       [&] {
         // The single quote has to come out doubled in the INSERT literal.
         text = "O'Brien";
         c.IncMotivoEncerramento(Postgres(), desc, user, machine, key, text);
       },
       {"SELECT MAX(CodMotivoEncerramento) AS MaxCod FROM RhsMotivoEncerramento",
        "INSERT INTO RhsMotivoEncerramento (CodMotivoEncerramento, DescrMotivoEncerramento) VALUES ( 1, "
        "'O''Brien') "}},
      {"Exc",
       [&] {
         key = 7;
         c.ExcMotivoEncerramento(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsMotivoEncerramento WHERE CodMotivoEncerramento = 7"}},
      {"Bus",
       [&] {
         key = 7;
         c.BusMotivoEncerramento(Postgres(), desc, key, text);
       },
       {"SELECT * FROM RhsMotivoEncerramento WHERE CodMotivoEncerramento = 7"}},
      {"Alt",
       [&] {
         key = 7;
         text = "Cancelada";
         c.AltMotivoEncerramento(Postgres(), desc, user, machine, key, text);
       },
       {"UPDATE RhsMotivoEncerramento SET DescrMotivoEncerramento = 'Cancelada' WHERE CodMotivoEncerramento = 7"}},
      {"CarBoth",
       [&] {
         // The key filter is compared as text with LIKE. The description filter is upper-cased to
         // 'CAN%', and on PostgreSQL the column is wrapped in UPPER.
         Variant a("3"), b("can%");
         c.CarMotivoEncerramento(Postgres(), desc, list, a, b);
       },
       {"SELECT * FROM RhsMotivoEncerramento WHERE CStr(CodMotivoEncerramento) LIKE '3' AND "
        "UPPER(DescrMotivoEncerramento) LIKE 'CAN%'"}},
      {"CarOffPostgres",
       [&] {
         Variant a("3"), b("can%");
         // On SQLite the UPPER is dropped, leaving only the parentheses around the column.
         c.CarMotivoEncerramento(qvtest::Sqlite(), desc, list, a, b);
       },
       {"SELECT * FROM RhsMotivoEncerramento WHERE CStr(CodMotivoEncerramento) LIKE '3' AND "
        "(DescrMotivoEncerramento) LIKE 'CAN%'"}},
  };
  // Emptying the table leaves MAX with no rows, which gives the expected new key 1; this must run
  // before ExpectStatements.
  qvtest::Exec(Postgres(), "DELETE FROM RhsMotivoEncerramento");
  qvtest::ExpectStatements(cases);
}

}  // namespace
