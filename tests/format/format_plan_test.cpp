/*
 * Checks number formatting end to end. Each case goes through CheckEveryWay, which takes a value
 * text, a format text and the expected text. Every format that parses is also checked against
 * ReferenceFormat, so the table, the reference and the writer must all agree. Fixed tables cover
 * fill, sign, base prefixes, zero padding, grouping, rounding, percent, negative zero and
 * malformed formats. A grid crosses chosen formats with chosen values, and a seeded generator
 * draws 30000 more cases. The largest-value tests build 2^n - 1 with Decimal, to check base
 * conversion at the digit bound and one digit past it.
 */
#include "gen/format/format_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "eval/decimal/decimal.h"
#include "format/every_way.h"
#include "format/format_reference.h"
#include "gen/format/number_format.h"
#include "gen/format/radix_digits.h"

namespace kolvane {
namespace {

// One case: the value text as evaluated, the format text, and the exact output the writer must
// give, "ERR" included.
struct Row {
  std::string_view value;
  std::string_view format;
  std::string_view expected;
};

TEST(NumberFormattingTest, WritesValuesAsTheFormatSays) {
  // A two-byte fill counts once toward the width, so "42" at width 4 takes two fills, which is
  // four bytes. In "<<3" the first '<' is read as the fill and the second as the align.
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
      {"1234", ",", "1,234"},
      {"-1234", "_", "-1_234"},
      {"10", ">4", "  10"},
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
    // CheckEveryWay gets the raw format text, so malformed formats are checked by it as well as
    // parsed ones.
    CheckEveryWay(row.value, row.format, row.expected);
    const std::optional<NumberFormat> format = ParseNumberFormat(row.format);
    // A format that does not parse has no reference answer, so the only expectation such a row may
    // hold is "ERR"; a row that expects real output from an unparsable format fails here.
    if (!format) {
      EXPECT_EQ(row.expected, "ERR") << row.format << " is read as a format";
      continue;
    }
    // The reference must give the same text as the table, so a wrong row or a wrong reference
    // shows here even when the writer is right.
    EXPECT_EQ(ReferenceFormat(row.value, *format), row.expected)
        << "reference: " << row.value << " with " << row.format;
  }
}

// Each value grows, shrinks, moves or stays put where it stands, in each format.
TEST(NumberFormattingTest, EveryWayMatchesTheReferenceAcrossFormatsAndValues) {
  // Each entry must parse, because the loop below dereferences the parsed format without a check.
  const std::string_view formats[] = {
      "",    "03",   ">9",     "<9", "^9",  "*=+9",       ",",      "_",  "012,", ".2f",
      ".0f", ",.3f", "d",      " d", "_d",  "x",          "#010x",  "_x", "#_b",  "o",
      "b",   "X",    "#=12_X", "%",  ".1%", "\xA1\xA1>6", "#012_x", "05", "+.2%"};
  // The list includes signed and zero-led texts, "ERR", both 64-bit integer limits and a 22-digit
  // value beyond them, so that any fast path for small integers is crossed.
  const std::string_view values[] = {"7",
                                     "-7",
                                     "1234567",
                                     "-0.125",
                                     "9.995",
                                     "99.5",
                                     "0",
                                     "-0",
                                     "255.000",
                                     "+42",
                                     "007",
                                     "12.3456",
                                     "ERR",
                                     "65536",
                                     "-255",
                                     "-999999999",
                                     "9223372036854775807",
                                     "-9223372036854775808",
                                     "999999999999999999",
                                     "1000000000000000000000"};
  for (const std::string_view formatText : formats) {
    const NumberFormat format = *ParseNumberFormat(formatText);
    for (const std::string_view value : values) {
      // The reference supplies the expected text, so this grid catches only disagreement between
      // the writer and the reference, not a mistake both make.
      CheckEveryWay(value, formatText, ReferenceFormat(value, format));
    }
  }
}

// Values and formats drawn as the Python comparison draws them.
std::string GeneratedValue(std::mt19937& random, bool whole) {
  // chance(p) is true with probability p. pick draws one character of choices uniformly, so a
  // character listed twice is twice as likely.
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  const auto pick = [&random](std::string_view choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
  };
  // About 3% of values are "ERR", and half carry a leading "-" or "+".
  if (chance(0.03)) return "ERR";
  std::string value;
  if (chance(0.5)) value += pick("-+");
  // 1 is listed twice to favour one-digit integers; 25 digits is more than a 64-bit integer holds.
  const std::size_t lengths[] = {1, 1, 2, 4, 8, 18, 25};
  const std::size_t length = lengths[std::uniform_int_distribution<std::size_t>(0, 6)(random)];
  std::string integer;
  for (std::size_t i = 0; i < length; ++i) integer += pick("0123456789");
  // Half the time leading zeros are stripped, and an all-zero run becomes "0"; otherwise texts
  // like "007" are kept.
  if (chance(0.5)) {
    const std::size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "0" : integer.substr(first);
  }
  value += integer;
  if (chance(0.5)) return value;
  value += '.';
  const std::size_t places = std::uniform_int_distribution<std::size_t>(1, 12)(random);
  for (std::size_t i = 0; i < places; ++i) {
    // With whole set, the fraction is all zeros, such as "12.000", which whole types accept.
    // Otherwise half the digits come from "05499", which makes fractions ending in 5 or in runs of
    // 4s and 9s common and so exercises the rounding of ties.
    value += whole ? '0' : pick(chance(0.5) ? "05499" : "0123456789");
  }
  return value;
}

std::string GeneratedFormat(std::mt19937& random) {
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  // pick returns a one-character string here so it can be appended next to the multi-byte fills.
  const auto pick = [&random](std::string_view choices) {
    return std::string(
        1, choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)]);
  };
  // The last two fills are multi-byte, so generated widths also check that a fill counts as one
  // character.
  const std::string_view fills[] = {"*", "0", " ", "x", "\xA1\xA1", "\x81\x30\x81\x30"};
  std::string format;
  // Fields are appended in a fixed order: fill and align, sign, '#', '0', width, separator,
  // precision, type. A fill only comes with an align. Invalid combinations, such as ',' with 'x',
  // still occur and are skipped by the test below.
  if (chance(0.4)) {
    if (chance(0.6)) format += fills[std::uniform_int_distribution<std::size_t>(0, 5)(random)];
    format += pick("<>=^");
  }
  if (chance(0.3)) format += pick("-+ ");
  if (chance(0.2)) format += '#';
  if (chance(0.25)) format += '0';
  if (chance(0.5)) format += std::to_string(std::uniform_int_distribution<int>(0, 30)(random));
  if (chance(0.3)) format += pick(",_");
  if (chance(0.4))
    format += "." + std::to_string(std::uniform_int_distribution<int>(0, 12)(random));
  // One format in ten has no type letter.
  if (chance(0.9)) format += pick("f%dxXob");
  return format;
}

