/*
 * Checks conversion between UTF-8 and the engine encoding: whole texts through ConvertEncoding,
 * which yields nothing on failure, and pieces through an EncodingConverter that carries a split
 * character from one call to the next.
 */
#include "gen/text/encoding.h"

#include <gtest/gtest.h>

#include "tests/text/unmapped_by_glibc.h"

namespace kolvane {
namespace {

TEST(EncodingTest, RoundTripsChineseAndCharactersOutsideGbk) {
  // "中" and an emoji, which only the four-byte forms of GB18030 hold.
  const std::string utf8 = "\xE4\xB8\xAD\xF0\x9F\x98\x80";
  const auto engine = ConvertEncoding(utf8, "UTF-8", kEngineEncoding);
  ASSERT_TRUE(engine);
  EXPECT_EQ(engine->substr(0, 2), "\xD6\xD0");
  EXPECT_EQ(ConvertEncoding(*engine, kEngineEncoding, "UTF-8"), utf8);
}

// Every code point but the surrogates, in UTF-8.
std::string AllScalarValuesUtf8() {
  std::string utf8;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
      continue;
    }
    // tail is the count of continuation bytes; 0xFF00 >> (tail + 1), masked to a byte, gives the
    // lead bits 0xC0, 0xE0 or 0xF0 for 1, 2 or 3, so 0x4E2D becomes 0xE4 0xB8 0xAD.
    const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    utf8 += static_cast<char>(((0xFF00 >> (tail + 1)) & 0xFF) | (c >> (6 * tail)));
    for (int i = tail - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
  }
  return utf8;
}

TEST(EncodingTest, RoundTripsEveryScalarValue) {
  for (const std::string& utf8 : {testing::UnmappedByGlibcUtf8(), AllScalarValuesUtf8()}) {
    const auto engine = ConvertEncoding(utf8, "UTF-8", kEngineEncoding);
    ASSERT_TRUE(engine);
    // EXPECT_TRUE on == reports a mismatch without printing the texts, which run to megabytes
    // here.
    EXPECT_TRUE(ConvertEncoding(*engine, kEngineEncoding, "UTF-8") == utf8);
  }
}

TEST(EncodingTest, RefusesInvalidInput) {
  EXPECT_FALSE(ConvertEncoding("ok\xFF", "UTF-8", kEngineEncoding));
  EXPECT_FALSE(ConvertEncoding("\xE4\xB8", "UTF-8", kEngineEncoding));      // cut short
  EXPECT_FALSE(ConvertEncoding("\xED\xA0\x80", "UTF-8", kEngineEncoding));  // a surrogate
  EXPECT_FALSE(ConvertEncoding("\xC0\xAF", "UTF-8", kEngineEncoding));      // overlong
  EXPECT_FALSE(ConvertEncoding("\x81\x30", kEngineEncoding, "UTF-8"));      // cut short
  EXPECT_FALSE(ConvertEncoding("a", "no-such-encoding", kEngineEncoding));
}

TEST(EncodingTest, StreamsACharacterSplitBetweenPieces) {
  EncodingConverter converter("UTF-8", kEngineEncoding);
  std::string out;
  // The first piece ends inside a character, so the converter keeps that byte until the second
  // piece completes it.
  ASSERT_TRUE(converter.Convert("a\xE4", out, false));
  ASSERT_TRUE(converter.Convert("\xB8\xAD", out, true));
  EXPECT_EQ(out, "a\xD6\xD0");
  // A stream that failed or ended leaves nothing behind for the next one.
  EXPECT_FALSE(converter.Convert("\xE4\xFF", out, false));
  // Drops the first stream's output so the check below sees only the new stream's.
  out.clear();
  ASSERT_TRUE(converter.Convert("b", out, true));
  EXPECT_EQ(out, "b");
}

TEST(EncodingTest, ConvertsLongTexts) {
  std::string utf8;
  for (int i = 0; i < 100000; ++i) utf8 += "\xE4\xB8\xAD";
  const auto engine = ConvertEncoding(utf8, "UTF-8", kEngineEncoding);
  ASSERT_TRUE(engine);
  // Each three-byte UTF-8 character becomes two bytes, so 100000 of them give 200000.
  EXPECT_EQ(engine->size(), 200000u);
}

}  // namespace
}  // namespace kolvane
