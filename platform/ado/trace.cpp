// SPDX-License-Identifier: MIT
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/ado/state.h"

namespace ado {

struct ScopedTrace::Hooks {
  TraceHook statements;
  TraceHook failures;
  int calls = 0;  // calls of these hooks in progress (under Traces::mutex)
};

namespace {

// The traces alive, oldest first. A hook is called outside the lock, with its
// count of calls raised, so that a trace that ends meanwhile waits for it.
struct Traces {
  std::mutex mutex;
  std::condition_variable call_ended;
  std::vector<ScopedTrace::Hooks*> alive;
};

Traces& Installed() {
  static Traces traces;
  return traces;
}

void Call(TraceHook ScopedTrace::Hooks::*hook, std::string_view text) {
  Traces& traces = Installed();
  ScopedTrace::Hooks* newest = nullptr;
  {
    std::lock_guard lock(traces.mutex);
    if (traces.alive.empty() || !(traces.alive.back()->*hook)) return;
    newest = traces.alive.back();
    ++newest->calls;
  }
  struct Ended {
    Traces& traces;
    ScopedTrace::Hooks* hooks;
    ~Ended() {
      {
        std::lock_guard lock(traces.mutex);
        --hooks->calls;
      }
      traces.call_ended.notify_all();
    }
  } ended{traces, newest};
  (newest->*hook)(text);
}

}  // namespace

void TraceStatement(std::string_view statement) { Call(&ScopedTrace::Hooks::statements, statement); }

void TraceFailure(std::string_view message) { Call(&ScopedTrace::Hooks::failures, message); }

ScopedTrace::ScopedTrace(TraceHook statements, TraceHook failures) : hooks_(std::make_unique<Hooks>()) {
  hooks_->statements = std::move(statements);
  hooks_->failures = std::move(failures);
  Traces& traces = Installed();
  std::lock_guard lock(traces.mutex);
  traces.alive.push_back(hooks_.get());
}

ScopedTrace::~ScopedTrace() {
  Traces& traces = Installed();
  std::unique_lock lock(traces.mutex);
  std::erase(traces.alive, hooks_.get());
  traces.call_ended.wait(lock, [this] { return hooks_->calls == 0; });
}

}  // namespace ado
