// SPDX-License-Identifier: MIT
#pragma once
// The C library's locale for a scope, as a program's Qt sets it from LANG:
// under "pt_BR.UTF-8" printf writes "2,5" and strtod reads "2,5".

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace qvtest {

class ProcessLocale {
 public:
  explicit ProcessLocale(const char* name) : was_(std::setlocale(LC_ALL, nullptr)) {
    if (std::setlocale(LC_ALL, name) == nullptr)
      ADD_FAILURE() << "the locale " << name << " is not installed (scripts/install-deps makes it)";
  }
  ~ProcessLocale() { std::setlocale(LC_ALL, was_.c_str()); }
  ProcessLocale(const ProcessLocale&) = delete;
  ProcessLocale& operator=(const ProcessLocale&) = delete;

 private:
  std::string was_;
};

}  // namespace qvtest
