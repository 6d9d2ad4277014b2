// SPDX-License-Identifier: MIT
// The statement trace's cost with many threads: 1 and 8 threads, each on its
// own PostgreSQL connection, run short statements without a trace, with one
// trace installed, and while another thread turns traces on and off. Prints
// statements per second for each; exits 1 when the installed trace missed a
// statement (smoke run: 50 statements a thread).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/smoke.h"
#include "platform/ado/ado.h"
#include "tests/support/testdb.h"

namespace {

const int kStatements = bench::Count(2000, 50);  // per thread

enum class Trace { kNone, kInstalled, kToggled };

double StatementsPerSecond(int threads, Trace trace) {
  std::vector<std::unique_ptr<ado::Connection>> conns;
  for (int i = 0; i < threads; ++i) {
    conns.push_back(std::make_unique<ado::Connection>());
    conns.back()->Open(testdb::Get().postgres);
  }
  std::atomic<long> heard{0};
  const auto hook = [&](std::string_view) { heard.fetch_add(1, std::memory_order_relaxed); };
  std::unique_ptr<ado::ScopedTrace> installed;
  if (trace == Trace::kInstalled) installed = std::make_unique<ado::ScopedTrace>(hook);
  std::atomic<bool> done{false};
  std::jthread toggler;
  if (trace == Trace::kToggled) {
    toggler = std::jthread([&] {
      while (!done) {
        ado::ScopedTrace on(hook);
      }
    });
  }

  const auto start = std::chrono::steady_clock::now();
  {
    std::vector<std::jthread> workers;
    for (int i = 0; i < threads; ++i) {
      workers.emplace_back([&, i] {
        for (int n = 0; n < kStatements; ++n) conns[i]->Execute("SELECT 1", -1);
      });
    }
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  done = true;
  if (trace == Trace::kInstalled) {
    bench::Expect(heard == long{threads} * kStatements, "the trace heard " + std::to_string(heard.load()) + " of " +
                                                            std::to_string(threads * kStatements) + " statements");
  }
  return threads * kStatements / seconds.count();
}

}  // namespace

int main() {
  const char* names[] = {"no trace", "one trace", "traces toggled"};
  for (int threads : {1, 8}) {
    for (Trace trace : {Trace::kNone, Trace::kInstalled, Trace::kToggled}) {
      std::printf("%d thread(s), %-15s %10.0f statements/s\n", threads, names[static_cast<int>(trace)],
                  StatementsPerSecond(threads, trace));
    }
  }
  return bench::Status();
}
