// SPDX-License-Identifier: MIT
// A host with many threads: each thread has its own connection and its own
// objects created by class name through the component model, and calls
// extenso, while the statement trace is turned on and off from other
// threads. Run under ThreadSanitizer by make test-thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/automation/text.h"
#include "platform/com/client.h"
#include "tests/quorvel/fixture.h"
#include "tests/quorvel/registration.h"
#include "tests/support/testdb.h"
#include "verbanum/extenso.h"

namespace {

using automation::Variant;

constexpr int kThreads = 8;
constexpr int kCalls = 40;

// Thread i's own council, seeded before the threads start.
std::int32_t Key(int i) { return 101 + i; }
std::string Sigla(int i) { return "CÇ" + std::to_string(i); }
std::string Name(int i) { return "Conselho da Conceição de JOÃO " + std::to_string(i); }

// Amounts as a user types them, and extenso's words for each (UTF-8).
const char* const kAmounts[] = {"R$ 1.234,56", "45,5", "31,12"};
std::string Words(const char* amount) {
  std::string buffer(300, ' ');
  const std::int32_t n = extenso(amount, buffer.data());
  return automation::Cp1252ToUtf8(std::string_view(buffer.data(), n > 0 ? n : 0));
}

// A thread's work: its own connection and council object; a call and its
// check. The first failure of each thread is kept.
class Worker {
 public:
  Worker(bool postgres, int i) : i_(i) {
    auto conn = std::make_shared<ado::Connection>();
    conn->Open(postgres ? testdb::Get().postgres : testdb::Get().sqlite);
    conn_ = Variant(std::shared_ptr<automation::Object>(conn));
    conselho_ = com::CreateObject("Quorvel.classConselho");
  }

  void Fetch() {
    std::vector<Variant> bus{conn_, Variant(""), Variant(Key(i_)), Variant(), Variant()};
    const com::CallResult r = conselho_->Invoke("BusConselho", bus);
    if (r.failed()) return Fail("BusConselho failed: " + r.error.description);
    if (bus[1] != Variant("") || bus[3] != Variant(Sigla(i_)) || bus[4] != Variant(Name(i_)))
      Fail("BusConselho gave another council");
  }

  void List() {
    std::vector<Variant> car{
        conn_, Variant(""), Variant(), Variant(automation::Null), Variant(Sigla(i_)), Variant(automation::Null)};
    const com::CallResult r = conselho_->Invoke("CarConselho", car);
    if (r.failed()) return Fail("CarConselho failed: " + r.error.description);
    if (!car[2].is_array() || car[2].as_array().ubound(2) != 1 || car[2].as_array().at(1, 1) != Variant(Sigla(i_)))
      Fail("CarConselho listed other rows");
  }

  void Amount(const std::map<std::string, std::string>& words) {
    const char* amount = kAmounts[i_ % std::size(kAmounts)];
    if (Words(amount) != words.at(amount)) Fail(std::string("extenso gave other words for ") + amount);
  }

  const std::string& failure() const { return failure_; }

 private:
  void Fail(std::string what) {
    if (failure_.empty()) failure_ = "thread " + std::to_string(i_) + ": " + std::move(what);
  }

  int i_;
  Variant conn_;
  std::shared_ptr<com::IDispatch> conselho_;
  std::string failure_;
};

// Hooks that count the calls made after their trace ended (there must be none).
struct Watch {
  std::atomic<bool> ended{false};
  std::atomic<int> late{0};
};
ado::TraceHook Watching(const std::shared_ptr<Watch>& watch) {
  return [watch](std::string_view) {
    if (watch->ended) ++watch->late;
  };
}

class ThreadsTest : public qvtest::DatabaseTest<qvtest::RegisteredTest> {
 protected:
  void SetUp() override {
    std::string sql = "DELETE FROM RhsConselho";
    for (int i = 0; i < kThreads; ++i)
      sql += "; INSERT INTO RhsConselho VALUES (" + std::to_string(Key(i)) + ", '" + Sigla(i) + "', '" + Name(i) + "')";
    qvtest::Exec(conn(), sql);
    for (const char* amount : kAmounts) words_[amount] = Words(amount);
  }

