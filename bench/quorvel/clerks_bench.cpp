// SPDX-License-Identifier: MIT
// Clerks at work on PostgreSQL: six processes, each on a connection of its
// own, do rounds of insert, fetch, change, list and delete on councils
// (classConselho) and knowledge-tree nodes (classConhecimento), each on its
// own records, the keys coming from the classes (largest key + 1). Another
// clerk's delete frees a key a concurrent insert may have lost. Prints, per
// run and in total, the calls of each kind, how many failed, and the
// descriptions of the failed inserts. Exits 1 when a clerk died or a call
// went missing, or no insert succeeded.
//   bench_quorvel_clerks [PROCESSES [ROUNDS [RUNS]]]   (smoke run: 2 3 1)
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/smoke.h"
#include "platform/ado/ado.h"
#include "platform/automation/variant.h"
#include "quorvel/personnel/classConselho.h"
#include "quorvel/recruitment/classConhecimento.h"
#include "tests/support/testdb.h"

namespace {

using automation::Variant;
using Clock = std::chrono::steady_clock;

// Records of each kind a clerk inserts in one round.
constexpr int kRecordsPerRound = 2;

enum Kind { kInsert, kFetch, kChange, kList, kDelete, kKinds };
constexpr std::array<const char*, kKinds> kKindNames = {"insert", "fetch", "change", "list", "delete"};

// How one clerk's calls, or a whole run's, ended.
struct Tally {
  std::array<int, kKinds> calls{}, failed{};
  std::map<std::string, int> insert_failures;  // DescErr of a failed insert, and how often

