// SPDX-License-Identifier: MIT
#pragma once
// The process's resident memory, for benchmarks that measure a call's peak.

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bench {

// A line of /proc/self/status in bytes ("VmHWM", the peak; "VmRSS", now).
inline long StatusBytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(key) + ":";
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(prefix)) return std::stol(line.substr(prefix.size())) * 1024;
  }
  throw std::runtime_error("no " + std::string(key) + " in /proc/self/status");
}

// Starts a new peak: the heap's free memory back to the system, VmHWM back
// to the present VmRSS.
inline void ResetPeak() {
  ::malloc_trim(0);
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  if (!clear) throw std::runtime_error("cannot reset the peak (/proc/self/clear_refs)");
}

}  // namespace bench
