// SPDX-License-Identifier: MIT
// What a keyboard user sees of a dialog on a real X server: where the focus
// is, from the moment the dialog opens, and which push button Enter presses.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/resource.h"
#include "platform/win/testing.h"
#include "platform/win/window.h"
#include "tests/support/x_screen.h"
#include "tests/win/gui_environment.h"

namespace {

using win::HWND;
namespace t = win::testing;

constexpr int kFast = 101, kName = 102, kApply = 103, kTwo = 202;

constexpr const char* kModule = R"(
dialog "BUTTONS" {
  caption "Buttons"
  font "MS Sans Serif" 8
  size 200 66
  autocheckbox 101 "&Fast" 8 8 80 10
  edit 102 "" 8 22 100 12
  button 103 "&Apply" 8 44 50 14
  button IDOK "OK" 70 44 50 14 default
  button IDCANCEL "Cancel" 132 44 50 14
}
dialog "RADIOS" {
  caption "Radios"
  font "MS Sans Serif" 8
  size 200 66
  autoradio 201 "&One" 8 8 80 10
  autoradio 202 "&Two" 8 20 80 10
  edit 102 "" 8 34 100 12
  button IDOK "OK" 70 48 50 14 default
  button IDCANCEL "Cancel" 132 48 50 14
}
dialog "LISTS" {
  caption "Lists"
  font "MS Sans Serif" 8
  size 200 100
  listbox 301 "" 8 8 60 40 vscroll notify border
  listbox 302 "" 72 8 60 40 vscroll multiselect notify border
  listbox 303 "" 136 8 56 40 vscroll notify border
  combobox 304 "" 8 54 80 60 vscroll
  button IDOK "OK" 70 80 50 14 default
  button IDCANCEL "Cancel" 132 80 50 14
}
dialog "ACCENTS" {
  caption "Accents"
  font "MS Sans Serif" 8
  size 200 100
  static 401 "SÃO JOÃO" 8 8 80 8
  static 402 "SAO JOAO" 100 8 80 8
  static 403 "ÉÍÔÃÁ:" 8 18 80 8
  static 404 "EIOAA:" 100 18 80 8
  static 405 "CONCEIÇÃO" 8 28 80 8
  static 406 "CONCEICAO" 100 28 80 8
  listbox 407 "" 8 40 80 36 border
  listbox 408 "" 100 40 80 36 border
  button IDOK "OK" 70 80 50 14 default
  button IDCANCEL "Cancel" 132 80 50 14
}
dialog "DRAWN" {
  caption "Accents"
  font "MS Sans Serif" 8
  size 200 100
  autocheckbox 501 "ÉÍÔÃÁ CONCEIÇÃO" 8 8 90 10
  autocheckbox 502 "EIOAA CONCEICAO" 104 8 90 10
  edit 503 "ÉÍÔÃÁ CONCEIÇÃO" 8 22 90 12
  edit 504 "EIOAA CONCEICAO" 104 22 90 12
  groupbox 505 "ÉÍÔÃÁ CONCEIÇÃO" 8 40 90 30
  groupbox 506 "EIOAA CONCEICAO" 104 40 90 30
  button IDOK "OK" 70 80 50 14 default
  button IDCANCEL "Cancel" 132 80 50 14
}
)";

constexpr int kSingle = 301, kMulti = 302, kEmpty = 303, kCombo = 304;

// The lists of "LISTS": three entries, the second chosen where one is; the third list empty.
void FillLists(HWND dlg) {
  for (const char* entry : {"one", "two", "three"}) {
    win::ListBox_AddString(win::GetDlgItem(dlg, kSingle), entry);
    win::ListBox_AddString(win::GetDlgItem(dlg, kMulti), entry);
    win::ComboBox_AddString(win::GetDlgItem(dlg, kCombo), entry);
  }
  win::ListBox_SetCurSel(win::GetDlgItem(dlg, kSingle), 1);
  win::ComboBox_SetCurSel(win::GetDlgItem(dlg, kCombo), 1);
}

class OnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xtest::OnXServer()) << "runs on the X server: tests/support/xserver exec";
    std::string error;
    module_ = win::ResourceModule::Parse(kModule, &error);
    ASSERT_NE(module_, nullptr) << error;
  }

  // Opens a template as the user meets it (the dialog active); the procedure
  // records the buttons pressed and ends on OK and Cancel.
  win::INT_PTR Open(const char* name, const t::User::Action& action) {
    t::User user;
    user.OnDialog([&](HWND dlg) {
      ASSERT_TRUE(xtest::Activate(dlg));
      action(dlg);
    });
    return win::DialogBoxParam(module_->handle(), name, nullptr,
                               [this](HWND dlg, win::UINT msg, win::WPARAM wp, win::LPARAM) -> win::INT_PTR {
                                 if (msg == win::WM_INITDIALOG) {
                                   win::CheckDlgButton(dlg, kTwo, win::BST_CHECKED);
                                   FillLists(dlg);
                                   return 1;
                                 }
                                 if (msg != win::WM_COMMAND || win::HIWORD(wp) != win::BN_CLICKED) return 0;
                                 int id = win::LOWORD(wp);
                                 pressed_.push_back(id);
                                 if (id == win::IDOK || id == win::IDCANCEL) win::EndDialog(dlg, id);
                                 return 1;
                               });
  }

  std::unique_ptr<win::ResourceModule> module_;
  std::vector<int> pressed_;
};

using xtest::Pixels;

std::vector<std::uint32_t> Picture(HWND dlg, int id) { return Pixels(t::ScreenGrab(dlg), t::ControlRect(dlg, id)); }

// The button's outer frame (its two top rows): where the default look shows.
std::vector<std::uint32_t> Frame(const t::Image& screen, HWND dlg, int id) {
  win::RECT r = t::ControlRect(dlg, id);
  return Pixels(screen, {r.left, r.top, r.right, r.top + 2});
}

// A dotted line: the row of the focus frame, a few pixels inside the button,
// alternates between two colours along most of its length.
bool DottedRowInside(const t::Image& screen, win::RECT button, int inset) {
  int y = button.top + inset, changes = 0;
  for (int x = button.left + inset + 2; x < button.right - inset - 3; ++x)
    if (xtest::Rgb(screen.at(x, y)) != xtest::Rgb(screen.at(x + 1, y))) ++changes;
  return changes >= (button.width() - 2 * inset) / 2;
}

TEST_F(OnScreen, EveryFocusedPushButtonShowsTheFocusTheDefaultOneIncluded) {
  Open("BUTTONS", [&](HWND dlg) {
    ASSERT_TRUE(t::HasFocus(dlg, kFast));
    xtest::Key(dlg, "Tab");
    ASSERT_TRUE(t::HasFocus(dlg, kName));
    const int buttons[] = {kApply, win::IDOK, win::IDCANCEL};
    std::vector<std::vector<std::uint32_t>> unfocused;
    for (int id : buttons) unfocused.push_back(Picture(dlg, id));
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
      xtest::Key(dlg, "Tab");
      ASSERT_TRUE(t::HasFocus(dlg, buttons[i]));
      t::Image screen = t::ScreenGrab(dlg);
      win::RECT r = t::ControlRect(dlg, buttons[i]);
      EXPECT_NE(Pixels(screen, r), unfocused[i]) << "button " << buttons[i] << " looks the same with the focus";
      EXPECT_TRUE(DottedRowInside(screen, r, 3)) << "button " << buttons[i] << ": no dotted frame inside";
    }
    xtest::Key(dlg, "Escape");
  });
}

struct DefaultCase {
  const char* what;
  std::vector<const char*> keys;  // after the dialog opened with the focus on the check box
  int look;                       // the one button drawn as the default
  int enter;                      // what Enter presses then
};

class DefaultLook : public OnScreen, public ::testing::WithParamInterface<DefaultCase> {};

// Only the button that Enter presses has the default look, and Enter presses it.
TEST_P(DefaultLook, IsOnTheButtonEnterPresses) {
  const DefaultCase& c = GetParam();
  Open("BUTTONS", [&](HWND dlg) {
    t::Image start = t::ScreenGrab(dlg);
    const std::vector<std::uint32_t> plain = Frame(start, dlg, win::IDCANCEL);
    const std::vector<std::uint32_t> marked = Frame(start, dlg, win::IDOK);
    ASSERT_NE(plain, marked) << "the default button is not drawn apart";
    for (const char* key : c.keys) ASSERT_TRUE(xtest::Key(dlg, key)) << key;
    pressed_.clear();
    t::Image screen = t::ScreenGrab(dlg);
    for (int id : {kApply, win::IDOK, win::IDCANCEL})
      EXPECT_EQ(Frame(screen, dlg, id), id == c.look ? marked : plain) << "button " << id;
    xtest::Key(dlg, "Return");
    EXPECT_EQ(pressed_, std::vector<int>{c.enter});
    if (win::IsWindowVisible(dlg)) xtest::Key(dlg, "Escape");
  });
}