TEST(NumberFormattingTest, EveryWayMatchesTheReferenceOnGeneratedCases) {
  // A fixed seed draws the same cases on every run, so a failure can be repeated.
  std::mt19937 random(23);
  int checked = 0;
  // checked counts values, not formats. Each parsed format takes 10 values, so the loop ends after
  // 3000 formats that parse, however many are skipped.
  while (checked < 30000) {
    const std::string formatText = GeneratedFormat(random);
    const std::optional<NumberFormat> format = ParseNumberFormat(formatText);
    if (!format) continue;
    for (int i = 0; i < 10; ++i, ++checked) {
      // For whole types, even draws get an all-zero fraction that these types accept. Odd draws
      // may carry a real fraction, which takes the "ERR" path.
      const std::string value = GeneratedValue(random, format->IsWholeType() && i % 2 == 0);
      CheckEveryWay(value, formatText, ReferenceFormat(value, *format));
    }
  }
}

// A rule without a format keeps its value as evaluated; a format that does not parse writes
// "ERR" for every value, whichever way it comes.
TEST(NumberFormattingTest, PlansWithoutANumberFormat) {
  const struct {
    std::optional<std::string_view> format;
    std::string_view value;
    std::string_view expected;
  } rows[] = {
      {std::nullopt, "-007.50", "-007.50"},
      {std::nullopt, "ERR", "ERR"},
      {std::nullopt, "-5", "-5"},
      {"q", "5", "ERR"},
      {"q", "ERR", "ERR"},
      {"", "-007.50", "-7.50"},
  };
  // An empty format still parses and rewrites the text, so "-007.50" becomes "-7.50", while no
  // format at all leaves "-007.50" as it was.
  for (const auto& [formatText, value, expected] : rows) CheckEveryWay(value, formatText, expected);
}

