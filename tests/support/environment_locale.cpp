// SPDX-License-Identifier: MIT
// Linked into the test programs that also run in the users' locale: the
// program takes its environment's locale before main, as the programs that
// load the libraries do (Qt's application object does the same), so that
// LC_ALL=pt_BR.UTF-8 reaches printf, strtod and the drivers.

#include <clocale>

namespace {

[[maybe_unused]] const bool kEnvironmentLocale = std::setlocale(LC_ALL, "") != nullptr;

}  // namespace
