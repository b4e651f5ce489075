/*
 * Checks the conversions between text and numbers: TextToInteger and TextToReal read the longest
 * number at the start and ignore the rest, with full-width forms folded to plain ones, and
 * IntegerToText writes plain decimal.
 */
#include "gen/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kolvane {
namespace {

TEST(NumberTextTest, TextToIntegerReadsAPrefixAndWraps) {
  // Leading whitespace is skipped, a sign must touch the digits, and the value wraps modulo 2^32:
  // 99999999999 less 23 × 4294967296 is 1215752191.
  const std::pair<std::string, std::int32_t> cases[] = {
      {"  12", 12},
      {"12 ", 12},
      {"12ab", 12},
      {"+12", 12},
      {"3.9", 3},
      {"1e3", 1},
      {"0x1A", 0},
      {"abc", 0},
      {"- 5", 0},
      {"+-5", 0},
      {"", 0},
      {"007", 7},
      {"-5", -5},
      {"\t\n\v\f\r 8", 8},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::numeric_limits<std::int32_t>::min()},
      {"4294967296", 0},
      {"4294967297", 1},
      {"99999999999", 1215752191},
      {"-2147483649", 2147483647},
      {"\xA3\xAD\xA3\xB1\xA3\xB2\xA3\xB3", -123},  // full-width "-123"
      {"\xA1\xA1\xA3\xAB"
       "7",
       7},  // ideographic space, full-width "+"
      {"\xD6\xD0"
       "5",
       0},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(TextToInteger(text), expected) << "text '" << text << "'";
  }
}

TEST(NumberTextTest, TextToRealReadsTheLongestNumberPrefix) {
  // Unlike the integer reader, a point may lack digits on one side, d or D marks an exponent as e
  // does, and an exponent without digits is left out, so 1e+ reads 1.
  const std::pair<std::string, double> cases[] = {
      {"2.5", 2.5},    {".5", 0.5},     {"5.", 5.0},
      {"-0.5", -0.5},  {"1e3", 1000.0}, {"1d3", 1000.0},
      {"1D-2", 0.01},  {"1E+2", 100.0}, {"1e", 1.0},
      {"1e+", 1.0},    {"1.5+3", 1.5},  {"abc", 0.0},
      {".", 0.0},      {"", 0.0},       {"+.5e1", 5.0},
      {"1.2.3", 1.2},  {"1e5e5", 1e5},  {" -2", -2.0},
      {"1e-999", 0.0}, {"0.1", 0.1},    {"\xA3\xB2\xA3\xAE\xA3\xB5", 2.5},  // full-width "2.5"
  };
  for (const auto& [text, expected] : cases) {
    // The comparison is exact, so 0.1 must read as the nearest double.
    EXPECT_EQ(TextToReal(text), expected) << "text '" << text << "'";
  }
  EXPECT_EQ(TextToReal("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(TextToReal("-1e999"), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::signbit(TextToReal("-0")));
}

TEST(NumberTextTest, IntegerToTextWritesPlainDecimal) {
  EXPECT_EQ(IntegerToText(0), "0");
  EXPECT_EQ(IntegerToText(-7), "-7");
  EXPECT_EQ(IntegerToText(2147483647), "2147483647");
  EXPECT_EQ(IntegerToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(NumberTextTest, FullWidthFoldingFollowsTheTable) {
  EXPECT_EQ(FoldFullWidth("\xA3\xA1\xA3\xFE"), "!~");
  EXPECT_EQ(FoldFullWidth("\xA1\xA1\xA1\xAB\xA1\xEE\xA1\xEF"), " ~**");
  // Pairs outside the table, and a lead byte with nothing after it, pass through unchanged.
  EXPECT_EQ(FoldFullWidth("\xA3\xA0\xA1\xA2\xD6\xD0"), "\xA3\xA0\xA1\xA2\xD6\xD0");
  EXPECT_EQ(FoldFullWidth("a\xA3"), "a\xA3");
}

}  // namespace
}  // namespace kolvane
