// SPDX-License-Identifier: MIT
// CarDadosPessoais over 10,000 and 100,000 people on PostgreSQL against the
// raw fetch of the same statement in the same run. Prints the figures;
// exits 1 when the list fails or misses a person (smoke run: 100 and 1,000).
#include <cstdio>
#include <string>
#include <tuple>

#include "bench/smoke.h"
#include "bench/timing.h"
#include "platform/ado/ado.h"
#include "platform/automation/array.h"
#include "quorvel/personnel/classDadosPessoais.h"
#include "tests/support/testdb.h"

namespace {

using automation::Variant;

// The raw fetch sends this statement itself and reads every listed column of each row. It is the
// baseline that CarDadosPessoais is timed against.
constexpr const char* kStatement =
    "SELECT CodIndividual, Nome, NomePai, NomeMae, DataNasc, Sexo, NrIdentidade, NrCPF, Status, Situacao "
    "FROM RhsDadosPessoais  ORDER BY Nome";
// These are the ten columns of kStatement in a different order. The raw loop reads each of them by
// name for every row, so both sides read the same cells.
constexpr const char* kFields[] = {"CodIndividual", "Nome",  "Status",   "DataNasc", "Sexo",
                                   "NrIdentidade",  "NrCPF", "Situacao", "NomePai",  "NomeMae"};

void Fill(long people) {
  // All existing rows are replaced by `people` generated ones keyed 1 to people. Names carry an
  // md5 suffix, so ORDER BY Nome does not follow key order. ANALYZE refreshes the planner
  // statistics after the bulk insert.
  testdb::ExecPostgres(
      "DELETE FROM RhsDadosPessoais;"
      "INSERT INTO RhsDadosPessoais (CodIndividual, Nome, NomePai, NomeMae, DataNasc, Sexo, NrIdentidade, NrCPF,"
      " Status, Situacao) SELECT i, 'Pessoa ' || md5(i::text), 'Pai ' || i, 'Mãe ' || i,"
      " date '1950-01-01' + (i % 20000), CASE WHEN i % 2 = 0 THEN 'F' ELSE 'M' END, 'RG' || i, 'CPF' || i,"
      " 'Candidato', 'Ativo' FROM generate_series(1, " +
      std::to_string(people) +
      ") AS i;"
      "ANALYZE RhsDadosPessoais;");
}

// list and raw are the seconds BestInTurns returns; rows is the second upper bound of the listed
// array.
struct Figures {
  double list, raw;
  long rows;
};

Figures Measure(ado::Connection& conn, long people) {
  Fill(people);
  quorvel::classDadosPessoais c;
  Figures f{0, 0, 0};
  Variant list;  // the caller's array, released outside the timing
  // Five turns are run in a measuring run and one in a smoke run. The third lambda empties list,
  // and the two timed results are unpacked into list and raw.
  std::tie(f.list, f.raw) = bench::BestInTurns(
      bench::Count(5, 1),
      [&] {
        std::string desc;
        // The same Null is passed for each of the eleven trailing parameters.
        Variant null(automation::Null);
        c.CarDadosPessoais(conn, desc, list, null, null, null, null, null, null, null, null, null, null, null);
        // A non-empty desc is the method's error text. It counts as a failed check, but the run
        // goes on.
        bench::Expect(desc.empty(), "CarDadosPessoais: " + desc);
      },
      [&] {
        auto rs = conn.Execute(kStatement);
        Variant cell;
        while (!rs->EOF_()) {
          // Each value is fetched and then overwritten, so the loop costs only the reads.
          for (const char* name : kFields) cell = rs->Fields(name).Value();
          rs->MoveNext();
        }
        rs->Close();
      },
      [&] { list = Variant(); });
  // With 100 people the array's second bound is 100, and the check below compares it with people.
  f.rows = list.as_array().ubound(2);  // rows 1 to ubound
  bench::Expect(f.rows == people,
                "CarDadosPessoais listed " + std::to_string(f.rows) + " of " + std::to_string(people) + " people");
  return f;
}

}  // namespace

int main() {
  const testdb::Databases& db = testdb::Get();
  ado::Connection conn;
  conn.Open(db.postgres);
  // The smoke run uses 100 and 1,000 people instead.
  const Figures small = Measure(conn, bench::Count(10000L, 100L));
  const Figures large = Measure(conn, bench::Count(100000L, 1000L));
  for (const Figures* f : {&small, &large}) {
    // The ratio is list over raw; for example, 1.2 s against 1.0 s prints 1.20.
    std::printf("%7ld people: CarDadosPessoais %.3f s, raw fetch %.3f s, ratio %.2f (target <= 1.3)\n", f->rows,
                f->list, f->raw, f->list / f->raw);
  }
  // There are ten times the people, so a growth near 10 means list time grows linearly; 11 is the
  // allowed ceiling.
  std::printf("growth %ld / %ld rows: %.2f (target <= 11)\n", large.rows, small.rows, large.list / small.list);
  // This returns 1 if any Expect above failed.
  return bench::Status();
}
