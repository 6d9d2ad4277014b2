// SPDX-License-Identifier: MIT
// Scale range, number format and axis split.

#include "kestrin/frame.h"
#include "kestrin/kestrin.h"
#include "platform/vantrel/vantrel.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/locale_numbers.h"
#include "platform/win/multiselect_list.h"
#include "tests/kestrin/kestrin_fixture.h"
#include "tests/kestrin/locale_user.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace t = win::testing;
using qvtest::KestrinTest;
using qvtest::LocaleUser;

// --- Scale range -------------------------------------------------------------

struct Scale {
  // The packed record the dialog edits: a short manual flag at offset 0, then the first value at
  // offset 2 and the second at offset 10, as the layout test below pins.
  ScaleRange range{};
  // The three shorts are the other out-parameters. A nonzero choice shows radio 8007 checked and
  // zero shows 8008. Nonzero box8010 and box8009 check boxes 8010 and 8009.
  short choice = 0, box8010 = 0, box8009 = 0;
};

bool Same(const Scale& a, const Scale& b) {
  return std::memcmp(&a.range, &b.range, sizeof a.range) == 0 && a.choice == b.choice && a.box8010 == b.box8010 &&
         a.box8009 == b.box8009;
}

// Builds the starting record; the choice and box shorts default to 0.
Scale MakeScale(short manual, double first, double second, short choice = 0, short b10 = 0, short b9 = 0) {
  Scale s;
  s.range.manual = manual;
  s.range.first = first;
  s.range.second = second;
  s.choice = choice;
  s.box8010 = b10;
  s.box8009 = b9;
  return s;
}

// Passes hide and swap through unchanged and returns the dialog's result: 1 after Enter (OK), 0
// after Escape.
int CallScale(Scale& s, int hide = 0, int swap = 0) {
  return DLOG_ScaleRange(&s.range, &s.choice, &s.box8010, &s.box8009, hide, swap);
}

// No padding after the 2-byte manual flag, so the first double starts at 2 and the second at 2 + 8
// = 10.
TEST(ScaleRangeRecord, IsPackedAsTheChartEngineWritesIt) {
  EXPECT_EQ(offsetof(ScaleRange, manual), 0u);
  EXPECT_EQ(offsetof(ScaleRange, first), 2u);
  EXPECT_EQ(offsetof(ScaleRange, second), 10u);
}

// The start state follows the record. Any nonzero manual flag (1 or 5 here) checks 8002 and
// enables the manual fields. Only the low 16 bits of hide count: 0x10000 keeps the mode radios
// shown, while 0x10001 hides them.
TEST_F(KestrinTest, ScaleRangeStartShowsTheValues) {
  struct Case {
    Scale in;
    int hide;
    std::vector<int> checked;  // among 8001, 8002, 8007-8010
    bool manual_controls;      // 8003-8006 enabled, 8007/8008 shown
    bool mode_radios;
  };
  const std::vector<Case> cases{
      {MakeScale(0, 1, 2), 0, {8001, 8008}, false, true},
      {MakeScale(1, 1, 2, 1, 1, 0), 0, {8002, 8007, 8010}, true, true},
      {MakeScale(5, 1, 2, -1, 0, 3), 0x10001, {8002, 8007, 8009}, true, false},
      {MakeScale(0, 1, 2, 0, 1, 1), 0x10000, {8001, 8008, 8009, 8010}, false, true},
  };
  for (const Case& c : cases) {
    Scale s = c.in;
    std::vector<int> checked;
    std::vector<bool> state;
    std::string first, second;
    t::User user;
    user.OnDialog("DLOG_ScaleRange", [&](win::HWND dlg) {
      for (int id : {8001, 8002, 8007, 8008, 8009, 8010})
        if (t::IsChecked(dlg, id)) checked.push_back(id);
      // Each control's state is compared with the case's expectation, so a pass is eight trues:
      // four fields, two manual radios and two mode radios.
      for (int id = 8003; id <= 8006; ++id) state.push_back(t::IsEnabled(dlg, id) == c.manual_controls);
      for (int id : {8007, 8008}) state.push_back(t::IsVisible(dlg, id) == c.manual_controls);
      for (int id : {8001, 8002}) state.push_back(t::IsVisible(dlg, id) == c.mode_radios);
      // Field 8006 shows the first value and 8005 the second, in the reverse of their id order,
      // each formatted as vantrel::FormatNumber(value, 1).
      first = t::Text(dlg, 8006);
      second = t::Text(dlg, 8005);
      // Escape cancels, so the call returns 0 and every out-parameter, even the odd 5, -1 and 3 of
      // the third case, must come back untouched.
      t::PressKey(dlg, t::Key::Escape);
    });
    EXPECT_EQ(CallScale(s, c.hide), 0);
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(state, std::vector<bool>(8, true));
    EXPECT_EQ(first, vantrel::FormatNumber(1, 1));
    EXPECT_EQ(second, vantrel::FormatNumber(2, 1));
    EXPECT_TRUE(Same(s, c.in));
  }
}

