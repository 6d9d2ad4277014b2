// SPDX-License-Identifier: MIT
// Any exception as the number and description of its error.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/automation/error.h"

namespace {

using automation::ErrorInfo;
using automation::ErrorOf;

// Runs the thrower and turns whatever it throws into an ErrorInfo via ErrorOf on the current
// exception. If nothing is thrown it records a failure and returns an empty ErrorInfo, so the
// case's comparisons fail as well.
ErrorInfo ErrorOfThrowing(const std::function<void()>& thrower) {
  try {
    thrower();
  } catch (...) {
    return ErrorOf(std::current_exception());
  }
  ADD_FAILURE() << "nothing thrown";
  return {};
}

TEST(ErrorOfTest, EachExceptionAsItsError) {
  struct Case {
    const char* name;
    std::function<void()> thrower;
    ErrorInfo error;
  };
  // An automation::Error keeps its number, description and source, and raise leaves the source
  // empty. Number 0 maps to 51, and bad_alloc maps to 7 "Out of memory". Other standard exceptions
  // become 51 with "Internal error: " plus what(); anything else becomes 51 "Internal error".
  const Case cases[] = {
      {"automation error",
       [] { throw automation::Error(94, "Invalid use of Null", "ADODB.Field"); },
       {94, "Invalid use of Null", "ADODB.Field"}},
      {"raised",
       [] { automation::raise(automation::err::kDatabase, "refused"); },
       {automation::err::kDatabase, "refused", ""}},
      {"number 0", [] { throw automation::Error(0, "no number"); }, {51, "no number", ""}},
      {"out of memory", [] { throw std::bad_alloc(); }, {7, "Out of memory", ""}},
      {"standard exception", [] { throw std::out_of_range("index 3"); }, {51, "Internal error: index 3", ""}},
      {"anything else", [] { throw 42; }, {51, "Internal error", ""}},
  };
  for (const Case& c : cases) {
    const ErrorInfo e = ErrorOfThrowing(c.thrower);
    // The case name is streamed with each check so a failure says which thrower broke.
    EXPECT_EQ(e.number, c.error.number) << c.name;
    EXPECT_EQ(e.description, c.error.description) << c.name;
    EXPECT_EQ(e.source, c.error.source) << c.name;
  }
}

}  // namespace
