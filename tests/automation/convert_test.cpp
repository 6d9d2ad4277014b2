// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>

#include "platform/automation/convert.h"
#include "platform/automation/error.h"
#include "platform/automation/regional.h"
#include "tests/automation/expect_error.h"

namespace automation {
namespace {

// One whole-number case: the input, plus either the expected value or the error it must raise.
struct WholeCase {
  Variant in;
  long long expected;  // ignored when error != 0
  int error = 0;
};

// Takes the conversion as a plain function pointer, so each test wraps its function in a lambda
// that widens the result to long long; the case index goes into the trace.
void check_whole(const char* name, long long (*convert)(const Variant&), std::span<const WholeCase> cases) {
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << name << " case " << (&c - cases.data()));
    if (c.error) EXPECT_AUTOMATION_ERROR(convert(c.in), c.error);
    else EXPECT_EQ(convert(c.in), c.expected);
  }
}

TEST(WholeConversion, CIntRoundsHalfToEvenAndOverflowsAtLimits) {
  // CInt rounds half to even before it checks the range: 32767.5 rounds to 32768 and overflows,
  // while -32768.5 rounds to the even -32768 and fits. True is -1 and Empty is 0. Text reads ','
  // as the decimal point under the settings in force, so " 2,5 " is 2.5, which rounds to 2.
  const WholeCase cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-2.5, -2},
      {-3.5, -4},
      {2.4999, 2},
      {2.5001, 3},
      {32767.0, 32767},
      {32767.4, 32767},
      {32767.5, 0, err::kOverflow},
      {-32768.5, -32768},
      {-32768.6, 0, err::kOverflow},
      {-32769, 0, err::kOverflow},
      {32768, 0, err::kOverflow},
      {std::int64_t{40000}, 0, err::kOverflow},
      {true, -1},
      {false, 0},
      {Variant(), 0},
      {"12", 12},
      {" 2,5 ", 2},
      {"3,5", 4},
      {"1.5", 2},
      {Decimal{"32767.5"}, 0, err::kOverflow},
      {Decimal{"-4.5"}, -4},
      {Decimal{"2.50000000000000000001"}, 3},
      {Date{2.75}, 3},
      {Null, 0, err::kInvalidUseOfNull},
      {"", 0, err::kTypeMismatch},
      {"abc", 0, err::kTypeMismatch},
      {"12abc", 0, err::kTypeMismatch},
      {std::numeric_limits<double>::infinity(), 0, err::kOverflow},
      {std::nan(""), 0, err::kOverflow},
  };
  // A Decimal rounds on its own digits: 2.50000000000000000001 is just past the half and becomes
  // 3, a difference a double could not hold.
  check_whole(
      "CInt", [](const Variant& v) -> long long { return CInt(v); }, cases);
}

TEST(WholeConversion, CLngLimits) {
  // The same half-to-even rule at the 32-bit limits: 2147483647.5 rounds up to 2147483648 and
  // overflows.
  const WholeCase cases[] = {
      {2147483647.0, 2147483647},
      {2147483647.5, 0, err::kOverflow},
      {-2147483648.5, -2147483648LL},
      {-2147483648.6, 0, err::kOverflow},
      {std::int64_t{2147483648LL}, 0, err::kOverflow},
      {std::int64_t{-2147483648LL}, -2147483648LL},
      {"-2147483648", -2147483648LL},
      {Decimal{"2147483647.49"}, 2147483647},
      {1e300, 0, err::kOverflow},
      {Null, 0, err::kInvalidUseOfNull},
  };
  check_whole(
      "CLng", [](const Variant& v) -> long long { return CLng(v); }, cases);
}

TEST(WholeConversion, CByteLimits) {
  // CByte accepts 0 to 255 only. -0.5 rounds to the even 0 and fits, -0.6 rounds to -1 and
  // overflows, and True, being -1, overflows too.
  const WholeCase cases[] = {
      {255.0, 255},
      {255.5, 0, err::kOverflow},
      {254.5, 254},
      {-0.5, 0},
      {-0.6, 0, err::kOverflow},
      {256, 0, err::kOverflow},
      {-1, 0, err::kOverflow},
      {true, 0, err::kOverflow},
      {std::int16_t{200}, 200},
  };
  check_whole(
      "CByte", [](const Variant& v) -> long long { return CByte(v); }, cases);
}