// Only the low 16 bits of swap decide. 1 and -1 exchange the two values, while 0x10000 leaves
// them, and the exchange is kept after OK.
TEST_F(KestrinTest, ScaleRangeSwapExchangesTheValuesForGood) {
  for (int swap : {1, 0x10000, -1}) {
    Scale s = MakeScale(1, 2.5, -7.25);
    t::User user;
    user.OnDialog([](win::HWND dlg) { t::PressKey(dlg, t::Key::Enter); });
    ASSERT_EQ(CallScale(s, 0, swap), 1);
    bool swapped = (swap & 0xFFFF) != 0;
    double first = s.range.first, second = s.range.second;  // copies: the record is packed
    EXPECT_EQ(first, swapped ? -7.25 : 2.5) << swap;
    EXPECT_EQ(second, swapped ? 2.5 : -7.25);
  }
}

// Pressing OK with no typing must return each value bit for bit, including sums with rounding
// error, 1/3, a value near 1e-300 and the largest finite double.
TEST_F(KestrinTest, ScaleRangeOkAtOnceGivesTheValuesBackExactly) {
  for (double value : {1.05, 8.8, -18.5, 0.1 + 0.2, 1.0 / 3, -1.2345678901234567e-300, 1.7976931348623157e308}) {
    Scale s = MakeScale(1, value, -value);
    t::User user;
    user.OnDialog([](win::HWND dlg) { t::PressKey(dlg, t::Key::Enter); });
    ASSERT_EQ(CallScale(s), 1);
    double first = s.range.first, second = s.range.second;  // copies: the record is packed
    EXPECT_EQ(first, value);
    EXPECT_EQ(second, -value);
  }
}

// What a user of a locale types into both value fields: read whole, or
// refused (nullopt) with a message naming the first field, the dialog open.
struct Typed {
  // Typed into both value fields.
  const char* text;
  // The value both fields must read, or nullopt when the text must be refused.
  std::optional<double> value;
};

// One locale's conventions: the texts to read and the ten format samples of 23432.789.
struct Convention {
  const char* locale;
  std::vector<Typed> typed;
  std::vector<const char*> samples;  // the number format's sample, format by format
};

// In pt_BR the comma is the decimal mark and the dot groups thousands; C is the reverse. Either
// way, surrounding spaces, an exponent and 25 integer digits are read. Bad grouping, a second
// decimal mark, trailing letters, inf, nan, hex and overflow such as 1e999 are refused.
const std::vector<Convention> kConventions{
    {"pt_BR.UTF-8",
     {{"1,5", 1.5},
      {"1.234,56", 1234.56},
      {"-1.234.567,5", -1234567.5},
      {" 12,5 ", 12.5},
      {"0,00000000000000000000000000000000000012", 1.2e-37},
      {"1234567890123456789012345", 1234567890123456789012345.0},
      {"-2,5E3", -2500},
      {"1.5", std::nullopt},
      {"1,5x", std::nullopt},
      {"1.23,4", std::nullopt},
      {"1,2,3", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"1e999", std::nullopt}},
     {"23432,789", "23433", "23432,8", "23432,79", "23.433", "23.432,79", "$23.432,79", "2343279%", "2343278,90%",
      "2,34E+04"}},
    {"C",
     {{"1.5", 1.5},
      {"1,234.56", 1234.56},
      {" 12.5 ", 12.5},
      {"-2.5E3", -2500},
      {"1,5", std::nullopt},
      {"1.234,56", std::nullopt},
      {"1.5x", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt}},
     {"23432.789", "23433", "23432.8", "23432.79", "23,433", "23,432.79", "$23,432.79", "2343279%", "2343278.90%",
      "2.34E+04"}},
};

