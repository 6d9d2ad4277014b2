// SPDX-License-Identifier: MIT
#include "kestrin/dialog_kit.h"

#include "kestrin/frame.h"
#include "platform/vantrel/vantrel.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/locale_numbers.h"
#include "platform/win/msgbox.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace kestrin {

// Only BST_CHECKED counts; an indeterminate state reads as unchecked.
bool Checked(win::HWND dialog, int id) { return win::IsDlgButtonChecked(dialog, id) == win::BST_CHECKED; }

void Check(win::HWND dialog, int id, bool on) {
  win::CheckDlgButton(dialog, id, on ? win::BST_CHECKED : win::BST_UNCHECKED);
}

std::string FieldText(win::HWND dialog, int id, std::size_t limit) {
  std::array<char, 64> buffer{};
  // The span is limit + 1 long to leave room for the terminator, capped at the buffer: limit 22
  // reads 22 characters, and no limit reads more than 63.
  win::GetDlgItemText(dialog, id, std::span<char>(buffer.data(), std::min(limit + 1, buffer.size())));
  return buffer.data();
}

void RefuseField(win::HWND dialog, int field, std::string_view text, std::string_view caption) {
  win::MessageBoxExactCaption(dialog, text, caption, win::MB_ICONERROR);
  // The refusal box comes first; then the focus goes back to the field to be corrected.
  win::SetFocus(win::GetDlgItem(dialog, field));
}

namespace {

// A label's text as a name: "&From:" is "From".
std::string LabelName(std::string_view label) {
  std::string name;
  for (std::size_t i = 0; i < label.size(); ++i) {
    // An ampersand marks the next character as the mnemonic, so the ampersand is skipped and that
    // character kept: "&&" gives one "&", and a final "&" stays.
    if (label[i] == '&' && i + 1 < label.size()) ++i;
    name += label[i];
  }
  while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
  return name;
}

// A refusal naming the field by its label: `Name: "typed" complaint`.
void RefuseTyped(win::HWND dialog, int field, int label, std::string_view typed, std::string_view complaint) {
  // With label "&Period:" and typed "x", the text reads Period: "x" is not a whole number., under
  // the dialog's title.
  RefuseField(
      dialog, field,
      LabelName(win::GetDlgItemText(dialog, label)) + ": \"" + std::string(typed) + "\" " + std::string(complaint),
      win::GetWindowText(dialog));
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// One whole signed decimal, blanks around it aside, as the nearer end of
// [low, high] beyond them; nullopt for any other text.
std::optional<long> ReadWhole(std::string_view text, long low, long high) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // One above the wider end's magnitude, so a saturated value still lands outside [low, high] and
  // clamps to that end. For ReadCount it is 65536: "99999999" gives 65535 and "-40000" gives
  // -32768.
  const long long bound = std::max(-static_cast<long long>(low), static_cast<long long>(high)) + 1;
  long long value = 0;
  for (char c : text) {
    // Any non-digit, a blank between sign and digits included, refuses the text; a lone sign was
    // refused above.
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min(value * 10 + (c - '0'), bound);  // saturates: no overflow
  }
  return static_cast<long>(std::clamp<long long>(negative ? -value : value, low, high));
}

}  // namespace

std::optional<double> ReadNumberField(win::HWND dialog, int field, int label) {
  const std::string typed = win::GetDlgItemText(dialog, field);
  if (const auto value = win::ReadLocaleNumber(typed)) return value;
  RefuseTyped(dialog, field, label, typed,
              "is not a number.\nType a number such as " + win::LocaleNumberText("1,234.5") + " or " +
                  win::LocaleNumberText("-0.25") + ".");
  return std::nullopt;
}

std::optional<long> ReadWholeField(win::HWND dialog, int field, int label, long low, long high) {
  const std::string typed = win::GetDlgItemText(dialog, field);
  if (const auto value = ReadWhole(typed, low, high)) return value;
  RefuseTyped(dialog, field, label, typed, "is not a whole number.");
  return std::nullopt;
}

std::optional<short> ReadCount(win::HWND dialog, int field, int label) {
  const auto value = ReadWholeField(dialog, field, label, std::numeric_limits<short>::min(),
                                    std::numeric_limits<unsigned short>::max());
  if (!value) return std::nullopt;
  // Modular narrowing: 40000 becomes -25536, and -1 stays -1.
  return static_cast<short>(static_cast<unsigned short>(*value));
}

std::string Formatted(double value, int format) {
  std::array<char, vantrel::kFormatTextSize> text{};
  // StdFormat fills the fixed buffer, then LocaleNumberText turns that standard text into the
  // locale's form.
  StdFormat(value, format, text.data());
  return win::LocaleNumberText(text.data());
}

win::DLGPROC StandardProc(DialogRules rules) {
  return
      [rules = std::move(rules)](win::HWND dlg, win::UINT msg, win::WPARAM wparam, win::LPARAM lparam) -> win::INT_PTR {
        switch (msg) {
          case win::WM_INITDIALOG:
            CentreDialog(dlg);
            SetDialogFont(dlg, GetHostDialogFont());
            if (rules.start) rules.start(dlg);
            if (rules.help_id != 0) ShowHelpButton(dlg);
            return 1;
          // WM_HELP is handled only when there is a help id and HandleHelp takes it; otherwise 0
          // leaves it to default handling.
          case win::WM_HELP: return rules.help_id != 0 && HandleHelp(msg, wparam, rules.help_id) ? 1 : 0;
          case win::WM_COMMAND:
            if (rules.help_id != 0 && HandleHelp(msg, wparam, rules.help_id)) return 1;
            // Per WM_COMMAND, the low word of wparam is the control id and the high word the
            // notification code.
            return rules.command ? rules.command(dlg, static_cast<int>(win::LOWORD(wparam)), win::HIWORD(wparam)) : 0;
          // Without a message handler, every other message returns 0, as for an unhandled message.
          default: return rules.message ? rules.message(dlg, msg, wparam, lparam) : 0;
        }
      };
}

}  // namespace kestrin
