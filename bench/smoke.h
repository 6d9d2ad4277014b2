// SPDX-License-Identifier: MIT
#pragma once
// The smoke run of the benchmarks (QV_BENCH_SMOKE=1, scripts/run-bench --smoke,
// make bench-smoke): each program runs once with small counts and checks its
// results. Its figures mean nothing then; a failed check, a crash or a
// failure counted as a success fails it, a time never does.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace bench {

inline bool Smoke() {
  const char* value = std::getenv("QV_BENCH_SMOKE");
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

// `full` in a measuring run, `smoke` in a smoke run.
template <class T>
T Count(T full, T smoke) {
  return Smoke() ? smoke : full;
}

// The checks failed so far; the program's exit status is Status().
inline int& Failures() {
  static int failures = 0;
  return failures;
}

// A result that must hold in every run, measuring or smoke.
inline void Expect(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what.c_str());
  ++Failures();
}

inline int Status() { return Failures() == 0 ? 0 : 1; }

// QV_BENCH_ONLY=TEXT runs only the cases whose name holds TEXT.
inline bool Selected(std::string_view name) {
  const char* only = std::getenv("QV_BENCH_ONLY");
  return only == nullptr || *only == '\0' || name.find(only) != std::string_view::npos;
}

}  // namespace bench