TEST(WholeConversion, CLngLngLimits) {
  // A Decimal converts exactly up to the 64-bit maximum. The double 9223372036854775808.0 is 2^63,
  // one past that maximum, and overflows, while -2^63 fits.
  const WholeCase cases[] = {
      {std::int64_t{std::numeric_limits<std::int64_t>::max()}, std::numeric_limits<std::int64_t>::max()},
      {Decimal{"9223372036854775807"}, std::numeric_limits<std::int64_t>::max()},
      {Decimal{"9223372036854775808"}, 0, err::kOverflow},
      {Decimal{"-9223372036854775808"}, std::numeric_limits<std::int64_t>::min()},
      {9223372036854775808.0, 0, err::kOverflow},
      {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
  };
  check_whole(
      "CLngLng", [](const Variant& v) -> long long { return CLngLng(v); }, cases);
}

TEST(RealConversion, CDblOfEachKind) {
  struct Case {
    Variant in;
    double expected;
  };
  // Under the settings in force "1.234,5" is 1234.5 and "1.234.567" is 1234567, yet "1.5" is still
  // 1.5; &HFFFF reads as -1, a signed 16-bit value.
  const Case cases[] = {
      {std::int16_t{-3}, -3},
      {true, -1},
      {Date{45000.25}, 45000.25},
      {Decimal{"-123.45"}, -123.45},
      {"1,5", 1.5},
      {"1.5", 1.5},
      {"  -1,5  ", -1.5},
      {"1.234,5", 1234.5},
      {"1.234.567", 1234567},
      {"1,5E3", 1500},
      {"&H1F", 31},
      {"&HFFFF", -1},
      {",5", 0.5},
      {"+7", 7},
      {Variant(), 0},
      {1.0f / 3.0f, double{1.0f / 3.0f}},
  };
  // The message shows the input through CStr.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(CDbl(c.in), c.expected) << CStr(c.in);
}

TEST(RealConversion, TextThatIsNoNumberRaisesTypeMismatch) {
  // Text with no number, a stray separator or trailing characters raises type mismatch rather than
  // giving 0 as Val does.
  for (const char* text : {"", " ", "abc", "1,2,3", "1..5", "--1", "1e", "12 34", ".", "&H", "1,5x"})
    EXPECT_AUTOMATION_ERROR(CDbl(text), err::kTypeMismatch);
  EXPECT_AUTOMATION_ERROR(CDbl(Null), err::kInvalidUseOfNull);
  // Null raises its own error, and an object raises type mismatch.
  EXPECT_AUTOMATION_ERROR(CDbl(Variant(std::make_shared<Object>())), err::kTypeMismatch);
}

TEST(RealConversion, PointDecimalSettingReadsCommaAsGrouping) {
  RegionalSettings us;
  us.decimal_separator = ".";
  us.thousands_separator = ",";
  // Pins the separators for this scope only; with '.' as the decimal point, ',' reads as grouping.
  ScopedRegionalSettings pin(us);
  EXPECT_DOUBLE_EQ(CDbl("1,234.5"), 1234.5);
  EXPECT_DOUBLE_EQ(CDbl("1.5"), 1.5);
}

TEST(RealConversion, CSngOverflow) {
  EXPECT_FLOAT_EQ(CSng(1.5), 1.5f);
  EXPECT_FLOAT_EQ(CSng("2,25"), 2.25f);
  // The largest float is accepted, but beyond it CSng overflows in both directions, and CDbl
  // overflows past the range of a double.
  EXPECT_EQ(CSng(3.4028235e38), std::numeric_limits<float>::max());
  EXPECT_AUTOMATION_ERROR(CSng(1e39), err::kOverflow);
  EXPECT_AUTOMATION_ERROR(CSng(-3.5e38), err::kOverflow);
  EXPECT_AUTOMATION_ERROR(CDbl("1E400"), err::kOverflow);
}

TEST(OtherConversion, CBool) {
  // Any nonzero number is true. Text may be "true" or "false" in any case with blanks around it,
  // or numeric text, but any other word raises.
  EXPECT_TRUE(CBool(-1));
  EXPECT_TRUE(CBool(0.1));
  EXPECT_FALSE(CBool(0));
  EXPECT_TRUE(CBool(" true "));
  EXPECT_FALSE(CBool("False"));
  EXPECT_TRUE(CBool("2"));
  EXPECT_FALSE(CBool(Decimal{"0.00"}));
  EXPECT_AUTOMATION_ERROR(CBool("yes"), err::kTypeMismatch);
  EXPECT_AUTOMATION_ERROR(CBool(Null), err::kInvalidUseOfNull);
}

TEST(OtherConversion, CDec) {
  struct Case {
    Variant in;
    const char* expected;
  };
  const Case cases[] = {
      {42, "42"},
      {-0.5, "-0.5"},
      {0.1, "0.1"},
      {"1.234,56", "1234.56"},
      {"1E-3", "0.001"},
      {1e20, "100000000000000000000"},
      {Decimal{"1.50"}, "1.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(CDec(c.in).text, c.expected);
  EXPECT_AUTOMATION_ERROR(CDec(1e30), err::kOverflow);
}

TEST(Val, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"34,9", 34}, {"  12 34", 1234}, {"1.5", 1.5},  {"-3.25abc", -3.25}, {"abc", 0}, {"", 0},       {"  ", 0},
      {".5", 0.5},  {"1.2.3", 1.2},    {"1e3", 1000}, {"2D2", 200},        {"1e", 1},  {"&HFF", 255}, {"&HFFFF", -1},
      {"&O17", 15}, {"- 4", -4},       {"\t7\n", 7},  {"1E+2x", 100},      {"+", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Rounding, IntAndFix) {
  // Int rounds toward minus infinity, while Fix drops the fraction, rounding toward zero.
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Int(-2.1), -3);
  EXPECT_EQ(Int(-2.0), -2);
  EXPECT_EQ(Fix(-2.7), -2);
}

TEST(Rounding, RoundHalfToEvenOnTheWrittenDecimal) {
  struct Case {
    double x;
    int decimals;
    double expected;
  };
  // Rounds half to even on the decimal digits as written, not on the binary value: 2.675 gives
  // 2.68, 2.665 gives 2.66, 1.005 gives 1.00 and 0.015 gives 0.02, each half going to the even
  // digit.
  const Case cases[] = {
      {2.5, 0, 2},         {3.5, 0, 4},      {-2.5, 0, -2},     {-3.5, 0, -4},  {0.125, 2, 0.12}, {0.375, 2, 0.38},
      {2.675, 2, 2.68},    {2.665, 2, 2.66}, {1.005, 2, 1.0},   {0.5, 0, 0},    {2.4999, 0, 2},   {9.995, 2, 10.0},
      {123.456, 1, 123.5}, {-0.4, 0, 0},     {1e300, 2, 1e300}, {0.0049, 2, 0}, {0.005, 2, 0},    {0.015, 2, 0.02},
  };
  for (const Case& c : cases) EXPECT_EQ(Round(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
  // A negative count of decimals raises.
  EXPECT_AUTOMATION_ERROR(Round(1.5, -1), err::kInvalidArgument);
}

TEST(Predicates, IsNumericAndIsDate) {
  // Empty counts as numeric; Null and a Date do not.
  EXPECT_TRUE(IsNumeric("1,5"));
  EXPECT_TRUE(IsNumeric(Variant()));
  EXPECT_FALSE(IsNumeric("1,5a"));
  // Beyond the range of CDbl: false, not an error.
  for (const char* text : {"1E400", "&H1FFFFFFFF", "-1e99999999"}) {
    // IsNumeric says false where CDbl would overflow, but a value that only underflows, such as
    // 1E-400, counts as numeric.
    EXPECT_FALSE(IsNumeric(text)) << text;
    EXPECT_AUTOMATION_ERROR(CDbl(text), err::kOverflow);
  }
  EXPECT_TRUE(IsNumeric("1E-400"));
  EXPECT_FALSE(IsNumeric(Null));
  EXPECT_FALSE(IsNumeric(Date{1}));
  // IsDate checks the calendar, leap days included, and accepts a Date value but not an integer.
  EXPECT_TRUE(IsDate("2024-02-29"));
  EXPECT_FALSE(IsDate("2023-02-29"));
  EXPECT_TRUE(IsDate(Date{0}));
  EXPECT_FALSE(IsDate(5));
}

}  // namespace
}  // namespace automation