INSTANTIATE_TEST_SUITE_P(
    Focus, DefaultLook,
    ::testing::Values(DefaultCase{"OnACheckBox", {}, win::IDOK, win::IDOK},
                      DefaultCase{"OnAField", {"Tab"}, win::IDOK, win::IDOK},
                      DefaultCase{"OnAnotherButton", {"Tab", "Tab"}, kApply, kApply},
                      DefaultCase{"OnTheDefaultButton", {"Tab", "Tab", "Tab"}, win::IDOK, win::IDOK},
                      DefaultCase{"OnCancel", {"Tab", "Tab", "Tab", "Tab"}, win::IDCANCEL, win::IDCANCEL},
                      DefaultCase{"BackToAField",
                                  {"Tab", "Tab", "Tab", "Tab", "Shift_L+Tab", "Shift_L+Tab", "Shift_L+Tab"},
                                  win::IDOK,
                                  win::IDOK},
                      DefaultCase{"WrappedToTheCheckBox", {"Tab", "Tab", "Tab", "Tab", "Tab"}, win::IDOK, win::IDOK},
                      DefaultCase{"AccessKeyOfAButton", {"Alt_L+a"}, kApply, kApply}),
    [](const auto& info) { return std::string(info.param.what); });

struct FirstFocusCase {
  const char* dialog;
  int first;  // the control that has the focus when the dialog opens
};

class FirstFocus : public OnScreen, public ::testing::WithParamInterface<FirstFocusCase> {};

// The focus is drawn from the start, as it is after Tab and Shift+Tab.
TEST_P(FirstFocus, IsDrawnWhenTheDialogOpens) {
  const FirstFocusCase& c = GetParam();
  Open(c.dialog, [&](HWND dlg) {
    ASSERT_TRUE(t::HasFocus(dlg, c.first));
    std::vector<std::uint32_t> at_open = Picture(dlg, c.first);
    xtest::Key(dlg, "Tab");
    ASSERT_FALSE(t::HasFocus(dlg, c.first));
    EXPECT_NE(Picture(dlg, c.first), at_open) << "the focus did not show at open";
    xtest::Key(dlg, "Shift_L+Tab");
    ASSERT_TRUE(t::HasFocus(dlg, c.first));
    EXPECT_EQ(Picture(dlg, c.first), at_open) << "drawn otherwise at open than after the keys";
    xtest::Key(dlg, "Escape");
  });
}

INSTANTIATE_TEST_SUITE_P(Controls, FirstFocus,
                         ::testing::Values(FirstFocusCase{"BUTTONS", kFast}, FirstFocusCase{"RADIOS", kTwo}),
                         [](const auto& info) { return std::string(info.param.dialog); });

constexpr int kFirstLine = -1;  // an empty list's: as high as an entry of the first list
constexpr int kWhole = -2;      // the control's rectangle (a combo box)

struct ListFocusCase {
  const char* what;
  int control;
  int click;  // the item the user clicks to give the focus; -1: Tab to the control
  int item;   // where the focus shows: an item, kFirstLine or kWhole
};

class ListFocus : public OnScreen, public ::testing::WithParamInterface<ListFocusCase> {};