// Names each parameter in test output by its locale.
void PrintTo(const Convention& c, std::ostream* out) { *out << c.locale; }

class InLocale : public KestrinTest, public ::testing::WithParamInterface<Convention> {};

// Whatever text the dialog shows in a locale must read back as the same number when typed again,
// with no message box.
TEST_P(InLocale, ScaleRangeShowsAndReadsTheValuesAsTheUserDoes) {
  LocaleUser user_locale(GetParam().locale);
  Scale s = MakeScale(1, 2.5, 1234.5);
  std::string first, second;
  t::User user;
  user.OnDialog([&](win::HWND dlg) {
    first = t::Text(dlg, 8006);
    second = t::Text(dlg, 8005);
    t::PressKey(dlg, t::Key::Enter);
  });
  ASSERT_EQ(CallScale(s), 1);
  double first_value = s.range.first, second_value = s.range.second;  // copies: the record is packed
  EXPECT_EQ(first_value, 2.5);
  EXPECT_EQ(second_value, 1234.5);
  // Typed back as shown, the values read the same.
  s = MakeScale(1, 0, 0);
  user.OnDialog([&](win::HWND dlg) {
    EXPECT_TRUE(t::Type(dlg, 8006, first));
    EXPECT_TRUE(t::Type(dlg, 8005, second));
    t::PressKey(dlg, t::Key::Enter);
  });
  ASSERT_EQ(CallScale(s), 1);
  first_value = s.range.first;
  second_value = s.range.second;
  EXPECT_EQ(first_value, 2.5) << first;
  EXPECT_EQ(second_value, 1234.5) << second;
  EXPECT_TRUE(user.message_boxes().empty());
}

// For each typed text, either both fields read it whole, or OK is refused with a message and the
// dialog stays open. In that case 3 and 4 are typed so the dialog can close.
TEST_P(InLocale, ScaleRangeReadsATypedNumberWholeOrRefusesIt) {
  LocaleUser user_locale(GetParam().locale);
  for (const Typed& c : GetParam().typed) {
    Scale s = MakeScale(1, 7, 8);
    bool focus_on_field = false;
    t::User user;
    user.OnDialog([&](win::HWND dlg) {
      EXPECT_TRUE(t::Type(dlg, 8006, c.text));
      EXPECT_TRUE(t::Type(dlg, 8005, c.text));
      t::PressKey(dlg, t::Key::Enter);
      // No message means Enter was accepted and the dialog has closed, so there is nothing left to
      // type into.
      if (user.message_boxes().empty()) return;
      // Refused: the dialog is still open, on the field, and takes a number.
      focus_on_field = t::HasFocus(dlg, 8006);
      EXPECT_TRUE(t::Type(dlg, 8006, "3"));
      EXPECT_TRUE(t::Type(dlg, 8005, "4"));
      t::PressKey(dlg, t::Key::Enter);
    });
    ASSERT_EQ(CallScale(s), 1) << c.text;
    double first = s.range.first, second = s.range.second;  // copies: the record is packed
    if (c.value) {
      EXPECT_DOUBLE_EQ(first, *c.value) << c.text;
      EXPECT_DOUBLE_EQ(second, *c.value) << c.text;
      // The streamed message, including front(), is evaluated only when the expectation fails,
      // which is when a box exists.
      EXPECT_TRUE(user.message_boxes().empty()) << c.text << ": " << user.message_boxes().front().text;
    } else {
      // A refused text leaves neither field's value in the record; only the retyped 3 and 4 reach
      // it.
      EXPECT_EQ(first, 3) << c.text;
      EXPECT_EQ(second, 4) << c.text;
      EXPECT_TRUE(focus_on_field) << c.text;
      // Both fields hold the bad text, but only one box is shown, and it names the first field
      // ("From:").
      ASSERT_EQ(user.message_boxes().size(), 1u) << c.text;
      const win::MessageBoxRequest& box = user.message_boxes()[0];
      EXPECT_TRUE(box.text.starts_with("From: \"" + std::string(c.text) + "\" is not a number")) << box.text;
      EXPECT_EQ(box.caption, "Scale Range");
      EXPECT_EQ(box.style, win::MB_ICONERROR);
    }
  }
}

