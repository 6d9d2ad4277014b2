// SPDX-License-Identifier: MIT
// Connects per second to the test PostgreSQL database (a data source of
// psqlODBC) and to the SQLite file, from 1 thread and from 8, each thread
// opening and closing its own connections; and from 8 threads while a ninth
// waits on a server that accepts and never answers.
// QV_BENCH_SMOKE=1: a few connects, every one still checked.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/timing.h"
#include "platform/ado/ado.h"
#include "platform/automation/error.h"
#include "tests/support/silent_server.h"
#include "tests/support/testdb.h"

namespace {

// Opens and closes `each` connections on each of `threads` threads; the connects that opened.
int Connects(const std::string& connection_string, int threads, int each) {
  std::atomic<int> opened = 0;
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t) {
    running.emplace_back([&] {
      for (int i = 0; i < each; ++i) {
        try {
          ado::Connection conn;
          conn.Open(connection_string);
          ++opened;
        } catch (const automation::Error& e) {
          std::fprintf(stderr, "connect_bench: %s\n", e.description().c_str());
        }
      }
    });
  }
  for (std::thread& thread : running) thread.join();
  return opened;
}

}  // namespace

int main() {
  try {
    const bool smoke = std::getenv("QV_BENCH_SMOKE") != nullptr && std::string(std::getenv("QV_BENCH_SMOKE")) == "1";
    const int total = smoke ? 16 : 800;
    const testdb::Databases& db = testdb::Get();
    bool right = true;
    std::printf("connects per second, %d connects in all, opened and closed\n", total);
    struct Target {
      const char* name;
      const std::string& connection_string;
    };
    for (const Target& target : {Target{"PostgreSQL", db.postgres}, Target{"SQLite", db.sqlite}}) {
      for (const int threads : {1, 8}) {
        int opened = 0;
        const double seconds =
            bench::Time([&] { opened = Connects(target.connection_string, threads, total / threads); });
        right = right && opened == total;
        std::printf("  %-10s %d thread%s  %7.0f /s\n", target.name, threads, threads == 1 ? " " : "s",
                    opened / seconds);
      }
    }
    {
      // The silent server's connect waits its login time-out (5 s).
      testdb::SilentServer silent;
      std::thread waiting([&] {
        ado::Connection conn;
        conn.SetConnectionTimeout(5);
        try {
          conn.Open("Driver=postgres;Servername=127.0.0.1;Port=" + std::to_string(silent.port()) +
                    ";Database=postgres;Username=postgres");
        } catch (const automation::Error&) {
        }
      });
      const bool accepted = silent.Accept(std::chrono::seconds(30));
      int opened = 0;
      const double seconds = bench::Time([&] { opened = Connects(db.postgres, 8, total / 8); });
      right = right && opened == total && accepted;
      std::printf("  PostgreSQL 8 threads beside a silent server  %7.0f /s (%.3f s)\n", opened / seconds, seconds);
      waiting.join();
    }
    if (!right) {
      std::fprintf(stderr, "connect_bench: a connect failed\n");
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "connect_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