  // Starts kThreads workers at once, each running `work` with its worker and
  // index, and joins them; the failures of all.
  std::vector<std::string> RunWorkers(const std::function<void(Worker&, int)>& work) {
    std::latch start(kThreads);
    std::vector<std::string> failures(kThreads);
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&, i] {
        start.arrive_and_wait();
        try {
          Worker worker(postgres(), i);
          work(worker, i);
          failures[i] = worker.failure();
        } catch (const std::exception& e) {
          failures[i] = "thread " + std::to_string(i) + ": " + e.what();
        }
      });
    }
    threads.clear();
    std::erase(failures, std::string());
    return failures;
  }

  std::map<std::string, std::string> words_;
};

// The hook runs on the thread that sent the statement: each thread's
// statements name its own council, and every thread is heard.
TEST_P(ThreadsTest, TraceHearsEachStatementOnTheThreadThatSentIt) {
  std::mutex mutex;
  std::map<std::thread::id, std::set<std::string>> heard;  // thread -> the councils its statements name
  std::vector<std::string> failures;
  {
    ado::ScopedTrace trace([&](std::string_view sql) {
      const auto at = sql.find("CodConselho = ");
      if (at == std::string_view::npos) return;
      std::lock_guard lock(mutex);
      heard[std::this_thread::get_id()].emplace(sql.substr(at));
    });
    failures = RunWorkers([](Worker& worker, int) {
      for (int n = 0; n < kCalls / 4; ++n) worker.Fetch();
    });
  }
  EXPECT_EQ(failures, std::vector<std::string>());
  ASSERT_EQ(heard.size(), std::size_t{kThreads});
  std::set<std::string> councils;
  for (const auto& [thread, named] : heard) {
    ASSERT_EQ(named.size(), 1u) << "a thread's hook heard another thread's statement";
    councils.insert(*named.begin());
  }
  std::set<std::string> expected;
  for (int i = 0; i < kThreads; ++i) expected.insert("CodConselho = " + std::to_string(Key(i)));
  EXPECT_EQ(councils, expected);
}

// Traces begin and end, nested or not, on a thread of their own and on the
// working threads, while those run statements: every call still gives its
// own rows and words, and no hook is called once its trace has ended.
TEST_P(ThreadsTest, TracesTurnedOnAndOffWhileThreadsWork) {
  std::mutex mutex;
  std::vector<std::shared_ptr<Watch>> watches;
  const auto traced = [&](const std::function<void()>& work) {
    auto watch = std::make_shared<Watch>();
    {
      std::lock_guard lock(mutex);
      watches.push_back(watch);
    }
    {
      ado::ScopedTrace trace(Watching(watch), Watching(watch));
      work();
    }
    watch->ended = true;
  };

  std::atomic<bool> done{false};
  std::jthread toggler([&] {
    while (!done) traced([] { std::this_thread::yield(); });
  });
  const std::vector<std::string> failures = RunWorkers([&](Worker& worker, int i) {
    for (int n = 0; n < kCalls; ++n) {
      const auto calls = [&] {
        worker.Fetch();
        worker.List();
        worker.Amount(words_);
      };
      // Some threads trace some of their own calls, inside the toggler's traces or around them.
      if ((n + i) % 4 == 0) traced(calls);
      else calls();
    }
  });
  done = true;
  toggler.join();

  EXPECT_EQ(failures, std::vector<std::string>());
  int late = 0;
  for (const auto& watch : watches) late += watch->late;
  EXPECT_EQ(late, 0) << "hooks called after their trace ended";
  EXPECT_GT(watches.size(), std::size_t{kThreads}) << "the traces were turned on and off";
}

INSTANTIATE_TEST_SUITE_P(Both, ThreadsTest, ::testing::Bool(), qvtest::DatabaseName);

}  // namespace