// Selecting each list item in turn shows that format's sample of 23432.789 in field 8001. The list
// must hold exactly the locale's ten samples, in order.
TEST_P(InLocale, NumberFormatSampleShowsThePatternsNumber) {
  LocaleUser user_locale(GetParam().locale);
  std::vector<std::string> samples;
  t::User user;
  user.OnDialog([&](win::HWND dlg) {
    for (int i = 0; i < t::Count(dlg, 8000); ++i) {
      EXPECT_TRUE(t::SelectItem(dlg, 8000, i));
      samples.push_back(t::Text(dlg, 8001));
    }
    t::PressKey(dlg, t::Key::Escape);
  });
  // Escape closes the dialog, so only the samples matter and the return value is not checked.
  short format = 1;
  DLOG_NumberFormat(&format);
  EXPECT_EQ(samples, std::vector<std::string>(GetParam().samples.begin(), GetParam().samples.end()));
}

// Suffixes the test names: "Brazil" for a pt_BR locale, otherwise "C". substr(0, 5) of "C" is just
// "C".
INSTANTIATE_TEST_SUITE_P(Locales, InLocale, ::testing::ValuesIn(kConventions), [](const auto& info) {
  return std::string(info.param.locale).substr(0, 5) == "pt_BR" ? std::string("Brazil") : std::string("C");
});

// With only the second field bad, the message names it ("To:") and the focus goes to 8005. The
// untouched first value 7 is kept.
TEST_F(KestrinTest, ScaleRangeNamesTheSecondFieldWhenOnlyItHoldsNoNumber) {
  Scale s = MakeScale(1, 7, 8);
  t::User user;
  user.OnDialog([&](win::HWND dlg) {
    EXPECT_TRUE(t::Type(dlg, 8005, "x"));
    t::PressKey(dlg, t::Key::Enter);
    EXPECT_TRUE(t::HasFocus(dlg, 8005));
    EXPECT_TRUE(t::Type(dlg, 8005, "9"));
    t::PressKey(dlg, t::Key::Enter);
  });
  ASSERT_EQ(CallScale(s), 1);
  double first = s.range.first, second = s.range.second;
  EXPECT_EQ(first, 7);
  EXPECT_EQ(second, 9);
  ASSERT_EQ(user.message_boxes().size(), 1u);
  EXPECT_TRUE(user.message_boxes()[0].text.starts_with("To: \"x\" is not a number")) << user.message_boxes()[0].text;
}

// A value no text reads back stays as it came while its field is untouched.
TEST_F(KestrinTest, ScaleRangeKeepsAnUntouchedValueNoTextReads) {
  // Neither NaN nor infinity is read from text ("nan" and "inf" are refused above), yet pressing
  // OK without typing keeps both and shows no message.
  Scale s = MakeScale(1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity());
  t::User user;
  user.OnDialog([](win::HWND dlg) { t::PressKey(dlg, t::Key::Enter); });
  ASSERT_EQ(CallScale(s), 1);
  double first = s.range.first, second = s.range.second;
  EXPECT_TRUE(std::isnan(first));
  EXPECT_EQ(second, std::numeric_limits<double>::infinity());
  EXPECT_TRUE(user.message_boxes().empty());
}

// Clicks update the record only on OK. In the first case, 8002 sets manual to 1, 8007 sets choice
// to 1 and 8009 turns box8009 from 0 to 1. In the second, 8010 turns box8010 from 1 to 0. The
// third case makes the same clicks, cancels, and the record stays as it came.
TEST_F(KestrinTest, ScaleRangeRadiosAndBoxes) {
  struct Case {
    Scale in;
    std::vector<int> clicks;
    bool ok;
    Scale out;
    bool manual_after;
  };
  const std::vector<Case> cases{
      {MakeScale(0, 1, 2), {8002, 8007, 8009}, true, MakeScale(1, 1, 2, 1, 0, 1), true},
      {MakeScale(1, 1, 2, 1, 1, 1), {8008, 8001, 8010}, true, MakeScale(0, 1, 2, 0, 0, 1), false},
      {MakeScale(1, 1, 2, 1, 1, 1), {8008, 8001, 8010}, false, MakeScale(1, 1, 2, 1, 1, 1), false},
  };
  for (const Case& c : cases) {
    Scale s = c.in;
    bool manual_after = false;
    t::User user;
    user.OnDialog([&](win::HWND dlg) {
      for (int id : c.clicks) EXPECT_TRUE(t::Click(dlg, id)) << id;
      // Manual state means both the value field enabled and the manual radio shown.
      manual_after = t::IsEnabled(dlg, 8006) && t::IsVisible(dlg, 8007);
      t::PressKey(dlg, c.ok ? t::Key::Enter : t::Key::Escape);
    });
    EXPECT_EQ(CallScale(s), c.ok ? 1 : 0);
    EXPECT_EQ(manual_after, c.manual_after);
    EXPECT_TRUE(Same(s, c.out));
  }
}

