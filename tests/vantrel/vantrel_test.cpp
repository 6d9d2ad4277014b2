// SPDX-License-Identifier: MIT
#include "platform/vantrel/vantrel.h"
#include "tests/support/process_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

namespace {

// Each table index is walked with a name buffer pre-filled with 'x', so memchr finds a zero byte
// only if GetSFTableEntry wrote a terminator within the 64 bytes. Collecting the names in a set
// checks that they are unique: if the set ends up smaller than the table, two entries share a
// name.
TEST(FormatTable, HasTheStandardFormatsWithShortUniqueNames) {
  ASSERT_GE(GetSFTableSize(), 8);
  std::set<std::string> names;
  for (int i = 0; i < GetSFTableSize(); ++i) {
    char name[64];
    std::memset(name, 'x', sizeof name);
    GetSFTableEntry(i, name);
    ASSERT_NE(std::memchr(name, '\0', sizeof name), nullptr);
    EXPECT_GT(std::strlen(name), 0u);
    EXPECT_LE(std::strlen(name), 63u);
    names.insert(name);
  }
  EXPECT_EQ(static_cast<int>(names.size()), GetSFTableSize());
  // The buffer starts non-empty, so the out-of-range calls below, one past the end and -1, must
  // actively write an empty string into it.
  char name[64] = "untouched";
  GetSFTableEntry(GetSFTableSize(), name);
  EXPECT_STREQ(name, "");
  GetSFTableEntry(-1, name);
  EXPECT_STREQ(name, "");
}

// One row of the table: the value, the format index passed to StdFormat, and the exact text
// expected back.
struct FormatCase {
  double value;
  int format;
  const char* text;
};

class StdFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(StdFormats, FormatsTheValue) {
  char text[64];
  StdFormat(GetParam().value, GetParam().format, text);
  EXPECT_STREQ(text, GetParam().text);
}

// The same texts in the Brazilian locale: a formatted number is data.
TEST_P(StdFormats, FormatsTheValueWhateverTheProcessLocale) {
  qvtest::ProcessLocale brazil("pt_BR.UTF-8");
  char text[64];
  StdFormat(GetParam().value, GetParam().format, text);
  EXPECT_STREQ(text, GetParam().text);
}

// Formats 0, 99 and -1 all give the general form ("45", "12.5"). Format 5 adds separators only
// from 1,000 on, so 999 and 100 stay plain. When the fixed text would pass 64 bytes, scientific
// with six decimals is used instead, and the percentage formats still scale first: 1e70 under
// format 8 gives E+72.
INSTANTIATE_TEST_SUITE_P(
    Formats, StdFormats,
    ::testing::Values(FormatCase{23432.789, 1, "23432.789"}, FormatCase{23432.789, 2, "23433"},
                      FormatCase{23432.789, 3, "23432.8"}, FormatCase{23432.789, 4, "23432.79"},
                      FormatCase{23432.789, 5, "23,433"}, FormatCase{1234567.891, 6, "1,234,567.89"},
                      FormatCase{-1234.5, 6, "-1,234.50"}, FormatCase{23432.789, 7, "$23,432.79"},
                      FormatCase{-5, 7, "($5.00)"}, FormatCase{0.256, 8, "26%"}, FormatCase{0.25678, 9, "25.68%"},
                      FormatCase{23432.789, 10, "2.34E+04"}, FormatCase{999, 5, "999"}, FormatCase{100, 5, "100"},
                      FormatCase{-100000, 5, "-100,000"}, FormatCase{45, 0, "45"}, FormatCase{12.5, 0, "12.5"},
                      FormatCase{45, 99, "45"}, FormatCase{45, -1, "45"}, FormatCase{std::nan(""), 2, "NaN"},
                      // the general form reads back as the same number
                      FormatCase{1.05, 1, "1.05"}, FormatCase{8.8, 1, "8.8"}, FormatCase{18.5, 0, "18.5"},
                      FormatCase{0.1 + 0.2, 1, "0.30000000000000004"}, FormatCase{1.0 / 3, 1, "0.3333333333333333"},
                      FormatCase{0.1 + 0.2, 0, "0.30000000000000004"},
                      FormatCase{-std::numeric_limits<double>::infinity(), 4, "-Infinity"},
                      // too long for 64 bytes: scientific, a percentage still scaled
                      FormatCase{1e70, 4, "1.000000E+70"}, FormatCase{1e70, 8, "1.000000E+72%"},
                      FormatCase{-1.5e308, 9, "-1.500000E+310%"}));

// The buffer is only 24 bytes. Under format 0 the text must stay at 22 characters or fewer, so
// that a '%' (23) and the terminator (24) still fit.
TEST(StdFormat, ShortFormatLeavesRoomForAPercentSign) {
  for (double v : {-1.2345678901234567e-300, -std::numeric_limits<double>::max(), 123456789012345678.0, -0.1 / 3}) {
    char text[24];
    std::memset(text, 'x', sizeof text);
    StdFormat(v, 0, text);
    ASSERT_NE(std::memchr(text, '\0', sizeof text), nullptr);
    EXPECT_LE(std::strlen(text), 22u) << text;
  }
}

// Formats 1 through GetSFTableSize() inclusive are each given the most negative finite double, and
// each must still fit 63 characters plus the terminator.
TEST(StdFormat, HugeValuesStayWithinSixtyFourBytes) {
  for (int format = 1; format <= GetSFTableSize(); ++format) {
    char text[64];
    StdFormat(-std::numeric_limits<double>::max(), format, text);
    EXPECT_LE(std::strlen(text), 63u) << format;
  }
}

// Names are cleared first so that other tests' registrations cannot leak in. The 300-character
// name comes back cut to 255 so that it fits the 256-byte buffer. An unregistered series, or a
// chart with no names, gives "Series " and the index plus one: index 3 gives "Series 4" and -1
// gives "Series 0".
TEST(SeriesHeaders, RegisteredNamesElseNumbered) {
  vantrel::ClearSeriesNames();
  vantrel::RegisterSeriesNames(7, {"Salaries", "Benefits", std::string(300, 'n')});
  struct Case {
    int chart, series;
    std::string name;
  };
  for (const Case& c : {Case{7, 0, "Salaries"}, Case{7, 1, "Benefits"}, Case{7, 2, std::string(255, 'n')},
                        Case{7, 3, "Series 4"}, Case{8, 0, "Series 1"}, Case{7, -1, "Series 0"}}) {
    char text[256];
    GetSeriesHeaderString(c.chart, c.series, text);
    EXPECT_EQ(text, c.name) << c.chart << "/" << c.series;
  }
  // After clearing, chart 7 falls back to the numbered form, so registered names do not outlive
  // ClearSeriesNames.
  vantrel::ClearSeriesNames();
  char text[256];
  GetSeriesHeaderString(7, 0, text);
  EXPECT_STREQ(text, "Series 1");
}

}  // namespace
