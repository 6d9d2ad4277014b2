// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "platform/automation/clock.h"
#include "platform/automation/convert.h"
#include "platform/automation/date.h"
#include "platform/automation/error.h"
#include "tests/automation/expect_error.h"

namespace automation {
namespace {

// DateCase pairs a serial date with the calendar parts it must split into. PrintTo lets gtest name
// a failing case as "value = y-m-d h:m:s" instead of dumping raw bytes.
struct DateCase {
  double value;
  DateParts parts;
  friend void PrintTo(const DateCase& c, std::ostream* os) {
    const DateParts& p = c.parts;
    *os << c.value << " = " << p.year << '-' << p.month << '-' << p.day << ' ' << p.hour << ':' << p.minute << ':'
        << p.second;
  }
};

class DateRoundTrip : public ::testing::TestWithParam<DateCase> {};

// Each case is checked both ways. SplitDate must give exactly the parts. MakeDate must rebuild the
// value to within 1e-9 days, which is about 86 microseconds.
TEST_P(DateRoundTrip, SplitAndMakeAgree) {
  const DateCase& c = GetParam();
  EXPECT_EQ(SplitDate(Date{c.value}), c.parts);
  EXPECT_NEAR(MakeDate(c.parts).value, c.value, 1e-9);
}

// Day 0 is 1899-12-30, so day 1 is 12-31 and day 2 is 1900-01-01. Day 61 is then 31 + 28 = 59 days
// after January 1, which is March 1. For negative values the integer part picks the day and the
// absolute fraction is the time: -1.25 is day -1 (1899-12-29) at 0.25 × 24 = 06:00. 2958465 and
// -657434 are the last and first days of the range.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DateRoundTrip,
    ::testing::Values(DateCase{0.0, {1899, 12, 30, 0, 0, 0}},      //
                      DateCase{-1.25, {1899, 12, 29, 6, 0, 0}},    // before day 0: time is |fraction|
                      DateCase{-1.0, {1899, 12, 29, 0, 0, 0}},     //
                      DateCase{-36522.5, {1800, 1, 1, 12, 0, 0}},  //
                      DateCase{1.0, {1899, 12, 31, 0, 0, 0}},      //
                      DateCase{61.0, {1900, 3, 1, 0, 0, 0}},       // 1900 was no leap year
                      DateCase{60.0, {1900, 2, 28, 0, 0, 0}},      //
                      DateCase{45351.0, {2024, 2, 29, 0, 0, 0}},   // leap day
                      DateCase{45351.0 + (13 * 3600 + 45 * 60 + 17) / 86400.0, {2024, 2, 29, 13, 45, 17}},
                      DateCase{2958465.0, {9999, 12, 31, 0, 0, 0}},  //
                      DateCase{2958465.0 + 86399 / 86400.0, {9999, 12, 31, 23, 59, 59}},
                      DateCase{-657434.0, {100, 1, 1, 0, 0, 0}},   //
                      DateCase{-657434.5, {100, 1, 1, 12, 0, 0}},  // the first day's time, away from zero
                      DateCase{0.5, {1899, 12, 30, 12, 0, 0}}));

// Time rounds to the nearest second. 59.6 s becomes 60 s, giving 00:01:00. 86399.7 s becomes 86400
// s, which carries into the next day, 2024-03-01.
TEST(Dates, SplitRoundsToTheNearestSecond) {
  EXPECT_EQ(SplitDate(Date{45351.0 + 59.6 / 86400.0}), (DateParts{2024, 2, 29, 0, 1, 0}));
  EXPECT_EQ(SplitDate(Date{45351.0 + 86399.7 / 86400.0}), (DateParts{2024, 3, 1, 0, 0, 0}));
  // Before day 0 the time counts forward too: 23:59:59.7 of 1899-12-29 is the next midnight.
  EXPECT_EQ(SplitDate(Date{-1.0 - 86399.7 / 86400.0}), (DateParts{1899, 12, 30, 0, 0, 0}));
  // Day -2 is 1899-12-28, and its 59.6 s rounds up to 00:01:00 just as on a positive day.
  EXPECT_EQ(SplitDate(Date{-2.0 - 59.6 / 86400.0}), (DateParts{1899, 12, 28, 0, 1, 0}));
}

// MakeDate rejects parts rather than carrying them: Feb 29 of non-leap 2023, month 13, April 31,
// day 0, hour 24, minute 60, and the years 10000 and 99, which lie outside 100..9999.
TEST(Dates, InvalidPartsRaiseTypeMismatch) {
  for (const DateParts& p :
       {DateParts{2023, 2, 29}, DateParts{2024, 13, 1}, DateParts{2024, 4, 31}, DateParts{2024, 1, 0},
        DateParts{2024, 1, 1, 24, 0, 0}, DateParts{2024, 1, 1, 0, 60, 0}, DateParts{10000, 1, 1}, DateParts{99, 1, 1}})
    EXPECT_AUTOMATION_ERROR(MakeDate(p), err::kTypeMismatch);
}

// One day past either end (2958466, -657435) overflows. Huge and NaN numbers overflow in
// conversion. A month of INT_MIN or INT_MAX overflows instead of wrapping. 9999-12-32 carries to a
// day past the range.
TEST(Dates, OutOfRangeValuesOverflow) {
  EXPECT_AUTOMATION_ERROR(SplitDate(Date{2958466.0}), err::kOverflow);
  EXPECT_AUTOMATION_ERROR(SplitDate(Date{-657435.0}), err::kOverflow);
  EXPECT_AUTOMATION_ERROR(ToDate(1e10), err::kOverflow);
  EXPECT_AUTOMATION_ERROR(CDate(1e10), err::kOverflow);
  EXPECT_AUTOMATION_ERROR(CDate(std::nan("")), err::kOverflow);
  for (int month : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
    EXPECT_AUTOMATION_ERROR(DateSerial(2024, month, 1), err::kOverflow);
  EXPECT_AUTOMATION_ERROR(DateSerial(9999, 12, 32), err::kOverflow);
}

// DateSerial carries out-of-range parts. Month 13 becomes the next January. Day 0 is the previous
// month's last day, Feb 29 in leap 2024. Month 0 is the previous December. Two-digit years 24 and
// 99 map to 2024 and 1999.
TEST(Dates, SerialsCarryOver) {
  EXPECT_EQ(DateSerial(2024, 13, 1), DateSerial(2025, 1, 1));
  EXPECT_EQ(DateSerial(2024, 3, 0), DateSerial(2024, 2, 29));
  EXPECT_EQ(DateSerial(2024, 0, 1), DateSerial(2023, 12, 1));
  EXPECT_EQ(DateSerial(24, 1, 1), DateSerial(2024, 1, 1));
  EXPECT_EQ(DateSerial(99, 1, 1), DateSerial(1999, 1, 1));
  // TimeSerial(6, 0, 0) is 6/24 = 0.25 of a day. Hours past 24 are kept as more than a day
  // (25/24), not folded back.
  EXPECT_DOUBLE_EQ(TimeSerial(6, 0, 0).value, 0.25);
  EXPECT_DOUBLE_EQ(TimeSerial(25, 0, 0).value, 25.0 / 24);
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
}

// Text dates accept y/m/d with '/' or '-', d/m/y only with '/', surrounding spaces, and an
// optional time. A time alone lands on day 0, 1899-12-30.
TEST(Dates, CDateOfText) {
  struct Case {
    const char* text;
    DateParts parts;
  };
  const Case cases[] = {
      {"2024/03/05", {2024, 3, 5}},
      {"2024-3-5", {2024, 3, 5}},
      {"05/03/2024", {2024, 3, 5}},
      {" 5/3/2024 ", {2024, 3, 5}},
      {"2024-02-29 13:45", {2024, 2, 29, 13, 45, 0}},
      {"29/02/2024 13:45:17", {2024, 2, 29, 13, 45, 17}},
      {"07:30", {1899, 12, 30, 7, 30, 0}},
      {"07:30:15", {1899, 12, 30, 7, 30, 15}},
      {"0100-01-01 23:59:59", {100, 1, 1, 23, 59, 59}},
      {"31/12/9999 23:59:59", {9999, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitDate(CDate(c.text)), c.parts) << c.text;
  // Rejected inputs include "05-03-2024" (d-m-y with dashes), mixed separators, trailing junk,
  // bare number text and hour 24.
  for (const char* bad : {"", "abc", "2024/13/01", "31/02/2024", "2024/03", "05-03-2024", "2024/03/05 25:00",
                          "2024/03/05x", "45000", "24:00", "2024/03-05"})
    EXPECT_AUTOMATION_ERROR(CDate(bad), err::kTypeMismatch);
  // Null is its own error, distinct from text that fails to parse.
  EXPECT_AUTOMATION_ERROR(CDate(Null), err::kInvalidUseOfNull);
}

TEST(Dates, CDateOfNumbersAndDates) {
  EXPECT_EQ(CDate(45351), Date{45351});
  EXPECT_EQ(CDate(-1.25), Date{-1.25});
  EXPECT_EQ(CDate(Date{3.5}), Date{3.5});
  // True converts as the number -1, one day before day 0.
  EXPECT_EQ(CDate(true), Date{-1});
}

// ScopedClock pins Now for its scope. Nested scopes restore the outer pin on exit. Today is the
// pinned value with its time dropped.
TEST(Clock, ScopedClockPinsNowAndToday) {
  const Date pinned = MakeDate({2024, 2, 29, 13, 45, 17});
  {
    ScopedClock clock(pinned);
    EXPECT_EQ(Now(), pinned);
    EXPECT_EQ(Today(), DateSerial(2024, 2, 29));
    {
      ScopedClock inner(Date{1});
      EXPECT_EQ(Now(), Date{1});
    }
    EXPECT_EQ(Now(), pinned);
  }
  // Once every scope has closed, the real clock is back. Its Today has no time part and a current
  // year.
  EXPECT_NE(Now(), pinned);
  const DateParts today = SplitDate(Today());
  EXPECT_EQ(today.hour + today.minute + today.second, 0);
  EXPECT_GE(today.year, 2024);
}

}  // namespace
}  // namespace automation
