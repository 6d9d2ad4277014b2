// SPDX-License-Identifier: MIT
// The 16-bit count fields: a typed count is read whole or refused, in the
// C locale and the users' own.

#include "kestrin/kestrin.h"
#include "platform/win/dialog.h"
#include "platform/win/msgbox.h"
#include "tests/kestrin/kestrin_fixture.h"
#include "tests/kestrin/locale_user.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace t = win::testing;
using qvtest::KestrinTest;
using qvtest::LocaleUser;

// A count as the 3D and curve dialogs keep it: 16 bits, either signedness.
short Kept(long typed) { return static_cast<short>(static_cast<unsigned short>(std::clamp(typed, -32768L, 65535L))); }
// A 2D line count: shown one more than stored, stored from 1 to 32767.
short Stored2D(long typed) {
  const long shown = std::clamp(typed, 0L, 65536L);
  return static_cast<short>(shown < 2 ? 1 : std::min(shown - 1, 32767L));
}

// One count field: its dialog opened with values that leave the field
// enabled and shown, the field's value afterwards, and how a typed number
// comes back.
struct CountField {
  const char* name;  // its label's text as the refusal names it
  const char* caption;
  int field;
  std::function<int(short& value)> open;  // the dialog's result; value: the field's
  short (*returned)(long typed);
  long least = -100000, most = 100000;  // beyond: refused by the dialog's own range check
};

int Open2D(short& value, std::size_t at) {
  std::array<short, 7> record{0, 1, 0, 2, 3, 5, 5};
  const int result = DLOG_2DGridLines(record.data());
  value = record[at];
  return result;
}

int OpenScatter(short& value, std::size_t at) {
  std::array<short, 3> boxes{1, 1, 1}, counts{2, 3, 4};
  short mode = 1;
  const int result = DLOG_3DSCGridLines(boxes.data(), &mode, &counts[0], &counts[1], &counts[2]);
  value = counts[at];
  return result;
}

// Moving average and polynomial fit on (flags 4 and 9): every count shows.
int OpenCurve(short& value, int which) {
  std::array<short, 20> flags{};
  flags[4] = flags[9] = 1;
  short kept = 0, extra = 0;
  std::array<short, 3> values{3, 4, 5};
  const int result = DLOG_CurveFit(flags.data(), &kept, &values[0], &values[1], &values[2], 0, 0, 10, 0, &extra);
  value = values[static_cast<std::size_t>(which)];
  return result;
}

const std::vector<CountField> kFields{
    {"Lines", "Grid Lines", 8010, [](short& v) { return Open2D(v, 5); }, Stored2D},
    {"Lines between", "Grid Lines", 8028, [](short& v) { return Open2D(v, 6); }, Stored2D},
    {"Lines", "3D Grid Lines", 8103,
     [](short& v) {
       std::array<short, 6> boxes{};
       short mode = 1;
       v = 4;
       return DLOG_3DGridLines(boxes.data(), &mode, &v);
     },
     Kept},
    {"X axis", "3D Scatter Grid Lines", 8113, [](short& v) { return OpenScatter(v, 0); }, Kept},
    {"Y axis", "3D Scatter Grid Lines", 8114, [](short& v) { return OpenScatter(v, 1); }, Kept},
    {"Z axis", "3D Scatter Grid Lines", 8115, [](short& v) { return OpenScatter(v, 2); }, Kept},
    {"Order", "Curve Fitting", 8018, [](short& v) { return OpenCurve(v, 0); }, Kept, 1, 9},
    {"Points of the curve", "Curve Fitting", 8019, [](short& v) { return OpenCurve(v, 1); }, Kept},
    {"Period", "Curve Fitting", 8023, [](short& v) { return OpenCurve(v, 2); }, Kept, 1, 9},
};

// What a user types into a count field: the whole number it holds, or
// nullopt when it holds none (refused in every locale).
struct Typed {
  const char* text;
  std::optional<long> value;
};

const std::vector<Typed> kTyped{
    {"1,5", std::nullopt},
    {"12abc", std::nullopt},
    {"1.5", std::nullopt},
    {"", std::nullopt},
    {"  ", std::nullopt},
    {"-", std::nullopt},
    {"1.234", std::nullopt},
    {"1 2", std::nullopt},
    {"0x10", std::nullopt},
    {"--3", std::nullopt},
    {"-3", -3},
    {"70000", 70000},
    {" 7 ", 7},
    {"+8", 8},
    {"\t2", 2},
    {"65535", 65535},
    {"-32768", -32768},
    {"-40000", -40000},
    {"99999999999999999999", 99999999999L},
};

class CountFieldsIn : public KestrinTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CountFieldsIn, ReadATypedCountWholeOrRefuseIt) {
  LocaleUser user_locale(GetParam());
  for (const CountField& f : kFields) {
    for (const Typed& c : kTyped) {
      if (c.value && (*c.value < f.least || *c.value > f.most)) continue;
      const std::string where = std::string(f.caption) + " / " + f.name + " / \"" + c.text + "\"";
      bool focus_on_field = false;
      t::User user;
      user.OnDialog([&](win::HWND dlg) {
        EXPECT_TRUE(t::Type(dlg, f.field, c.text)) << where;
        t::PressKey(dlg, t::Key::Enter);
        if (user.message_boxes().empty()) return;
        // Refused: the dialog is still open, on the field, and takes a count.
        focus_on_field = t::HasFocus(dlg, f.field);
        EXPECT_TRUE(t::Type(dlg, f.field, "3")) << where;
        t::PressKey(dlg, t::Key::Enter);
      });
      short value = 0;
      ASSERT_EQ(f.open(value), 1) << where;
      if (c.value) {
        EXPECT_EQ(value, f.returned(*c.value)) << where;
        EXPECT_TRUE(user.message_boxes().empty()) << where << ": " << user.message_boxes().front().text;
        continue;
      }
      EXPECT_EQ(value, f.returned(3)) << where;
      EXPECT_TRUE(focus_on_field) << where;
      ASSERT_EQ(user.message_boxes().size(), 1u) << where;
      const win::MessageBoxRequest& box = user.message_boxes()[0];
      EXPECT_EQ(box.text, std::string(f.name) + ": \"" + c.text + "\" is not a whole number.") << where;
      EXPECT_EQ(box.caption, f.caption) << where;
      EXPECT_EQ(box.style, win::MB_ICONERROR) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, CountFieldsIn, ::testing::Values("C", "pt_BR.UTF-8"), [](const auto& info) {
  return std::string(info.param) == "C" ? std::string("C") : std::string("Brazil");
});

}  // namespace
