#include "gen/text/encoding.h"

#include <gtest/gtest.h>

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

TEST(EncodingTest, RefusesInvalidInput) {
  EXPECT_FALSE(ConvertEncoding("ok\xFF", "UTF-8", kEngineEncoding));
  EXPECT_FALSE(ConvertEncoding("\xE4\xB8", "UTF-8", kEngineEncoding));  // cut short
}

TEST(EncodingTest, StreamsACharacterSplitBetweenPieces) {
  EncodingConverter converter("UTF-8", kEngineEncoding);
  std::string out;
  ASSERT_TRUE(converter.Convert("a\xE4", out, false));
  ASSERT_TRUE(converter.Convert("\xB8\xAD", out, true));
  EXPECT_EQ(out, "a\xD6\xD0");
}

TEST(EncodingTest, ConvertsLongTexts) {
  std::string utf8;
  for (int i = 0; i < 100000; ++i) utf8 += "\xE4\xB8\xAD";
  const auto engine = ConvertEncoding(utf8, "UTF-8", kEngineEncoding);
  ASSERT_TRUE(engine);
  EXPECT_EQ(engine->size(), 200000u);
}

}  // namespace
}  // namespace kolvane
