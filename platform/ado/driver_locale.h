// SPDX-License-Identifier: MIT
#pragma once
// A driver's own calls of setlocale, made safe beside other threads'
// (internal to the library).

#include <string>

namespace ado::odbc {

// psqlODBC calls setlocale(LC_CTYPE, "") in every connect, once the server
// has answered, and reads the name it returns; the C library frees that name
// at the next setlocale of any thread. This sends the calls that the driver
// library `file` makes itself to a function that makes them one at a time
// and gives each caller its own copy of the name. The library stays loaded
// for the rest of the process, so that the driver manager's loads keep the
// change. True when the driver's calls are sent there or it makes none;
// false when that cannot be told or done (its connects must then be made one
// at a time).
bool SerializeDriverSetlocale(const std::string& file);

}  // namespace ado::odbc