TEST(NumberFormattingTest, TakesWidthAndPrecisionUpToTheirBound) {
  // Width 100000 is the largest accepted, since the table shows 100001 gives "ERR". "1" is
  // right-aligned behind 99999 spaces.
  EXPECT_EQ(Formatted("1", "100000"), std::string(99999, ' ') + "1");
  EXPECT_EQ(Formatted("1", ".100000f"), "1." + std::string(100000, '0'));
}

// 2^bits - 1, whose digits in base 2, 8 or 16 are all the base's highest.
std::string AllOnesValue(std::uint64_t bits) {
  Decimal two;
  two.FromText("2");
  Decimal one;
  one.FromText("1");
  // Subtracting one from 2^bits leaves a binary form of bits ones.
  return Decimal::Subtract(*Decimal::Power(two, bits, 200000), one).ToText();
}

TEST(NumberFormattingTest, WritesThousandDigitValuesInEveryBase) {
  // 3320 times log10(2) is about 999.4, so 2^3320 - 1 has exactly 1000 decimal digits.
  const std::string value = AllOnesValue(3320);
  ASSERT_EQ(value.size(), 1000u);
  // 830 hex digits split into groups of four from the right: 830 = 207 * 4 + 2, giving "ff" and
  // then 207 groups of "_ffff".
  std::string grouped = "ff";
  for (int i = 0; i < 207; ++i) grouped += "_ffff";
  EXPECT_EQ(Formatted(value, "x"), std::string(830, 'f'));
  EXPECT_EQ(Formatted(value, "_x"), grouped);
  EXPECT_EQ(Formatted(value, "b"), std::string(3320, '1'));
  // 3320 = 3 * 1106 + 2, so the top two bits make a leading "3", followed by 1106 sevens.
  EXPECT_EQ(Formatted(value, "o"), "3" + std::string(1106, '7'));
  // The sign comes before the prefix, and X writes both the prefix letter and the digits in upper
  // case.
  EXPECT_EQ(Formatted("-" + value, "#X"), "-0X" + std::string(830, 'F'));
}

TEST(NumberFormattingTest, WritesValuesOfAtMostTheBoundInABase) {
  // 2^332192 - 1 has 100,000 digits, 2^332193 - 1 one more.
  const std::string largest = AllOnesValue(332192);
  const std::string tooLong = AllOnesValue(332193);
  ASSERT_EQ(largest.size(), kMaxDecimalDigitsInBase);
  ASSERT_EQ(tooLong.size(), kMaxDecimalDigitsInBase + 1);
  // 332192 / 4 = 83048 hex digits, and 332192 = 3 * 110730 + 2 octal. The bound counts the value's
  // digits, not the text's, so leading zeros and a zero fraction keep a text within it. Under d
  // the bound does not apply, and a too-long value writes itself.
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
  // 10^999 has 1000 digits: a "1" and then 333 groups of ",000".
  const std::string value = "1" + std::string(999, '0');
  std::string grouped = "1";
  for (int i = 0; i < 333; ++i) grouped += ",000";
  EXPECT_EQ(Formatted(value, ","), grouped);
  // Adding ".5" and rounding to no places rounds half away from zero to 10^999 + 1, so the last
  // "0" becomes "1".
  EXPECT_EQ(Formatted(value + ".5", ",.0f"), grouped.substr(0, grouped.size() - 1) + "1");
}

}  // namespace
}  // namespace kolvane
