// SPDX-License-Identifier: MIT
#pragma once
// Test support: what the test driver (testing.h) needs of the layer's own code, exported for it alone.
//
// The layer consults the hooks where the user would act (a dialog's modal
// loop, a beep, the desktop's opener, the platform's own dialogs); a program
// sets none of them. Not installed.

#include "platform/export.h"
#include "platform/win/color_chooser.h"
#include "platform/win/common_dialogs.h"
#include "platform/win/types.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace win::test_support {

// How the driver answers one of the platform's own dialogs: shown for real,
// or answered without showing it (the choice, or nullopt: cancelled).
template <class Choice>
struct Answer {
  bool show = false;
  std::optional<Choice> choice;
};

struct Hooks {
  std::function<void(HWND dialog)> dialog_opened;                // runs inside the dialog's modal loop once it shows
  std::function<bool(unsigned)> beep;                            // true: recorded, no sound
  std::function<int(std::string_view, std::string_view)> shell;  // verb, file -> result
  std::function<Answer<std::string>(const OpenFileName&)> open_file;
  std::function<Answer<COLORREF>(CHOOSECOLOR&)> choose_color;
};
QV_EXPORT Hooks& Current();

// The screen size the layer reports instead of the real screen's; 0, 0: the real one.
QV_EXPORT POINT& PinnedScreen();

// Delivers the messages posted so far, and those they post meanwhile (a bounded number of rounds).
QV_EXPORT void DeliverPosted();

}  // namespace win::test_support
