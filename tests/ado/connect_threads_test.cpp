// SPDX-License-Identifier: MIT
// Connects on several threads: a server that accepts and never answers holds
// no other thread's connect, and connects at the same time all open.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/automation/error.h"
#include "tests/support/silent_server.h"
#include "tests/support/testdb.h"

namespace {

using namespace std::chrono_literals;

// Bounds that only a connect held by another one reaches.
constexpr auto kPatience = 30s;

TEST(ConnectBesideSilentServer, ConnectToTheRealServerIsNotHeld) {
  const testdb::Databases& db = testdb::Get();
  testdb::SilentServer silent;
  std::atomic<bool> silent_ended = false;
  std::thread waiting([&] {
    ado::Connection conn;
    conn.SetConnectionTimeout(long(kPatience.count() * 4));
    try {
      conn.Open("Driver=postgres;Servername=127.0.0.1;Port=" + std::to_string(silent.port()) +
                ";Database=postgres;Username=postgres");
    } catch (const automation::Error&) {
      // refused once the server hangs up
    }
    silent_ended = true;
  });
  const bool accepted = silent.Accept(kPatience);
  EXPECT_TRUE(accepted) << "the connect never reached the silent server";
  std::vector<std::future<std::string>> opened;
  for (const std::string& real : {db.postgres, db.sqlite}) {
    opened.push_back(std::async(std::launch::async, [real] {
      ado::Connection conn;
      conn.Open(real);
      return conn.DbmsName();
    }));
  }
  for (auto& open : opened)
    EXPECT_TRUE(open.wait_for(kPatience) == std::future_status::ready) << "a connect waited for the silent server's";
  EXPECT_FALSE(silent_ended) << "the silent server's connect ended first";
  silent.HangUp();  // a held connect goes on once that one fails
  EXPECT_EQ(opened[0].get(), "PostgreSQL");
  EXPECT_EQ(opened[1].get(), "SQLite");
  silent.HangUp();
  waiting.join();
}

// Eight threads open and close connections to both databases at once.
TEST(ConnectOnThreads, EveryConnectOpens) {
  const testdb::Databases& db = testdb::Get();
  std::atomic<int> opened = 0;
  std::vector<std::thread> threads;
  constexpr int kThreads = 8, kEach = 12;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        ado::Connection conn;
        try {
          conn.Open((t + i) % 2 ? db.postgres : db.sqlite);
          if (conn.Execute("SELECT 1")) ++opened;
        } catch (const automation::Error& e) {
          ADD_FAILURE() << e.description();
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(opened, kThreads * kEach);
}

}  // namespace
