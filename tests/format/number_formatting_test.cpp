/*
 * Tests the writers in number_formatting.h and whole_value_writing.h directly. Formatted parses
 * the format and calls FormatNumberText, giving "ERR" when parsing fails. A table fixes the output
 * for each feature of the format. Other tests check that appending a value, or rewriting one
 * already in a buffer, gives the same text as writing it alone and leaves the text before it
 * untouched. WriteWholeValue, which starts from a 64-bit integer, must match the text path or
 * decline and leave the buffer as it was. The last tests check the width and precision bounds and
 * values of a thousand digits up to the base digit bound.
 */
#include "gen/format/number_formatting.h"
#include "gen/format/whole_value_writing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "eval/decimal/decimal.h"
#include "gen/format/number_format.h"
#include "gen/format/radix_digits.h"

namespace kolvane {
namespace {

std::string Formatted(std::string_view value, std::string_view formatText) {
  const std::optional<NumberFormat> format = ParseNumberFormat(formatText);
  // An unparsable format never reaches the writer; it gives "ERR" for any value.
  return format ? FormatNumberText(value, *format) : "ERR";
}

// One case: the value text, the format text and the exact output.
struct Row {
  std::string_view value;
  std::string_view format;
  std::string_view expected;
};

TEST(NumberFormattingTest, WritesValuesAsTheFormatSays) {
  const Row rows[] = {
      // The examples users were promised.
      {"7", "03", "007"},
      {"-7", "03", "-07"},
      {"0.66666666666", ".2f", "0.67"},
      {"0.125", ".2", "0.13"},
      {"1234000", ",", "1,234,000"},
      {"255", "x", "ff"},
      {"255", "#06x", "0x00ff"},
      {"5", "08b", "00000101"},
      {"42", ">6", "    42"},
      {"5", "*^7", "***5***"},
      {"5", "+", "+5"},
      {"0.125", ".1%", "12.5%"},
      {"4.5", ".2f", "4.50"},
      {"0.33333333333", "d", "ERR"},
      {"1", "q", "ERR"},
      {"ERR", "03", "ERR"},
      // Fill and align; a fill counts characters, not bytes.
      {"42", "<6", "42    "},
      {"42", "^6", "  42  "},
      {"42", "^5", " 42  "},
      {"-42", "=6", "-   42"},
      {"-42", "*=6", "-***42"},
      {"-42", "*<6", "-42***"},
      {"42", "\xA1\xA1>4",
       "\xA1\xA1\xA1\xA1"
       "42"},
      {"7", "\x81\x30\x81\x30<3", "7\x81\x30\x81\x30\x81\x30\x81\x30"},
      {"1", "<<3", "1<<"},
      {"123", "2", "123"},
      // Sign.
      {"5", " ", " 5"},
      {"-5", " ", "-5"},
      {"+5", "", "5"},
      {"+5", "-", "5"},
      {"-5", "+", "-5"},
      {"0", "+d", "+0"},
      // "#" and the bases.
      {"255", "#X", "0XFF"},
      {"255", "X", "FF"},
      {"8", "#o", "0o10"},
      {"5", "#b", "0b101"},
      {"-255", "#x", "-0xff"},
      {"-3", "b", "-11"},
      {"255", "#d", "255"},
      {"255", "*=#8x", "0x****ff"},
      {"1.5", "#f", "ERR"},
      // "0": zeros after the sign, continuing the groups.
      {"-5", "05", "-0005"},
      {"255", "#010x", "0x000000ff"},
      {"5", "<03d", "500"},
      {"5", "<03", "ERR"},
      {"5", "003d", "005"},
      {"5", "003", "ERR"},
      {"1234", "08,", "0,001,234"},
      {"1234", "09,", "0,001,234"},
      {"1234", "0=9,d", "0,001,234"},
      {"1234", "0=9,", "00001,234"},
      {"255", "#010_b", "0b1111_1111"},
      {"-1234567.125", "016,.2f", "-0,001,234,567.13"},
      // Grouping, fractions included.
      {"1234567.891", ",", "1,234,567.891"},
      {"1234567.891", "_.2f", "1_234_567.89"},
      {"-1234.5", ",.1f", "-1,234.5"},
      {"999.5", ",.0f", "1,000"},
      {"123", ",", "123"},
      {"1234567", "_d", "1_234_567"},
      {"65535", "_x", "ffff"},
      {"65536", "_x", "1_0000"},
      {"4096", "_o", "1_0000"},
      {"255", ",x", "ERR"},
      // Rounding half away from zero, from the exact value.
      {"0.125", ".2f", "0.13"},
      {"-0.125", ".2f", "-0.13"},
      {"0.1249999", ".2f", "0.12"},
      {"2.5", ".0f", "3"},
      {"-2.5", ".0f", "-3"},
      {"9.995", ".2f", "10.00"},
      {"-9.995", ".2f", "-10.00"},
      {"0.005", ".2%", "0.50%"},
      {"0.000045", ".3%", "0.005%"},
      // Types.
      {"1.5", "f", "1.500000"},
      {"1.50", "", "1.50"},
      {"-007.50", "", "-7.50"},
      {"0.5", "%", "50%"},
      {"0.0001", "%", "0.01%"},
      {"3", "%", "300%"},
      {"0.00", "%", "0%"},
      {"-0.001", ".0%", "-0%"},
      {"9.9996", ".1%", "1000.0%"},
      {"0.99999", ">9.2%", "  100.00%"},
      {"-0.125", "*^10.1%", "**-12.5%**"},
      {"1234.5", ",.0%", "123,450%"},
      {"12345.6789", "012,.1%", "1,234,567.9%"},
      {"3.000", "d", "3"},
      {"3.000", "x", "3"},
      {"2.5", "x", "ERR"},
      {"5", ".2d", "ERR"},
      // Negative zero: a decimal keeps its sign, a whole value has none.
      {"-0", "", "-0"},
      {"-0", ".2f", "-0.00"},
      {"-0.001", ".2f", "-0.00"},
      {"-0", "+", "-0"},
      {"-0", "d", "0"},
      {"-0.0", "x", "0"},
      // Malformed formats.
      {"1", ".", "ERR"},
      {"1", ".f", "ERR"},
      {"1", "e", "ERR"},
      {"1", "5 ", "ERR"},
      {"1", ",,", "ERR"},
      {"1", "++", "ERR"},
      {"1", "..2", "ERR"},
      {"1", ".2f%", "ERR"},
      {"1", "100001", "ERR"},
      {"1", ".100001f", "ERR"},
      {"1", ":", "ERR"},
      // Texts that are not numbers, "ERR" among them, are never padded.
      {"ERR", "*>9", "ERR"},
      {"(5", "", "ERR"},
      {"1.", "f", "ERR"},
      {".5", "f", "ERR"},
      {"", "", "ERR"},
  };
  for (const Row& row : rows) {
    // Each row is written from its value text alone, with no buffer around it.
    EXPECT_EQ(Formatted(row.value, row.format), row.expected)
        << row.value << " with " << row.format;
  }
}

// Values are rewritten where they stand in a buffer that already holds other text: that text
// must stay, and each value must come out as it does alone, whether it grows, shrinks, moves
// or stays put, and whichever way writes it.
TEST(NumberFormattingTest, RewritesAValueAfterWhatTheBufferHolds) {
  // Every entry must parse, since each one is dereferenced below without a check.
  const std::string_view formats[] = {"03",  ">9",  "<9",   "^9",  "*=+9",       ",",     "012,",
                                      ".2f", ".0f", ",.3f", "d",   "x",          "#010x", "_x",
                                      "o",   "b",   "X",    ".1%", "\xA1\xA1>6", "05"};
  const std::string_view values[] = {"7",  "-7",      "1234567", "-0.125", "9.995",   "99.5", "0",
                                     "-0", "255.000", "+42",     "007",    "12.3456", "ERR"};
  // The buffer starts with other text, so a writer that overwrites earlier bytes or miscounts
  // where the value starts gives a different buffer.
  const std::string before = "line 12 holds ";
  for (const std::string_view formatText : formats) {
    const NumberFormat format = *ParseNumberFormat(formatText);
    for (const std::string_view value : values) {
      // The text written alone is what the two buffer writers below must reproduce.
      const std::string alone = FormatNumberText(value, format);
      std::string appended = before;
      // The formatted value is added after what the buffer already holds.
      AppendFormattedNumber(appended, value, format);
      EXPECT_EQ(appended, before + alone) << value << " with " << formatText;
      std::string trailing = before + std::string(value);
      // The raw value text already sits from before.size() to the end and is replaced in place.
      // This covers growth ("7" to "007"), shrinking ("255.000" under d to "255") and values that
      // keep their length.
      FormatTrailingNumber(trailing, before.size(), format);
      EXPECT_EQ(trailing, before + alone) << value << " with " << formatText;
    }
  }
}

// A value known as an integer is written from it over whatever the buffer holds after
// `valueStart`, and must come out as its text does.
TEST(NumberFormattingTest, WritesAWholeValueFromItsInteger) {
  // Each of these must be taken by the integer path; the ASSERT below fails on a refusal.
  const std::string_view formats[] = {"",  "03",    ">9",  "<9",   "^9", "*=+9", ",",
                                      "_", ".2f",   ".0f", ",.3f", "d",  " d",   "_d",
                                      "x", "#010x", "_x",  "#_b",  "o",  "X",    "#=12_X"};
  // Left to the text: "%", a fill of more than one byte, zeros continuing the groups.
  const std::string_view leftToText[] = {"%", ".1%", "\xA1\xA1>6", "012,", "#012_x"};
  // INT64_MIN's magnitude does not fit in a signed 64-bit integer, so it checks how the writer
  // handles the sign. -999999999 fills the groups exactly.
  const std::int64_t values[] = {0, 7, -7, 1234567, -255, 65536, INT64_MAX, INT64_MIN, -999999999};
  const std::string before = "line 12 holds ";
  for (const std::int64_t value : values) {
    const std::string text = std::to_string(value);
    for (const std::string_view formatText : formats) {
      const NumberFormat format = *ParseNumberFormat(formatText);
      // What follows valueStart has a different length from the value, so the whole tail must be
      // replaced and not overwritten only in part.
      std::string written = before + "what was there";
      ASSERT_TRUE(WriteWholeValue(written, before.size(), value, format)) << formatText;
      EXPECT_EQ(written, before + FormatNumberText(text, format)) << text << " with " << formatText;
    }
    for (const std::string_view formatText : leftToText) {
      std::string written = before + text;
      // A refusal must leave the buffer exactly as it was, which the next line checks.
      EXPECT_FALSE(WriteWholeValue(written, before.size(), value, *ParseNumberFormat(formatText)));
      EXPECT_EQ(written, before + text);
    }
  }
}

TEST(NumberFormattingTest, TakesWidthAndPrecisionUpToTheirBound) {
  // "1" padded on the left by 99999 spaces reaches the largest width.
  EXPECT_EQ(Formatted("1", "100000"), std::string(99999, ' ') + "1");
  // Precision up to 100000 is accepted, and the zeros are appended after the point.
  EXPECT_EQ(Formatted("1", ".100000f"), "1." + std::string(100000, '0'));
}

// 2^bits - 1, whose digits in base 2, 8 or 16 are all the base's highest.
std::string AllOnesValue(std::uint64_t bits) {
  Decimal two;
  two.FromText("2");
  Decimal one;
  one.FromText("1");
  // 2^bits - 1 in binary is bits ones, so in hex and octal every digit is the base's highest apart
  // from a shorter leading one.
  return Decimal::Subtract(*Decimal::Power(two, bits, 200000), one).ToText();
}

TEST(NumberFormattingTest, WritesThousandDigitValuesInEveryBase) {
  // 2^3320 is about 10^999.4, so the value has exactly 1000 digits.
  const std::string value = AllOnesValue(3320);
  ASSERT_EQ(value.size(), 1000u);
  std::string grouped = "ff";
  // 830 = 207 * 4 + 2, so grouping from the right leaves "ff" in front of 207 groups of four.
  for (int i = 0; i < 207; ++i) grouped += "_ffff";
  EXPECT_EQ(Formatted(value, "x"), std::string(830, 'f'));
  EXPECT_EQ(Formatted(value, "_x"), grouped);
  EXPECT_EQ(Formatted(value, "b"), std::string(3320, '1'));
  // 3320 = 3 * 1106 + 2, so the leading octal digit holds two bits and is "3".
  EXPECT_EQ(Formatted(value, "o"), "3" + std::string(1106, '7'));
  // The sign goes before the "0X" prefix, and X writes upper-case digits.
  EXPECT_EQ(Formatted("-" + value, "#X"), "-0X" + std::string(830, 'F'));
}

TEST(NumberFormattingTest, WritesValuesOfAtMostTheBoundInABase) {
  // 2^332192 - 1 has 100,000 digits, 2^332193 - 1 one more.
  const std::string largest = AllOnesValue(332192);
  const std::string tooLong = AllOnesValue(332193);
  ASSERT_EQ(largest.size(), kMaxDecimalDigitsInBase);
  ASSERT_EQ(tooLong.size(), kMaxDecimalDigitsInBase + 1);
  // 332192 bits make 83048 hex digits and "3" plus 110730 octal sevens. A text with zero padding
  // on both sides is measured by its value and stays within the bound. Under d a value one digit
  // past the bound is written unchanged.
  const struct {
    std::string value;
    std::string_view format;
    std::string expected;
  } rows[] = {
      {largest, "x", std::string(83048, 'f')},
      {largest, "o", "3" + std::string(110730, '7')},
      {largest, "b", std::string(332192, '1')},
      {"000" + largest + ".000", "X", std::string(83048, 'F')},
      {tooLong, "x", "ERR"},
      {tooLong, "#X", "ERR"},
      {tooLong, "o", "ERR"},
      {tooLong, "b", "ERR"},
      {"-" + tooLong, ">9b", "ERR"},
      {tooLong, "d", tooLong},
  };
  for (const auto& [value, format, expected] : rows) {
    EXPECT_EQ(Formatted(value, format), expected) << value.size() << " digits in " << format;
  }
}

TEST(NumberFormattingTest, GroupsThousandDigitValues) {
  // 10^999: a "1" followed by 999 zeros, which is 333 full groups.
  const std::string value = "1" + std::string(999, '0');
  std::string grouped = "1";
  for (int i = 0; i < 333; ++i) grouped += ",000";
  EXPECT_EQ(Formatted(value, ","), grouped);
  // ".5" rounds away from zero to 10^999 + 1, so only the last digit changes.
  EXPECT_EQ(Formatted(value + ".5", ",.0f"), grouped.substr(0, grouped.size() - 1) + "1");
}

}  // namespace
}  // namespace kolvane
