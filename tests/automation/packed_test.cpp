// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/automation/array.h"
#include "platform/automation/packed.h"

namespace automation {
namespace {

// Adds every value and checks the count. MoveTo then goes into a vector already holding a
// sentinel, proving it appends and empties the packed store. The sentinel is removed before
// returning.
std::vector<Variant> RoundTrip(const std::vector<Variant>& values) {
  PackedValues packed;
  for (const Variant& v : values) packed.Add(v);
  EXPECT_EQ(packed.size(), values.size());
  std::vector<Variant> out{Variant("before")};
  packed.MoveTo(out);
  EXPECT_EQ(packed.size(), 0u);
  EXPECT_EQ(out.front(), Variant("before"));  // appended, never replaced
  out.erase(out.begin());
  return out;
}

// One value of each kind, plus the size edges the inline notes mark: 255 versus 256 bytes of text,
// a 200000-byte string, a 300-digit Decimal and a day past 32 bits.
TEST(PackedValues, EveryKindComesBackAsItWent) {
  const std::vector<Variant> values = {
      Variant(),
      Variant(Null),
      Variant(std::int16_t{-32768}),
      Variant(std::numeric_limits<std::int32_t>::min()),
      Variant(std::numeric_limits<std::int64_t>::max()),
      Variant(std::uint8_t{255}),
      Variant(1.5f),
      Variant(-1234.5678),
      Variant(Decimal{"-123456789012345.6789"}),
      Variant(Date{45291.0}),    // a day
      Variant(Date{45291.75}),   // a day and a time
      Variant(Date{-657434.0}),  // year 100
      Variant(Date{3.5e9}),      // beyond a 32-bit day number
      Variant(true),
      Variant(false),
      Variant(""),
      Variant("José Ângelo Conceição"),
      Variant(std::string(255, 'a')),  // the longest text of a short length
      Variant(std::string(256, 'b')),
      Variant(std::string(200000, 'c')),  // wider than a block
      Variant(Decimal{std::string(300, '9')}),
  };
  const std::vector<Variant> out = RoundTrip(values);
  ASSERT_EQ(out.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(out[i], values[i]) << "value " << i;
}

// Equality cannot see these bits: -0.0 == 0.0 and NaN != NaN. So the sign bit and NaN-ness are
// checked directly.
TEST(PackedValues, DatesKeepTheirBits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Variant> out = RoundTrip({Variant(Date{-0.0}), Variant(Date{nan}), Variant(Date{0.0})});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_TRUE(std::signbit(out[0].get_if<Date>()->value));
  EXPECT_TRUE(std::isnan(out[1].get_if<Date>()->value));
  EXPECT_FALSE(std::signbit(out[2].get_if<Date>()->value));
}

// The object must come back as the same shared pointer, the array with its element, and the plain
// values on either side in order.
TEST(PackedValues, ObjectsAndArraysAreKeptWhole) {
  auto object = std::make_shared<Object>();
  VariantArray array({Bounds{1, 2}});
  array.at(2) = Variant("inner");
  const std::vector<Variant> out = RoundTrip({Variant(1), Variant(object), Variant(array), Variant(2)});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], Variant(1));
  EXPECT_EQ(out[1].as_object(), object);
  EXPECT_EQ(out[2].as_array().at(2), Variant("inner"));
  EXPECT_EQ(out[3], Variant(2));
}

// Many rows of a list across many blocks, in order.
TEST(PackedValues, ManyBlocksInOrder) {
  // 150000 values. The third of each row is Null when i % 3 == 0, otherwise a Date.
  PackedValues packed;
  constexpr int kRows = 50000;
  for (int i = 0; i < kRows; ++i) {
    packed.Add(Variant(i));
    packed.Add(Variant("row " + std::to_string(i)));
    packed.Add(i % 3 ? Variant(Date{double(i)}) : Variant(Null));
  }
  std::vector<Variant> out;
  packed.MoveTo(out);
  ASSERT_EQ(out.size(), std::size_t(kRows) * 3);
  // Every 997th row is checked, sampling spots across all the blocks.
  for (int i = 0; i < kRows; i += 997) {
    EXPECT_EQ(out[std::size_t(i) * 3], Variant(i));
    EXPECT_EQ(out[std::size_t(i) * 3 + 1], Variant("row " + std::to_string(i)));
    EXPECT_EQ(out[std::size_t(i) * 3 + 2], i % 3 ? Variant(Date{double(i)}) : Variant(Null));
  }
  packed.Add(Variant("again"));  // usable after it was emptied
  std::vector<Variant> again;
  packed.MoveTo(again);
  // Only the new value comes out; nothing of the earlier batch remains.
  EXPECT_EQ(again, std::vector<Variant>{Variant("again")});
}

}  // namespace
}  // namespace automation
