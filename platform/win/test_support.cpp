// SPDX-License-Identifier: MIT
#include "platform/win/test_support.h"

namespace win::test_support {

// One process-wide set of hooks, made on first call and assigned into by callers.
Hooks& Current() {
  static Hooks hooks;
  return hooks;
}

// Zero-initialised, so 0, 0 until pinned.
POINT& PinnedScreen() {
  static POINT size;
  return size;
}

}  // namespace win::test_support