// --- Number format -----------------------------------------------------------

std::vector<std::string> FormatNames() {
  // Lists the format table's names in table order; the test requires the dialog's list to match it
  // item for item.
  std::vector<std::string> names;
  for (int i = 0; i < GetSFTableSize(); ++i) {
    // Value-initialised, so the buffer starts all NULs before the entry is copied in; push_back
    // takes the text up to the first NUL.
    std::array<char, vantrel::kFormatNameSize> name{};
    GetSFTableEntry(i, name.data());
    names.push_back(name.data());
  }
  return names;
}

// Whatever the format on entry (1, 5, 0, 99 or -3), the dialog opens on item 0 and OK writes back
// 1, the item index plus one. It has no help button, and F1 requests no help.
TEST_F(KestrinTest, NumberFormatOpensOnTheFirstFormat) {
  for (short start : {1, 5, 0, 99, -3}) {
    short format = start;
    std::vector<std::string> names;
    int selected = -2;
    std::string sample;
    bool help_button = true;
    t::User user;
    user.OnDialog("DLOG_NumberFormat", [&](win::HWND dlg) {
      for (int i = 0; i < t::Count(dlg, 8000); ++i) names.push_back(t::ItemText(dlg, 8000, i));
      selected = t::Selection(dlg, 8000);
      sample = t::Text(dlg, 8001);
      help_button = t::Exists(dlg, kestrin::kHelpButton);
      t::PressKey(dlg, t::Key::F1);  // no help here
      t::PressKey(dlg, t::Key::Enter);
    });
    ASSERT_EQ(DLOG_NumberFormat(&format), 1);
    EXPECT_EQ(format, 1) << start;
    EXPECT_EQ(names, FormatNames());
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(sample, win::LocaleNumberText(vantrel::FormatNumber(23432.789, 1)));
    EXPECT_FALSE(help_button);
    EXPECT_TRUE(host_.help.empty());
  }
}

// Selecting index 3 and pressing OK gives format 4. Double-clicking index 9 closes the dialog as
// OK and gives 10. Cancel leaves the entry value 7. The sample always follows the selection, at
// select + 1.
TEST_F(KestrinTest, NumberFormatSampleFollowsTheSelection) {
  struct Case {
    int select;
    bool double_click;
    bool ok;
    short format;
  };
  for (Case c : {Case{3, false, true, 4}, Case{9, true, true, 10}, Case{2, false, false, 7}}) {
    short format = 7;
    std::string sample;
    t::User user;
    user.OnDialog([&](win::HWND dlg) {
      EXPECT_TRUE(t::SelectItem(dlg, 8000, c.select));
      sample = t::Text(dlg, 8001);
      if (c.double_click) {
        EXPECT_TRUE(t::DoubleClickItem(dlg, 8000, c.select));
      } else {
        t::PressKey(dlg, c.ok ? t::Key::Enter : t::Key::Escape);
      }
    });
    EXPECT_EQ(DLOG_NumberFormat(&format), c.ok ? 1 : 0);
    EXPECT_EQ(sample, win::LocaleNumberText(vantrel::FormatNumber(23432.789, c.select + 1)));
    EXPECT_EQ(format, c.format);
    EXPECT_EQ(user.left_open(), 0);
  }
  // A null format pointer returns 0.
  EXPECT_EQ(DLOG_NumberFormat(nullptr), 0);
}

// --- Axis split ----------------------------------------------------------------

constexpr int kChart = 7;

