// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/automation/text.h"

namespace automation {
namespace {

// Accented Portuguese letters map both ways in UTF-8. Punctuation, digits and the ordinal º stay
// as they are.
TEST(Case, PortugueseLettersBothWays) {
  const std::string lower = "çãõáéíóúâêôàü";
  const std::string upper = "ÇÃÕÁÉÍÓÚÂÊÔÀÜ";
  EXPECT_EQ(UCase(lower), upper);
  EXPECT_EQ(LCase(upper), lower);
  EXPECT_EQ(UCase("São João, açúcar 1º"), "SÃO JOÃO, AÇÚCAR 1º");
  EXPECT_EQ(LCase("CONCEIÇÃO"), "conceição");
}

TEST(Case, LatinRanges) {
  struct Case {
    const char* lower;
    const char* upper;
  };
  // Pairs from Latin-1 and Latin Extended-A. ÿ and Ÿ lie in different blocks yet still pair.
  const Case pairs[] = {
      {"abcxyz", "ABCXYZ"},
      {"ñøþæå", "ÑØÞÆÅ"},
      {"ÿ", "Ÿ"},
      {"āăąćčďđēěğ", "ĀĂĄĆČĎĐĒĚĞ"},
      {"ĺľłńňŋőœřśşšţťŧůűųŵŷ", "ĹĽŁŃŇŊŐŒŘŚŞŠŢŤŦŮŰŲŴŶ"},
      {"źżž", "ŹŻŽ"},
  };
  for (const Case& c : pairs) {
    EXPECT_EQ(UCase(c.lower), c.upper);
    EXPECT_EQ(LCase(c.upper), c.lower);
  }
  // No one-letter capital (ß, µ) or no letter at all (×, ÷): unchanged.
  EXPECT_EQ(UCase("ßµ×÷"), "ßµ×÷");
  EXPECT_EQ(LCase("×"), "×");
  EXPECT_EQ(UCase("ı"), "I");
  EXPECT_EQ(LCase("İ"), "i");
}

// Bytes that are not UTF-8 are copied unchanged, while the ASCII letters around them are still
// converted.
TEST(Case, InvalidBytesPassThrough) {
  const std::string bad =
      "a\xE7\xFF"
      "b\xC3";  // Latin-1 ç, a stray byte, a cut sequence
  EXPECT_EQ(UCase(bad),
            "A\xE7\xFF"
            "B\xC3");
  // An overlong encoding is not decoded as the character it spells.
  EXPECT_EQ(UCase("\xC0\xAF"), "\xC0\xAF");  // overlong '/'
}

// Only spaces are trimmed; tabs stay.
TEST(Trim, SpacesOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(LTrim("  a  "), "a  ");
  EXPECT_EQ(RTrim("  a  "), "  a");
}

// Every byte must map to UTF-8 that maps back to it, including the bytes Windows-1252 leaves
// unassigned.
TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, KnownCharacters) {
  struct Case {
    const char* cp1252;
    const char* utf8;
  };
  // Bytes 0x80..0x9F carry Windows-1252's own characters, and 0xA0 is the no-break space.
  const Case cases[] = {
      {"\x80", "€"}, {"\x8A", "Š"},        {"\x93\x94", "“”"}, {"\x96\x97", "–—"}, {"\x99", "™"},
      {"\x9F", "Ÿ"}, {"\xE7\xE3o", "ção"}, {"\xC7", "Ç"},      {"\xA0", "\u00A0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
  // Characters Windows-1252 lacks, and invalid UTF-8 bytes, each become one '?'.
  EXPECT_EQ(Utf8ToCp1252("日本"), "??");
  EXPECT_EQ(Utf8ToCp1252("a\xFF"), "a?");
}

TEST(Utf8, Validity) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("ação 日本 😀"));
  // Invalid cases: a cut sequence, a bad continuation byte, overlong forms, a surrogate, a code
  // point above U+10FFFF, a five-byte form, and a lone continuation byte.
  for (const char* bad : {"\xC3", "\xC3\x28", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                          "\xF8\x88\x80\x80\x80", "\x80"})
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

// A file's text from either system: UTF-8 as it is, anything else as Windows-1252.
TEST(Utf8OrCp1252, DecodesWhatIsNotUtf8AsWindows1252) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  // The input is judged as a whole. One non-UTF-8 byte makes every byte Windows-1252, so the valid
  // C3 A1 pair becomes "Ã¡".
  const Case cases[] = {
      {"", ""},
      {"Gráficos", "Gráficos"},  // UTF-8
      {"Gr\xE1"
       "ficos",
       "Gráficos"},                                 // Windows-1252
      {"\xC3\xA1 e \xE1", "\xC3\x83\xC2\xA1 e á"},  // not all of it UTF-8: every byte is Windows-1252
      {"\x93novas\x94", "“novas”"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8OrCp1252(c.bytes), c.text) << c.bytes;
}

// FirstChars counts code points, not bytes; the four-byte emoji is one. A count past the end
// returns the whole text.
TEST(Utf8, FirstCharsCountsLetters) {
  EXPECT_EQ(FirstChars("ação", 2), "aç");
  EXPECT_EQ(FirstChars("ação", 10), "ação");
  EXPECT_EQ(FirstChars("日本😀x", 3), "日本😀");
  EXPECT_EQ(FirstChars("abc", 0), "");
}

}  // namespace
}  // namespace automation