// A focused list marks its current item so that the mark stands out against
// the item's highlight (or the list's background): the picture of the item
// with the focus against the one without.
TEST_P(ListFocus, StandsOutOnTheCurrentItem) {
  const ListFocusCase& c = GetParam();
  Open("LISTS", [&](HWND dlg) {
    if (c.click >= 0) {
      win::RECT r = t::ItemRect(dlg, c.control, c.click);
      xtest::Click(dlg, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    for (int tabs = 0; tabs < 8 && !t::HasFocus(dlg, c.control); ++tabs) xtest::Key(dlg, "Tab");
    ASSERT_TRUE(t::HasFocus(dlg, c.control));
    win::RECT item = c.item >= 0 ? t::ItemRect(dlg, c.control, c.item) : t::ControlRect(dlg, c.control);
    if (c.item == kFirstLine) item.bottom = item.top + t::ItemRect(dlg, kSingle, 0).height() + 2;  // and the border
    t::Image focused = t::ScreenGrab(dlg);
    xtest::Key(dlg, "Tab");
    ASSERT_FALSE(t::HasFocus(dlg, c.control));
    EXPECT_EQ(xtest::FocusMarkFault(focused, t::ScreenGrab(dlg), item), "");
    xtest::Key(dlg, "Escape");
  });
}

INSTANTIATE_TEST_SUITE_P(Lists, ListFocus,
                         ::testing::Values(ListFocusCase{"SelectedItemAtOpen", kSingle, -1, 1},
                                           ListFocusCase{"ClickedItemOfAMultiSelectList", kMulti, 2, 2},
                                           ListFocusCase{"EmptyList", kEmpty, -1, kFirstLine},
                                           ListFocusCase{"ComboBox", kCombo, -1, kWhole}),
                         [](const auto& info) { return std::string(info.param.what); });

// Capitals with accents, as Brazilian users type names, beside the same
// letters without: in a control of its template's height the accents show
// whole, at scale 1 and at the scale of the run (the suite also runs this at 2).
struct AccentCase {
  const char* accented;
  const char* plain;
};
constexpr AccentCase kAccentCases[] = {{"SÃO JOÃO", "SAO JOAO"}, {"ÉÍÔÃÁ:", "EIOAA:"}, {"CONCEIÇÃO", "CONCEICAO"}};

// Whether a pixel of the screen, in a row from `left` to `right` (the
// screen's pixels), is a letter's.
using Ink = bool (*)(const t::Image& screen, int x, int y, int left, int right, int scale);

// Dark text on a light ground.
bool Dark(const t::Image& screen, int x, int y, int, int, int) {
  const std::uint32_t p = xtest::Rgb(screen.at(x, y));
  return (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) < 3 * 110;
}

bool Highlight(std::uint32_t p) { return (p & 0xFF) > (p >> 16 & 0xFF) + 100; }  // far more blue than red

// Light text inside a selection's highlight: a light pixel with the
// highlight's blue on both sides within two of the window's pixels (not the
// light ground beside the highlight).
bool LightOnHighlight(const t::Image& screen, int x, int y, int left, int right, int scale) {
  const std::uint32_t p = xtest::Rgb(screen.at(x, y));
  if ((p >> 16 & 0xFF) < 160 || (p >> 8 & 0xFF) < 160 || (p & 0xFF) < 160) return false;
  bool before = false, after = false;
  for (int d = 1; d <= 2 * scale; ++d) {
    before = before || (x - d >= left && Highlight(xtest::Rgb(screen.at(x - d, y))));
    after = after || (x + d < right && Highlight(xtest::Rgb(screen.at(x + d, y))));
  }
  return before && after;
}

// The first row of a rectangle of the screen (in the window's pixels, the
// screen's being `scale` times as many) with a pixel of ink, -1 when none has.
int TopInkRow(const t::Image& screen, win::RECT r, int scale, Ink ink = Dark) {
  for (int y = r.top * scale; y < r.bottom * scale; ++y)
    for (int x = r.left * scale; x < r.right * scale; ++x)
      if (ink(screen, x, y, r.left * scale, r.right * scale, scale)) return y - r.top * scale;
  return -1;
}

TEST_F(OnScreen, AccentsOfCapitalsShowWholeInStaticsAndLists) {
  Open("ACCENTS", [](HWND dlg) {
    for (std::size_t i = 0; i < std::size(kAccentCases); ++i) {
      win::ListBox_AddString(win::GetDlgItem(dlg, 407), kAccentCases[i].accented);
      win::ListBox_AddString(win::GetDlgItem(dlg, 408), kAccentCases[i].plain);
    }
    const t::Image screen = t::ScreenGrab(dlg);
    win::RECT client{};
    ASSERT_TRUE(win::GetClientRect(dlg, &client));
    ASSERT_GT(screen.width, 0);
    const int scale = screen.width / client.width();
    ASSERT_GE(scale, 1);
    for (std::size_t i = 0; i < std::size(kAccentCases); ++i) {
      const int id = 401 + 2 * static_cast<int>(i);
      const int accented = TopInkRow(screen, t::ControlRect(dlg, id), scale);
      const int plain = TopInkRow(screen, t::ControlRect(dlg, id + 1), scale);
      // The accents stand at least one of the window's pixels above the capitals,
      // inside the static: none cut at its top.
      EXPECT_GE(accented, 0) << kAccentCases[i].accented;
      EXPECT_LE(accented + scale, plain) << kAccentCases[i].accented << " in a static, scale " << scale;
      const int in_list = TopInkRow(screen, t::ItemRect(dlg, 407, static_cast<int>(i)), scale);
      const int plain_in_list = TopInkRow(screen, t::ItemRect(dlg, 408, static_cast<int>(i)), scale);
      EXPECT_GE(in_list, 0) << kAccentCases[i].accented;
      EXPECT_LE(in_list + scale, plain_in_list) << kAccentCases[i].accented << " in a list, scale " << scale;
    }
    t::PressKey(dlg, t::Key::Escape);
  });
}

// Where the style draws the text over or around itself: a focused check
// box's focus mark, an edit's selection, a group box's title.
struct DrawnAccentCase {
  const char* what;
  int accented;
  int plain;                             // the same letters without accents
  bool focused;                          // the focus on each in turn (with Tab: an edit's text selected)
  win::RECT (*area)(win::RECT control);  // where the text is, in the control
  Ink ink;
};

win::RECT Whole(win::RECT r) { return r; }
win::RECT RightOfTheBox(win::RECT r) { return {r.left + r.height(), r.top, r.right, r.bottom}; }
win::RECT InsideTheFrame(win::RECT r) { return {r.left + 3, r.top, r.right - 3, r.bottom}; }

constexpr DrawnAccentCase kDrawnCases[] = {
    {"focused check box", 501, 502, true, RightOfTheBox, Dark},
    {"selected text of an edit", 503, 504, true, InsideTheFrame, LightOnHighlight},
    {"group box title", 505, 506, false, Whole, Dark},
};

TEST_F(OnScreen, AccentsOfCapitalsShowWholeWhereTheStyleDraws) {
  Open("DRAWN", [](HWND dlg) {
    win::RECT client{};
    ASSERT_TRUE(win::GetClientRect(dlg, &client));
    for (const DrawnAccentCase& c : kDrawnCases) {
      int top[2] = {};
      int unfocused = -1;  // the accented one's, while the plain one has the focus
      int scale = 0;
      for (int i = 0; i < 2; ++i) {
        const int id = i == 0 ? c.accented : c.plain;
        for (int tabs = 0; c.focused && tabs < 8 && !t::HasFocus(dlg, id); ++tabs) xtest::Key(dlg, "Tab");
        ASSERT_TRUE(!c.focused || t::HasFocus(dlg, id)) << c.what;
        const t::Image screen = t::ScreenGrab(dlg);
        ASSERT_GT(screen.width, 0);
        scale = screen.width / client.width();
        ASSERT_GE(scale, 1);
        top[i] = TopInkRow(screen, c.area(t::ControlRect(dlg, id)), scale, c.ink);
        if (i == 1) unfocused = TopInkRow(screen, c.area(t::ControlRect(dlg, c.accented)), scale);
      }
      // As in a static: the accents at least one of the window's pixels above
      // the capitals; with the focus as high as without.
      EXPECT_GE(top[0], 0) << c.what;
      EXPECT_GE(top[1], 0) << c.what;
      EXPECT_LE(top[0] + scale, top[1]) << c.what << ", scale " << scale;
      if (c.focused) {
        EXPECT_LT(top[0], unfocused + scale) << c.what << " against unfocused, scale " << scale;
      }
    }
    t::PressKey(dlg, t::Key::Escape);
  });
}

// --- Pictures in the screen's pixels ----------------------------------------------
// What a procedure draws shows in the screen's own pixels at any scale: a line
// of the pen's one unit is as wide everywhere (about one unit: 2 pixels at 2,
// 1 or 2 at 1.25 and 1.5, the same for every line), a slanted line or a
// circle steps by single pixels instead of blocks of the scale's size. The
// suite runs these at 1.25, 1.5 and 2 as well.

// A screen grab of a window read in the window's units or the screen's pixels.
struct Shown {
  const t::Image& screen;
  double ratio;  // the screen's pixels per unit of the window

  int Pixel(int unit) const { return static_cast<int>(std::floor(unit * ratio + 0.5)); }
  bool Dark(int x, int y) const {
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return false;
    const std::uint32_t p = xtest::Rgb(screen.at(x, y));
    return (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) < 3 * 128;
  }
  // The lengths of the dark runs met from `from` to `to` (pixels; excluded),
  // along a row (`across`) or a column; `first` gets where the first begins.
  std::vector<int> Runs(int fixed, int from, int to, bool across, int* first = nullptr) const {
    std::vector<int> runs;
    int run = 0;
    for (int i = from; i <= to; ++i) {
      const bool dark = i < to && (across ? Dark(i, fixed) : Dark(fixed, i));
      if (dark && run == 0 && runs.empty() && first) *first = i;
      if (dark) {
        ++run;
      } else if (run > 0) {
        runs.push_back(run);
        run = 0;
      }
    }
    return runs;
  }
};

// Empty when every width is the same one and within a pixel of one unit.
std::string UnevenWidths(const std::vector<int>& widths, double ratio) {
  std::ostringstream fault;
  if (widths.empty()) return "no line found";
  for (int w : widths)
    if (w != widths.front()) {
      fault << "lines " << widths.front() << " and " << w << " pixels wide";
      return fault.str();
    }
  if (widths.front() < std::floor(ratio) || widths.front() > std::ceil(ratio))
    fault << "lines " << widths.front() << " pixels wide at a scale of " << ratio;
  return fault.str();
}

using PictureFault = std::function<std::string(const Shown&)>;

struct PictureCase {
  const char* what;
  std::function<void(win::HDC)> draw;  // in the window's units, black on white
  PictureFault fault;                  // empty when the screen shows it right
};

void Line(win::HDC dc, int x0, int y0, int x1, int y1) {
  win::MoveToEx(dc, x0, y0, nullptr);
  win::LineTo(dc, x1, y1);
}

// Parallel lines one after the other, 3 units apart, from `from` to `to` along them.
PictureCase ParallelLines(const char* what, bool across, int first, int count, int from, int to) {
  return {what,
          [=](win::HDC dc) {
            for (int k = 0; k < count; ++k) {
              const int at = first + 3 * k;
              if (across) Line(dc, from, at, to, at);
              else Line(dc, at, from, at, to);
            }
          },
          [=](const Shown& s) -> std::string {
            std::vector<int> widths;
            // The screen's lines and columns through the middle half of the lines.
            for (int i = s.Pixel(from + (to - from) / 4); i < s.Pixel(to - (to - from) / 4); ++i) {
              std::vector<int> runs = s.Runs(i, s.Pixel(first - 2), s.Pixel(first + 3 * count), !across);
              if (runs.size() != static_cast<std::size_t>(count))
                return std::to_string(runs.size()) + " lines at " + std::to_string(i);
              widths.insert(widths.end(), runs.begin(), runs.end());
            }
            return UnevenWidths(widths, s.ratio);
          }};
}

// A line from bottom left to top right at 45 degrees: every line of the screen
// crosses it as widely, each one pixel left of the one above.
PictureCase Slanted(int left, int bottom, int size) {
  return {"Slanted", [=](win::HDC dc) { Line(dc, left, bottom, left + size, bottom - size); },
          [=](const Shown& s) -> std::string {
            std::vector<int> widths;
            int previous = -1;
            for (int y = s.Pixel(bottom - size + size / 4); y < s.Pixel(bottom - size / 4); ++y) {
              int start = -1;
              std::vector<int> runs = s.Runs(y, s.Pixel(left - 2), s.Pixel(left + size + 2), true, &start);
              if (runs.size() != 1) return std::to_string(runs.size()) + " runs on line " + std::to_string(y);
              if (previous >= 0 && start != previous - 1)
                return "a step of " + std::to_string(previous - start) + " pixels at line " + std::to_string(y);
              previous = start;
              widths.push_back(runs.front());
            }
            return UnevenWidths(widths, s.ratio);
          }};
}

// Outlined rectangles of several sizes (their far sides fall on various
// pixels): every side of every one as wide.
PictureCase Rectangles(int left, int top) {
  struct Box {
    int left, top, right, bottom;
  };
  std::vector<Box> boxes;
  for (int k = 0, x = left; k < 4; ++k, x += 25 + k) boxes.push_back({x, top, x + 20 + k, top + 20 + k});
  return {"Rectangles",
          [=](win::HDC dc) {
            for (const Box& b : boxes) win::Rectangle(dc, b.left, b.top, b.right, b.bottom);
          },
          [=](const Shown& s) -> std::string {
            std::vector<int> widths;
            for (const Box& b : boxes) {
              const int middle_y = s.Pixel((b.top + b.bottom) / 2), middle_x = s.Pixel((b.left + b.right) / 2);
              std::vector<int> across = s.Runs(middle_y, s.Pixel(b.left - 2), s.Pixel(b.right + 2), true);
              std::vector<int> down = s.Runs(middle_x, s.Pixel(b.top - 2), s.Pixel(b.bottom + 2), false);
              if (across.size() != 2 || down.size() != 2) return "not four sides";
              widths.insert(widths.end(), across.begin(), across.end());
              widths.insert(widths.end(), down.begin(), down.end());
            }
            return UnevenWidths(widths, s.ratio);
          }};
}

// A circle's outline: as wide at its four extremes, and its edge, line by
// line of the screen towards the top, moves by single pixels too.
PictureCase Circle(int left, int top, int size) {
  return {"Circle",
          [=](win::HDC dc) {
            win::SelectObject(dc, win::GetStockObject(win::HOLLOW_BRUSH));
            win::Ellipse(dc, left, top, left + size, top + size);
          },
          [=](const Shown& s) -> std::string {
            const int middle_y = s.Pixel(top + size / 2), middle_x = s.Pixel(left + size / 2);
            std::vector<int> across = s.Runs(middle_y, s.Pixel(left - 2), s.Pixel(left + size + 2), true);
            std::vector<int> down = s.Runs(middle_x, s.Pixel(top - 2), s.Pixel(top + size + 2), false);
            if (across.size() != 2 || down.size() != 2) return "not a circle";
            across.insert(across.end(), down.begin(), down.end());
            if (std::string uneven = UnevenWidths(across, s.ratio); !uneven.empty()) return uneven;
            int single = 0, previous = -1;
            for (int y = s.Pixel(top) - 1; y <= middle_y; ++y) {
              int start = -1;
              s.Runs(y, s.Pixel(left - 2), middle_x, true, &start);
              if (start >= 0 && previous >= 0 && std::abs(start - previous) == 1) ++single;
              if (start >= 0) previous = start;
            }
            return single > 0 ? "" : "the edge steps by blocks of pixels";
          }};
}

const std::vector<PictureCase>& PictureCases() {
  static const std::vector<PictureCase> cases{ParallelLines("LinesAcross", true, 6, 7, 6, 62),
                                              ParallelLines("LinesDown", false, 72, 9, 6, 62), Slanted(106, 62, 56),
                                              Rectangles(4, 70), Circle(126, 70, 46)};
  return cases;
}

class PicturesOnScreen : public OnScreen, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PicturesOnScreen, ShowInTheScreensPixels) {
  const PictureCase& c = PictureCases()[GetParam()];
  HWND window = win::CreateMainWindow("Pictures", 180, 132, [&c](HWND w, win::UINT msg, win::WPARAM, win::LPARAM) {
    if (msg != win::WM_PAINT) return win::LRESULT{0};
    win::PAINTSTRUCT ps;
    win::HDC dc = win::BeginPaint(w, &ps);
    win::FillRect(dc, win::RECT{0, 0, 180, 132}, win::GetStockObject(win::WHITE_BRUSH));
    c.draw(dc);
    win::EndPaint(w, &ps);
    return win::LRESULT{0};
  });
  ASSERT_NE(window, nullptr);
  win::ShowWindow(window, win::SW_SHOW);
  const t::Image screen = t::ScreenGrab(window);
  win::RECT client{};
  ASSERT_TRUE(win::GetClientRect(window, &client));
  ASSERT_GT(screen.width, 0) << "the window is not on the screen";
  const Shown shown{screen, static_cast<double>(screen.width) / client.width()};
  EXPECT_EQ(c.fault(shown), "") << c.what << " at a scale of " << shown.ratio;
  win::DestroyWindow(window);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PicturesOnScreen, ::testing::Range<std::size_t>(0, PictureCases().size()),
                         [](const auto& info) { return std::string(PictureCases()[info.param].what); });

}  // namespace