// Registers 60 names, S0 to S59, for chart 7 before each test and clears them afterwards.
class AxisSplit : public KestrinTest {
 protected:
  void SetUp() override {
    KestrinTest::SetUp();
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) names.push_back("S" + std::to_string(i));
    vantrel::RegisterSeriesNames(kChart, names);
  }
  void TearDown() override {
    vantrel::ClearSeriesNames();
    KestrinTest::TearDown();
  }

  static std::vector<std::string> Items(win::HWND dlg, int id) {
    std::vector<std::string> items;
    for (int i = 0; i < t::Count(dlg, id); ++i) items.push_back(t::ItemText(dlg, id, i));
    return items;
  }
  // Which of the three buttons are visible: 8000 moves from the first list (8002) to the second
  // (8003), 8001 moves back, and 8004 swaps.
  static std::vector<int> Buttons(win::HWND dlg) {
    std::vector<int> shown;
    for (int id : {8000, 8001, 8004})
      if (t::IsVisible(dlg, id)) shown.push_back(id);
    return shown;
  }
};

// Any nonzero axis byte (1, 7 or -1) puts a series in the second list, and OK writes each byte
// back as 0 or 1. With exactly one series in each list only the swap button 8004 shows. Otherwise
// 8000 shows when the first list has series and 8001 when it does not.
TEST_F(AxisSplit, StartPutsEachSeriesInItsList) {
  struct Case {
    std::vector<char> axis;
    std::vector<std::string> first, second;
    std::vector<int> buttons;
  };
  const std::vector<Case> cases{
      {{0, 0, 0}, {"S0", "S1", "S2"}, {}, {8000}},
      {{1, 1, 1}, {}, {"S0", "S1", "S2"}, {8001}},
      {{0, 7, 0}, {"S0", "S2"}, {"S1"}, {8000}},
      {{0, 1}, {"S0"}, {"S1"}, {8004}},
      {{-1, 0}, {"S1"}, {"S0"}, {8004}},
      {{0, 0}, {"S0", "S1"}, {}, {8000}},
      {{}, {}, {}, {8001}},
  };
  for (const Case& c : cases) {
    std::vector<char> axis = c.axis;
    // One extra byte past the count must stay 42.
    axis.push_back(42);  // beyond the count: untouched
    std::vector<std::string> first, second;
    std::vector<int> buttons;
    t::User user;
    user.OnDialog("DLOG_AxisSplit", [&](win::HWND dlg) {
      first = Items(dlg, 8002);
      second = Items(dlg, 8003);
      buttons = Buttons(dlg);
      t::PressKey(dlg, t::Key::Enter);
    });
    ASSERT_EQ(DLOG_AxisSplit(kChart, static_cast<int>(c.axis.size()), axis.data()), 1);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(buttons, c.buttons);
    for (std::size_t i = 0; i < c.axis.size(); ++i) EXPECT_EQ(axis[i], c.axis[i] != 0 ? 1 : 0);
    EXPECT_EQ(axis.back(), 42);
  }
}