  void Count(Kind kind, const std::string& desc) {
    ++calls[kind];
    if (desc.empty()) return;
    ++failed[kind];
    if (kind == kInsert) ++insert_failures[desc];
  }
  void Add(const Tally& other) {
    for (int k = 0; k < kKinds; ++k) {
      calls[k] += other.calls[k];
      failed[k] += other.failed[k];
    }
    for (const auto& [desc, n] : other.insert_failures) insert_failures[desc] += n;
  }
};

// One clerk's round on councils: its own records, in mixed case with accents.
void CouncilRound(ado::Connection& conn, int clerk, int round, Tally& t) {
  quorvel::classConselho c;
  std::string user = "Conceição", machine = "estação" + std::to_string(clerk);
  std::vector<std::int32_t> keys;
  for (int i = 0; i < kRecordsPerRound; ++i) {
    std::string desc, sigla = "CRM-" + std::to_string(clerk),
                      nome = "Conselho de JOÃO " + std::to_string(round) + "." + std::to_string(i);
    std::int32_t key = 0;
    c.IncConselho(conn, desc, user, machine, key, sigla, nome);
    t.Count(kInsert, desc);
    if (desc.empty()) keys.push_back(key);
  }
  for (std::int32_t key : keys) {
    std::string desc, sigla, nome;
    c.BusConselho(conn, desc, key, sigla, nome);
    t.Count(kFetch, desc);
    desc.clear();
    nome = "Conselho Regional de Conceição " + std::to_string(key);
    c.AltConselho(conn, desc, user, machine, key, sigla, nome);
    t.Count(kChange, desc);
  }
  std::string desc;
  Variant list, key(automation::Null), sigla(std::string("CRM-" + std::to_string(clerk))), nome(automation::Null);
  c.CarConselho(conn, desc, list, key, sigla, nome);
  t.Count(kList, desc);
  for (std::int32_t k : keys) {
    desc.clear();
    c.ExcConselho(conn, desc, user, machine, k);
    t.Count(kDelete, desc);
  }
}

// The same on knowledge-tree nodes, each a root of its own.
void KnowledgeRound(ado::Connection& conn, int clerk, int round, Tally& t) {
  quorvel::classConhecimento c;
  std::string user = "Conceição", machine = "estação" + std::to_string(clerk);
  std::vector<std::pair<std::string, std::string>> nodes;  // code, description
  for (int i = 0; i < kRecordsPerRound; ++i) {
    std::string desc, code, parent,
        descr = "Inglês JOÃO " + std::to_string(clerk) + "." + std::to_string(round) + "." + std::to_string(i),
        code_path, descr_path;
    c.IncConhecimento(conn, desc, user, machine, code, parent, descr, code_path, descr_path);
    t.Count(kInsert, desc);
    if (desc.empty()) nodes.emplace_back(code, descr);
  }
  for (auto& [code, descr] : nodes) {
    std::string desc, key = code, parent, fetched, code_path, descr_path;
    c.BusConhecimento(conn, desc, key, parent, fetched, code_path, descr_path);
    t.Count(kFetch, desc);
    desc.clear();
    std::string renamed = "Espanhol " + descr, old = descr;
    c.AltConhecimento(conn, desc, user, machine, key, parent, renamed, code_path, descr_path, old);
    t.Count(kChange, desc);
  }
  std::string desc;
  Variant list, key(automation::Null), parent(automation::Null),
      descr(std::string("%JOÃO " + std::to_string(clerk) + ".%")), code_path(automation::Null),
      descr_path(automation::Null);
  c.CarConhecimento(conn, desc, list, key, parent, descr, code_path, descr_path);
  t.Count(kList, desc);
  for (auto& [code, unused] : nodes) {
    desc.clear();
    std::string k = code;
    c.ExcConhecimento(conn, desc, user, machine, k);
    t.Count(kDelete, desc);
  }
}

Tally Clerk(int clerk, int rounds) {
  ado::Connection conn;
  conn.Open(testdb::Get().postgres);
  Tally t;
  for (int round = 0; round < rounds; ++round) {
    CouncilRound(conn, clerk, round, t);
    KnowledgeRound(conn, clerk, round, t);
  }
  return t;
}

// The clerks as child processes, each sending its tally back through a pipe:
// "K kind calls failed" lines, then "E count description" for failed inserts.
Tally RunClerks(int clerks, int rounds) {
  std::vector<std::pair<pid_t, FILE*>> children;
  for (int clerk = 0; clerk < clerks; ++clerk) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(2);
    const pid_t pid = fork();
    if (pid < 0) std::exit(2);
    if (pid == 0) {
      close(fds[0]);
      FILE* back = fdopen(fds[1], "w");
      const Tally t = Clerk(clerk, rounds);
      for (int k = 0; k < kKinds; ++k) std::fprintf(back, "K %d %d %d\n", k, t.calls[k], t.failed[k]);
      for (const auto& [desc, n] : t.insert_failures) std::fprintf(back, "E %d %s\n", n, desc.c_str());
      std::fclose(back);
      _exit(0);
    }
    close(fds[1]);
    children.emplace_back(pid, fdopen(fds[0], "r"));
  }
  Tally all;
  for (auto& [pid, in] : children) {
    Tally t;
    char line[4096];
    while (std::fgets(line, sizeof line, in)) {
      std::string s(line);
      if (!s.empty() && s.back() == '\n') s.pop_back();
      int kind = 0, calls = 0, failed = 0, n = 0, used = 0;
      if (std::sscanf(s.c_str(), "K %d %d %d", &kind, &calls, &failed) == 3 && kind >= 0 && kind < kKinds) {
        t.calls[kind] = calls;
        t.failed[kind] = failed;
      } else if (std::sscanf(s.c_str(), "E %d %n", &n, &used) == 1) {
        t.insert_failures[s.substr(static_cast<std::size_t>(used))] += n;
      }
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    bench::Expect(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                  "a clerk ended abnormally (status " + std::to_string(status) + ")");
    all.Add(t);
  }
  return all;
}

void Print(const char* title, const Tally& t, double seconds) {
  int calls = 0;
  for (int c : t.calls) calls += c;
  std::printf("%s: %d calls in %.2f s\n", title, calls, seconds);
  for (int k = 0; k < kKinds; ++k)
    std::printf("  %-7s %6d calls, %4d failed\n", kKindNames[k], t.calls[k], t.failed[k]);
  for (const auto& [desc, n] : t.insert_failures) std::printf("  failed insert x%d: %s\n", n, desc.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const int clerks = argc > 1 ? std::atoi(argv[1]) : bench::Count(6, 2);
  const int rounds = argc > 2 ? std::atoi(argv[2]) : bench::Count(100, 3);
  const int runs = argc > 3 ? std::atoi(argv[3]) : bench::Count(3, 1);
  testdb::Get();
  std::printf("%d clerks x %d rounds, %d runs, PostgreSQL\n", clerks, rounds, runs);
  Tally total;
  double seconds = 0;
  for (int run = 1; run <= runs; ++run) {
    testdb::ExecPostgres("DELETE FROM RhsConselho; DELETE FROM RhsConhecimento");
    const auto start = Clock::now();
    const Tally t = RunClerks(clerks, rounds);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    Print(("run " + std::to_string(run)).c_str(), t, took);
    // Each round: two kinds of record, each inserted kRecordsPerRound times and
    // listed once; each record inserted is fetched, changed and deleted.
    const int inserted = t.calls[kInsert] - t.failed[kInsert];
    bench::Expect(t.calls[kInsert] == clerks * rounds * 2 * kRecordsPerRound, "inserts missing");
    bench::Expect(t.calls[kList] == clerks * rounds * 2, "lists missing");
    bench::Expect(t.calls[kFetch] == inserted && t.calls[kChange] == inserted && t.calls[kDelete] == inserted,
                  "a fetch, change or delete missing for an inserted record");
    bench::Expect(inserted > 0, "no insert succeeded");
    total.Add(t);
    seconds += took;
  }
  Print("total", total, seconds);
  return bench::Status();
}
