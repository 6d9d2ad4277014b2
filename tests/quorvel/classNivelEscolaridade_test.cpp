// SPDX-License-Identifier: MIT
// classNivelEscolaridade: a catalogue of the levels of schooling.
#include <gtest/gtest.h>

#include "quorvel/recruitment/classNivelEscolaridade.h"
#include "tests/quorvel/catalogue.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Variant;
using quorvel::classNivelEscolaridade;
using qvtest::CatalogueListTest;
using qvtest::CatalogueTest;
using qvtest::Postgres;

using C = classNivelEscolaridade;
// kNivel hands the catalogue to the shared parameterised suites: its table, key and text columns,
// the list captions, the name and argument count used to fetch it by name, and its methods in
// list, fetch, insert, update, delete order, which is the order of the statements they send below.
const qvtest::Catalogue kNivel =
    qvtest::WithMethods<C>({.name = "classNivelEscolaridade",
                            .table = "RhsNivelEscolaridade",
                            .key = "CodNivel",
                            .text = "DescrNivel",
                            .captions = qvtest::Texts({"CodNivel", "DescrNivel"}),
                            .fetch_method = "busnivelescolaridade",
                            .fetch_arguments = 4},
                           {&C::CarNivelEscolaridade, &C::BusNivelEscolaridade, &C::IncNivelEscolaridade,
                            &C::AltNivelEscolaridade, &C::ExcNivelEscolaridade});

// Both suites take their cases from kNivel alone, so a change to its table, columns or methods is
// checked by every generic case at once.
INSTANTIATE_TEST_SUITE_P(Nivel, CatalogueTest, qvtest::CatalogueCases(kNivel), qvtest::CatalogueName);
INSTANTIATE_TEST_SUITE_P(Nivel, CatalogueListTest, qvtest::CatalogueListCases(kNivel), qvtest::CatalogueListName);

// The lambdas share key, text and list by reference, so each case sets the values it needs before
// its call rather than relying on the case before it.
TEST(NivelTest, Statements) {
  classNivelEscolaridade c;
  std::string desc, user = "ana", machine = "estacao1", text;
  std::int32_t key = 7;
  Variant list;
  const std::vector<qvtest::StatementCase> cases = {
      {"Inc",
       [&] {
         // The apostrophe is doubled in the INSERT. The key sent is 1, not the 7 held here,
         // because the insert takes MAX(CodNivel) from the table emptied below and adds one.
         text = "O'Brien";
         c.IncNivelEscolaridade(Postgres(), desc, user, machine, key, text);
       },
       {"SELECT MAX(CodNivel) AS MaxCod FROM RhsNivelEscolaridade",
        "INSERT INTO RhsNivelEscolaridade (CodNivel, DescrNivel) VALUES ( 1, 'O''Brien') "}},
      {"Exc",
       [&] {
         // key is set again because the Inc case before it can write its allocated key back into
         // the variable.
         key = 7;
         c.ExcNivelEscolaridade(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsNivelEscolaridade WHERE CodNivel = 7"}},
      {"Bus",
       [&] {
         key = 7;
         c.BusNivelEscolaridade(Postgres(), desc, key, text);
       },
       {"SELECT * FROM RhsNivelEscolaridade WHERE CodNivel = 7"}},
      {"Alt",
       [&] {
         key = 7;
         text = "Médio";
         c.AltNivelEscolaridade(Postgres(), desc, user, machine, key, text);
       },
       {"UPDATE RhsNivelEscolaridade SET DescrNivel = 'Médio' WHERE CodNivel = 7"}},
      {"CarBoth",
       [&] {
         // On PostgreSQL the description pattern is upper-cased in the text (téc% becomes TÉC%)
         // and the column is wrapped in UPPER, while the key filter compares CStr(CodNivel) with
         // LIKE.
         Variant a("3"), b("téc%");
         c.CarNivelEscolaridade(Postgres(), desc, list, a, b);
       },
       {"SELECT * FROM RhsNivelEscolaridade WHERE CStr(CodNivel) LIKE '3' AND UPPER(DescrNivel) LIKE 'TÉC%'"}},
      {"CarOffPostgres",
       [&] {
         // Off PostgreSQL the pattern is still upper-cased, but the column is only parenthesised,
         // without UPPER.
         Variant a("3"), b("téc%");
         c.CarNivelEscolaridade(qvtest::Sqlite(), desc, list, a, b);
       },
       {"SELECT * FROM RhsNivelEscolaridade WHERE CStr(CodNivel) LIKE '3' AND (DescrNivel) LIKE 'TÉC%'"}},
  };
  // Emptying the table makes the Inc case's MAX query find nothing, which is why its expected key
  // is 1.
  qvtest::Exec(Postgres(), "DELETE FROM RhsNivelEscolaridade");
  qvtest::ExpectStatements(cases);
}

}  // namespace