// Moving every series of a list is refused with message 3022, caption 3018, and the selection
// stays (3 items). A partial move clears the selection. In the fourth case, indices 1 and 2 of the
// second list (S0 S1 S3) are S1 and S3.
TEST_F(AxisSplit, MovingEverySeriesOffAnAxisIsRefused) {
  struct Case {
    std::vector<char> axis;
    int button;
    std::vector<int> select;  // in the move button's source list
    std::vector<char> out;
    std::size_t boxes;
  };
  const std::vector<Case> cases{
      {{0, 0, 0}, 8000, {0, 1, 2}, {0, 0, 0}, 1},
      {{0, 0, 0}, 8000, {}, {0, 0, 0}, 0},
      {{0, 0, 0}, 8000, {0, 2}, {1, 0, 1}, 0},
      {{1, 1, 0, 1}, 8001, {1, 2}, {1, 0, 0, 0}, 0},  // second list S0 S1 S3
      {{1, 1, 1}, 8001, {0, 1, 2}, {1, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    std::vector<char> axis = c.axis;
    t::User user;
    user.OnDialog([&](win::HWND dlg) {
      int source = c.button == 8000 ? 8002 : 8003;
      for (int i : c.select) EXPECT_TRUE(t::ToggleItem(dlg, source, i));
      EXPECT_TRUE(t::Click(dlg, c.button));
      EXPECT_EQ(win::ListBox_GetSelCount(win::GetDlgItem(dlg, source)), c.boxes != 0 ? 3 : 0);
      t::PressKey(dlg, t::Key::Enter);
    });
    ASSERT_EQ(DLOG_AxisSplit(kChart, static_cast<int>(axis.size()), axis.data()), 1);
    EXPECT_EQ(axis, c.out);
    ASSERT_EQ(user.message_boxes().size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(user.message_boxes()[0].text, kestrin::LoadDlgString(3022));
      EXPECT_EQ(user.message_boxes()[0].caption, std::string(kestrin::LoadDlgString(3018)));
      EXPECT_EQ(user.message_boxes()[0].style, win::MB_ICONEXCLAMATION);
    }
  }
}

// S2 and S4 are moved to the end of the second list in reverse order, after S1. OK then sets their
// bytes, 2 and 4, to 1.
TEST_F(AxisSplit, MovedSeriesJoinTheEndOfTheOtherListLastFirst) {
  std::vector<char> axis{0, 1, 0, 0, 0};
  std::vector<std::string> first, second;
  t::User user;
  user.OnDialog([&](win::HWND dlg) {
    for (int i : {1, 3}) t::ToggleItem(dlg, 8002, i);  // S2 and S4
    t::Click(dlg, 8000);
    first = Items(dlg, 8002);
    second = Items(dlg, 8003);
    t::PressKey(dlg, t::Key::Enter);
  });
  ASSERT_EQ(DLOG_AxisSplit(kChart, 5, axis.data()), 1);
  EXPECT_EQ(first, (std::vector<std::string>{"S0", "S3"}));
  EXPECT_EQ(second, (std::vector<std::string>{"S1", "S4", "S2"}));
  EXPECT_EQ(axis, (std::vector<char>{0, 1, 1, 0, 1}));
}

// Of 40 selected series only the first 32 move, yet the whole selection is cleared; bytes 0 to 31
// become 1.
TEST_F(AxisSplit, AtMostThirtyTwoSeriesMoveAtOnce) {
  std::vector<char> axis(45, 0);
  std::size_t second_count = 0;
  t::User user;
  user.OnDialog([&](win::HWND dlg) {
    for (int i = 0; i < 40; ++i) t::ToggleItem(dlg, 8002, i);
    t::Click(dlg, 8000);
    second_count = Items(dlg, 8003).size();
    EXPECT_EQ(win::ListBox_GetSelCount(win::GetDlgItem(dlg, 8002)), 0);
    t::PressKey(dlg, t::Key::Enter);
  });
  ASSERT_EQ(DLOG_AxisSplit(kChart, 45, axis.data()), 1);
  EXPECT_EQ(second_count, 32u);
  for (std::size_t i = 0; i < axis.size(); ++i) EXPECT_EQ(axis[i], i < 32 ? 1 : 0) << i;
}

// Selecting in the second list clears the first list's selection and switches the shown button to
// 8001. 8001 then moves S3, index 1 of that list, back to the first axis, and selecting in the
// first list switches back to 8000.
TEST_F(AxisSplit, SelectingInTheOtherListMakesItActive) {
  std::vector<char> axis{0, 0, 1, 1};
  std::vector<std::vector<int>> buttons;
  std::vector<int> first_selected;
  t::User user;
  user.OnDialog([&](win::HWND dlg) {
    buttons.push_back(Buttons(dlg));
    t::ToggleItem(dlg, 8002, 0);
    t::ToggleItem(dlg, 8003, 1);  // the second list becomes active, the first is deselected
    buttons.push_back(Buttons(dlg));
    first_selected.push_back(win::ListBox_GetSelCount(win::GetDlgItem(dlg, 8002)));
    t::Click(dlg, 8001);  // S3 back to the first axis
    t::ToggleItem(dlg, 8002, 0);
    buttons.push_back(Buttons(dlg));
    t::PressKey(dlg, t::Key::Enter);
  });
  ASSERT_EQ(DLOG_AxisSplit(kChart, 4, axis.data()), 1);
  EXPECT_EQ(buttons, (std::vector<std::vector<int>>{{8000}, {8001}, {8000}}));
  EXPECT_EQ(first_selected, std::vector<int>{0});
  EXPECT_EQ(axis, (std::vector<char>{0, 0, 1, 0}));
}

// With one series per axis, each 8004 click swaps them, so two clicks restore the start. Selecting
// in a list leaves 8004 the only button.
TEST_F(AxisSplit, TwoSeriesSwapPlaces) {
  for (int swaps : {1, 2}) {
    std::vector<char> axis{1, 0};
    std::vector<std::string> first, second;
    std::vector<int> buttons;
    t::User user;
    user.OnDialog([&](win::HWND dlg) {
      for (int i = 0; i < swaps; ++i) EXPECT_TRUE(t::Click(dlg, 8004));
      t::ToggleItem(dlg, 8003, 0);  // nothing switches here
      buttons = Buttons(dlg);
      first = Items(dlg, 8002);
      second = Items(dlg, 8003);
      t::PressKey(dlg, t::Key::Enter);
    });
    ASSERT_EQ(DLOG_AxisSplit(kChart, 2, axis.data()), 1);
    bool once = swaps == 1;
    EXPECT_EQ(first, std::vector<std::string>{once ? "S0" : "S1"});
    EXPECT_EQ(second, std::vector<std::string>{once ? "S1" : "S0"});
    EXPECT_EQ(buttons, std::vector<int>{8004});
    EXPECT_EQ(axis, once ? (std::vector<char>{0, 1}) : (std::vector<char>{1, 0}));
  }
}

// Escape discards the move and returns 0. The help button is recorded as the pair (518, 11), and a
// null axis array also returns 0.
TEST_F(AxisSplit, CancelLeavesTheAxesAndCountsAreBounded) {
  std::vector<char> axis{0, 0, 0};
  t::User user;
  user.OnDialog([&](win::HWND dlg) {
    t::ToggleItem(dlg, 8002, 0);
    t::Click(dlg, 8000);
    t::Click(dlg, kestrin::kHelpButton);
    t::PressKey(dlg, t::Key::Escape);
  });
  EXPECT_EQ(DLOG_AxisSplit(kChart, 3, axis.data()), 0);
  EXPECT_EQ(axis, (std::vector<char>{0, 0, 0}));
  EXPECT_EQ(host_.help, (std::vector<std::pair<int, int>>{{518, 11}}));
  EXPECT_EQ(DLOG_AxisSplit(kChart, 3, nullptr), 0);

  struct Case {
    int count;
    std::size_t listed;
  };
  // Every series passed is listed and written back, however many; bytes beyond stay.
  for (Case c : {Case{0x10000 + 3, 3}, Case{300, 300}, Case{-5, 0}}) {
    // Every third byte is 2 (index 0, 3, 6 …), a second-axis value other than 1.
    std::vector<char> many(310);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = i % 3 == 0 ? 2 : 0;
    std::vector<std::string> second;
    std::size_t listed = 0;
    t::User counting;
    counting.OnDialog([&](win::HWND dlg) {
      second = Items(dlg, 8003);
      listed = Items(dlg, 8002).size() + second.size();
      t::PressKey(dlg, t::Key::Enter);
    });
    // Only the low 16 bits of the count are used: 0x10003 lists 3, 300 lists 300, and -5 lists
    // none.
    ASSERT_EQ(DLOG_AxisSplit(kChart, c.count, many.data()), 1);
    EXPECT_EQ(listed, c.listed) << c.count;
    // Indices 0, 3, … below the count are on the second axis: 100 of 300, 1 of 3, 0 of 0, which is
    // (listed + 2) / 3.
    EXPECT_EQ(second.size(), (c.listed + 2) / 3);
    if (c.listed == 300) {
      // Index 297, the last multiple of 3 below 300, has no registered name and is listed as
      // "Series 298".
      EXPECT_EQ(second.back(), "Series 298");  // the last series on the second axis, beyond 256
    }
    // Bytes below the listed count are rewritten as 1 or 0, while bytes past it keep their 2 or 0.
    for (std::size_t i = 0; i < many.size(); ++i)
      EXPECT_EQ(many[i], i < c.listed ? (i % 3 == 0 ? 1 : 0) : (i % 3 == 0 ? 2 : 0)) << i;
  }
}

}  // namespace
