/*
 * Tests Decimal as an exact signed decimal with a fraction width W, covering reading and canonical
 * writing, Copy, DropSurplusFraction, the arithmetic operations, division at chosen scales,
 * QuotientFractionDigits and Power under a digit limit. Every operand comes through Read, so a
 * fixture that fails to parse is reported along with the result it leads to. Each row states both
 * the canonical text and the W the result ends with, because the W of one result decides how many
 * digits a later quotient keeps. The expected widths all come in steps of nine: one to nine
 * fraction digits end at 9, ten to eighteen at 18.
 */
#include "eval/decimal/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kolvane {
namespace {

// Reports a refused fixture as a failure but still returns the value, which a refused text leaves
// at zero, so the case goes on and shows its own mismatch too.
Decimal Read(std::string_view text) {
  Decimal value;
  EXPECT_TRUE(value.FromText(text)) << "text '" << text << "'";
  return value;
}

// A number text, the canonical text of its value and the fraction width it ends with.
struct TextCase {
  std::string text;
  std::string canonical;
  // FractionWidth after reading: 0 without a point, and at least 9 with one, even when only zeros
  // follow, as in 0.000000000.
  int width;
};

TEST(DecimalTest, ReadsNumbersAndWritesCanonicalText) {
  // Leading zeros and a plus sign vanish, and trailing fraction zeros leave the text but not W. A
  // negative zero keeps its sign, so -0.0 writes -0 at W 9.
  const TextCase cases[] = {
      {"0", "0", 0},
      {"007", "7", 0},
      {"0000000000007", "7", 0},
      {"+5", "5", 0},
      {"00.5", "0.5", 9},
      {"12.50", "12.5", 9},
      {"100.0", "100", 9},
      {"0.000000000", "0", 9},
      {"2.5", "2.5", 9},
      {"2.500000000", "2.5", 9},
      {"2.5000000000", "2.5", 18},
      {"-3", "-3", 0},
      {"-0.5", "-0.5", 9},
      {"-0.05", "-0.05", 9},
      {"-0.0", "-0", 9},
      {"-0", "-0", 0},
      {"-05", "-5", 0},
      {"-00.5", "-0.5", 9},
      {"-007", "-7", 0},
      {"1000000000", "1000000000", 0},
      {"999999999.999999999", "999999999.999999999", 9},
      {"0.0000000001", "0.0000000001", 18},
      {"123456789012345678901234567890.000000000100000000000",
       "123456789012345678901234567890.0000000001", 27},
  };
  for (const auto& [text, canonical, width] : cases) {
    const Decimal value = Read(text);
    EXPECT_EQ(value.ToText(), canonical) << "text '" << text << "'";
    EXPECT_EQ(value.FractionWidth(), width) << "text '" << text << "'";
    // AppendText must add the same canonical text after what the string already holds, not replace
    // it.
    std::string appended = "x=";
    value.AppendText(appended);
    EXPECT_EQ(appended, "x=" + canonical);
  }
}

// A refusal resets the value completely: starting from -12.5, every refused text leaves 0, not
// negative, at W 0. A point needs digits on both sides, and spaces, exponents, hex prefixes and
// misplaced signs are refused.
TEST(DecimalTest, RefusesTextsThatAreNoNumberAndLeavesZero) {
  const std::string texts[] = {"",    "5.", "-3.", ".5",   "-.5", "-",   "1.2.3",    "5-",  "--5",
                               "1e5", " 5", "5 ",  "1..2", "-+5", "0x1", "\xB6\xFE", "5.-", "-0."};
  for (const std::string& text : texts) {
    Decimal value = Read("-12.5");
    EXPECT_FALSE(value.FromText(text)) << "text '" << text << "'";
    EXPECT_EQ(value.ToText(), "0") << "text '" << text << "'";
    EXPECT_FALSE(value.IsNegative());
    EXPECT_EQ(value.FractionWidth(), 0);
  }
}

// Copy takes the value, sign and W of the source, and later changes to the source leave the copy
// untouched. The source is a negative zero with ten fraction digits, so the copy must show -0,
// IsNegative, IsZero and W 18 at once.
TEST(DecimalTest, CopyTakesEverythingAndStaysIndependent) {
  Decimal source = Read("-0.0000000000");
  Decimal copy = Read("123.5");
  copy.Copy(source);
  ASSERT_TRUE(source.FromText("9"));
  EXPECT_EQ(copy.ToText(), "-0");
  EXPECT_TRUE(copy.IsNegative());
  EXPECT_TRUE(copy.IsZero());
  EXPECT_EQ(copy.FractionWidth(), 18);
}

// Each W drops to the smallest step of nine that still holds the canonical fraction digits. So
// 2.5000000000 goes from 18 to 9 and 100.000000000000 from 18 to 0, while 0.0000000001 needs ten
// digits and stays at 18; -0.0 keeps its sign but drops to W 0.
TEST(DecimalTest, DropSurplusFractionKeepsWhatTheTextNeeds) {
  const TextCase cases[] = {
      {"2.5000000000", "2.5", 9},
      {"100.000000000000", "100", 0},
      {"-0.0", "-0", 0},
      {"0.0000000001", "0.0000000001", 18},
      {"1000000000.000000000", "1000000000", 0},
  };
  for (const auto& [text, canonical, width] : cases) {
    Decimal value = Read(text);
    value.DropSurplusFraction();
    EXPECT_EQ(value.ToText(), canonical) << "text '" << text << "'";
    EXPECT_EQ(value.FractionWidth(), width) << "text '" << text << "'";
  }
}

// Results of one operation at scale 11: canonical text and W.
TEST(DecimalTest, OperationsFollowTheSignAndWidthRules) {
  struct Case {
    std::string a;
    char op;
    std::string b;
    std::string result;
    int width;
  };
  // A nonzero sum or difference ends at the larger operand W: 3 - 1.0 gives 2 at W 9. Quotients
  // are cut toward zero, not rounded, so -2/3 gives -0.66666666666. A zero divisor gives 0 for a
  // quotient but returns the dividend for a remainder. A remainder takes the dividend's sign: -7 %
  // 3 is -1 and 7 % -3 is 1.
  const Case cases[] = {
      // Sums and differences.
      {"0.1", '+', "0.2", "0.3", 9},
      {"1", '-', "1", "0", 0},
      {"1", '-', "1.0", "0", 0},
      {"-0.5", '+', "0.5", "0", 0},
      {"5", '-', "7", "-2", 0},
      {"-5", '-', "-7", "2", 0},
      {"-5", '+', "3.25", "-1.75", 9},
      {"99999999999999999999", '+', "1", "100000000000000000000", 0},
      {"1.5", '+', "1.5000000000", "3", 18},
      {"3", '-', "1.0", "2", 9},
      {"1000000000", '-', "0.000000001", "999999999.999999999", 9},
      {"-1000000000000000000", '+', "999999999999999999.5", "-0.5", 9},
      // Negative zeros.
      {"-0.0", '+', "-0.0", "-0", 9},
      {"-0.0", '-', "0", "-0", 9},
      {"-0.0", '+', "0", "0", 0},
      {"0", '-', "-0.0", "0", 9},
      {"-0", '-', "-0", "0", 0},
      {"-0.0", '*', "5", "0", 0},
      {"-0.0", '*', "-0.0", "0", 0},
      {"-0.0", '/', "5", "0", 0},
      // Products.
      {"2", '*', "0.5", "1", 9},
      {"1.5", '*', "2", "3", 9},
      {"2.50", '*', "1", "2.5", 9},
      {"1", '*', "2.50", "2.5", 9},
      {"-1.0", '*', "-0.5", "0.5", 9},
      {"1.0", '*', "1.000000000000", "1", 18},
      {"1.000000000000", '*', "-1.0", "-1", 9},
      {"0.001", '*', "0.001", "0.000001", 18},
      {"0.5", '*', "0.5", "0.25", 18},
      {"123.456", '*', "-1000000000", "-123456000000", 9},
      {"123456789012345678901234567890", '*', "987654321098765432109876543210",
       "121932631137021795226185032733622923332237463801111263526900", 0},
      // Quotients.
      {"10", '/', "4", "2.5", 18},
      {"1", '/', "3", "0.33333333333", 18},
      {"2", '/', "3", "0.66666666666", 18},
      {"-2", '/', "3", "-0.66666666666", 18},
      {"-7", '/', "2", "-3.5", 18},
      {"7", '/', "-2", "-3.5", 18},
      {"-7", '/', "-2", "3.5", 18},
      {"-2", '/', "2", "-1", 18},
      {"1", '/', "0", "0", 0},
      {"0", '/', "5", "0", 0},
      {"0", '/', "0", "0", 0},
      {"1.1234567891", '/', "3", "0.374485596366666666", 18},
      {"1.123456789", '/', "3", "0.37448559633", 18},
      {"5", '/', "1000000000000", "0.000000000005", 18},
      {"123", '/', "1000000000000000", "0.0000000000001", 18},
      {"1", '/', "2000000000000", "0", 0},
      {"0.0000000005", '/', "5", "0.0000000001", 18},
      {"5", '/', "0.0000000005", "10000000000", 18},
      {"1", '/', "1000000000", "0.000000001", 18},
      {"123456789", '/', "0.001", "123456789000", 18},
      {"100000000000000000000", '/', "3333333333333", "30000000.000003", 18},
      {"-98765432109876543210.5", '/', "123456789.123456789", "-800000006570.00006050205", 18},
      {"0.123456789123", '/', "1", "0.123456789123", 18},
      {"0.123456789123", '/', "-1", "-0.123456789123", 18},
      {"2.5", '/', "1.000000000000", "2.5", 9},
      {"-1", '/', "300000000000000", "-0", 0},
      {"3", '/', "3", "1", 18},
      {"-2.5", '/', "-2.50000000000", "1", 18},
      {"3", '/', "-3", "-1", 18},
      // Remainders.
      {"7", '%', "3", "1", 0},
      {"-7", '%', "3", "-1", 0},
      {"7", '%', "-3", "1", 0},
      {"-7", '%', "-3", "-1", 0},
      {"-100", '%', "7", "-2", 0},
      {"5.5", '%', "2", "1.5", 9},
      {"5.5", '%', "2.000000000000", "1.5", 18},
      {"2.75", '%', "0.5", "0.25", 9},
      {"-2.75", '%', "0.5", "-0.25", 9},
      {"-2", '%', "5", "-2", 0},
      {"0.5", '%', "2.000000000000", "0.5", 9},
      {"7.5", '%', "-1", "0.5", 9},
      {"7.5", '%', "1.000000000000", "0.5", 9},
      {"7", '%', "1", "0", 0},
      {"-6", '%', "3", "0", 0},
      {"1", '%', "0.5", "0", 0},
      {"-0.0", '%', "5", "-0", 9},
      {"0.0", '%', "5", "0", 0},
      {"0", '%', "5", "0", 0},
      {"5", '%', "0", "5", 0},
      {"-5", '%', "0", "-5", 0},
      {"-5.5", '%', "0.0", "-5.5", 9},
      {"1000000000000000000000000000001", '%', "1000000000000", "1", 0},
      {"123456789012345678901234567890", '%', "987654321987", "645722545959", 0},
      // The first estimate of the quotient limb is one too large here, 2 for 1.
      {"1000000000000000000000000000", '%', "500000000000000000999999999",
       "499999999999999999000000001", 0},
      // Just inside and just past what 128 bits hold.
      {"18446744073709551615", '*', "18446744073709551617",
       "340282366920938463463374607431768211455", 0},
      {"18446744073709551616", '*', "18446744073709551616",
       "340282366920938463463374607431768211456", 0},
      {"3402823669209384634633746074", '/', "7", "486117667029912090661963724.85714285714", 18},
      {"3402823669209384634633746075", '/', "7", "486117667029912090661963725", 18},
      {"99999999999999999999.5", '%', "0.000000000000000007", "0.000000000000000005", 18},
      {"999999999999999999999.5", '%', "0.000000000000000007", "0.000000000000000002", 18},
      {"999999999999999999999999999999999999", '+', "1", "1000000000000000000000000000000000000",
       0},
  };
  // The default branch serves '%', and every quotient in this table is taken at scale 11.
  for (const auto& [a, op, b, result, width] : cases) {
    const Decimal x = Read(a);
    const Decimal y = Read(b);
    Decimal z;
    switch (op) {
      case '+':
        z = Decimal::Add(x, y);
        break;
      case '-':
        z = Decimal::Subtract(x, y);
        break;
      case '*':
        z = Decimal::Multiply(x, y);
        break;
      case '/':
        z = Decimal::Divide(x, y, 11);
        break;
      default:
        z = Decimal::Remainder(x, y);
        break;
    }
    EXPECT_EQ(z.ToText(), result) << a << ' ' << op << ' ' << b;
    EXPECT_EQ(z.FractionWidth(), width) << a << ' ' << op << ' ' << b;
  }
}

// The W of a quotient is the step of nine that holds its kept digits: scale 20 gives W 27, and
// scale 1000 gives 1008 = 112 × 9. Any scale below zero, down to the int32 minimum, gives 0 at W 0
// even for 2/1. Scale 0 cuts toward zero, so -10/3 gives -3.
TEST(DecimalTest, DividesToOtherScales) {
  struct Case {
    std::string a;
    std::string b;
    std::int32_t scale;
    std::string result;
    int width;
  };
  const Case cases[] = {
      {"1", "3", 0, "0", 0},
      {"10", "3", 0, "3", 0},
      {"-10", "3", 0, "-3", 0},
      {"1", "3", 20, "0.33333333333333333333", 27},
      {"1", "7", 9, "0.142857142", 9},
      {"1", "3", -1, "0", 0},
      {"2", "1", -1, "0", 0},
      {"3", "3", -1, "0", 0},
      {"3", "3", 0, "1", 0},
      {"3", "3", 10, "1", 18},
      {"2", "3", 1000, "0." + std::string(1000, '6'), 1008},
      {"1000000000000000000000000000", "500000000000000000999999999", 0, "1", 0},
      {"-1", "3", std::numeric_limits<std::int32_t>::min(), "0", 0},
  };
  for (const auto& [a, b, scale, result, width] : cases) {
    const Decimal quotient = Decimal::Divide(Read(a), Read(b), scale);
    EXPECT_EQ(quotient.ToText(), result) << a << " / " << b << " at " << scale;
    EXPECT_EQ(quotient.FractionWidth(), width) << a << " / " << b << " at " << scale;
  }
}

// In these four rows each quotient keeps the larger of scale 11 and its dividend's W, so W 18
// yields 18 digits while W 9 falls back to 11.
TEST(DecimalTest, WidthOfAResultDecidesTheDigitsOfALaterQuotient) {
  const Decimal three = Read("3");
  const Decimal seven = Read("7");
  // W 18 from the product of two W 9 operands.
  EXPECT_EQ(Decimal::Divide(Decimal::Multiply(Read("0.5"), Read("0.5")), three, 11).ToText(),
            "0.083333333333333333");
  // W 18 of the sum, though the value needs one digit.
  EXPECT_EQ(Decimal::Divide(Decimal::Add(Read("1"), Read("0.0000000000")), three, 11).ToText(),
            "0.333333333333333333");
  // W 18 of a first quotient carries into the second.
  EXPECT_EQ(Decimal::Divide(Decimal::Divide(Read("1"), three, 11), seven, 11).ToText(),
            "0.047619047618571428");
  // A remainder of a smaller dividend keeps its W 9, not the divisor's 18.
  EXPECT_EQ(
      Decimal::Divide(Decimal::Remainder(Read("0.5"), Read("2.000000000000")), three, 11).ToText(),
      "0.16666666666");
}

// The expected counts match what Divide writes: 1.1234567891 / 3 at scale 11 keeps 18, and the
// operations table expects 0.374485596366666666 with 18 digits. A tiny quotient can ask for more
// than the scale, as 1 / 10^30 asks for 30. A negative scale, a zero dividend or a zero divisor
// gives 0.
TEST(DecimalTest, QuotientFractionDigitsNamesTheDigitsKept) {
  struct Case {
    std::string a;
    std::string b;
    std::int32_t scale;
    std::int64_t digits;
  };
  const Case cases[] = {
      {"1", "3", 11, 11},
      {"1", "3", 20, 20},
      {"1", "3", 0, 0},
      {"1.1234567891", "3", 11, 18},
      {"5", "1000000000000", 11, 12},
      {"1", "2000000000000", 11, 12},
      {"1", "1000000000000000000000000000000", 11, 30},
      {"0.0000000005", "5", 11, 18},
      {"0.0000000000000000001", "5", 11, 27},
      {"5", "0.0000000005", 11, 11},
      {"123.4", "0.05", 11, 11},
      {"0.05", "123.4", 11, 11},
      {"0.05", "12345678901234.4", 11, 15},
      {"-3", "3", 11, 11},
      {"1", "3", -1, 0},
      {"0", "3", 11, 0},
      {"3", "0", 11, 0},
      {"0.5", "-1.0", 11, 0},
      {"-3.0", "-3", 11, 0},
  };
  for (const auto& [a, b, scale, digits] : cases) {
    EXPECT_EQ(Decimal::QuotientFractionDigits(Read(a), Read(b), scale), digits)
        << a << " / " << b << " at " << scale;
  }
}

// A base with W w raised to k ends at W k × w, so 0.5^3 gives W 27. Magnitudes 0 and 1 are not
// multiplied out: -1.000000000 to the largest k keeps W 9, and -0.0 squared ends at plain 0 with W
// 0. The limit counts integer and fraction digits alike, so 0.125 counts four and 1.5 two. For
// 2.000000000^300000000, W would be 9 × 300000000 = 2700000000, past 2147483647, so the result is
// nullopt.
TEST(DecimalTest, PowerMatchesRepeatedProductsAndHonoursTheDigitLimit) {
  constexpr std::uint64_t kHuge = std::uint64_t{1} << 63;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
  struct Case {
    std::string base;
    std::uint64_t k;
    std::size_t maxDigits;
    std::optional<std::string> result;
    int width;
  };
  const Case cases[] = {
      {"2", 10, kAny, "1024", 0},
      {"-2", 3, kAny, "-8", 0},
      {"-2", 4, kAny, "16", 0},
      {"0.5", 3, kAny, "0.125", 27},
      {"2.50", 2, kAny, "6.25", 18},
      {"-1.5", 3, kAny, "-3.375", 27},
      {"-0.1", 3, kAny, "-0.001", 27},
      {"2.000000000", 3, kAny, "8", 27},
      {"1.5", 1, kAny, "1.5", 9},
      {"-0.0", 1, kAny, "-0", 9},
      {"-0.0", 2, kAny, "0", 0},
      {"5", 0, kAny, "1", 0},
      {"123456789", 4, kAny, "232305722798259244150093798251441", 0},
      // Magnitudes 0 and 1 cost nothing at any k.
      {"0", kHuge, kAny, "0", 0},
      {"-1", kHuge, kAny, "1", 0},
      {"-1", kHuge + 1, kAny, "-1", 0},
      {"-1.000000000", kMax, kAny, "-1", 9},
      {"1.0", kMax, 1, "1", 9},
      {"1", 7, 0, std::nullopt, 0},
      // The limit counts every digit; a result of exactly maxDigits digits is allowed.
      {"2", 10, 4, "1024", 0},
      {"2", 10, 3, std::nullopt, 0},
      {"-10", 5, 6, "-100000", 0},
      {"-10", 5, 5, std::nullopt, 0},
      {"0.5", 3, 4, "0.125", 27},
      {"0.5", 3, 3, std::nullopt, 0},
      {"1000000000", 2, 19, "1000000000000000000", 0},
      {"1000000000", 2, 18, std::nullopt, 0},
      {"2", kHuge, 1000, std::nullopt, 0},
      {"0.5", kMax, kAny, std::nullopt, 0},
      {"10", kMax, kAny, std::nullopt, 0},
      {"1.5", 1, 1, std::nullopt, 0},
      // Just inside and just past what 128 bits hold.
      {"18446744073709551615", 2, kAny, "340282366920938463426481119284349108225", 0},
      {"18446744073709551616", 2, kAny, "340282366920938463463374607431768211456", 0},
      {"0.000000001", 3, kAny, "0.000000000000000000000000001", 27},
      {"0.000000001", 1000000, 1000, std::nullopt, 0},
      // W would pass what an int holds.
      {"2.000000000", 300000000, kAny, std::nullopt, 0},
  };
  for (const auto& [base, k, maxDigits, result, width] : cases) {
    const std::optional<Decimal> power = Decimal::Power(Read(base), k, maxDigits);
    // ASSERT stops the test at the first presence mismatch, so the dereference below never meets
    // an empty optional.
    ASSERT_EQ(power.has_value(), result.has_value()) << base << " ^ " << k << " in " << maxDigits;
    if (!power) continue;
    EXPECT_EQ(power->ToText(), *result) << base << " ^ " << k;
    EXPECT_EQ(power->FractionWidth(), width) << base << " ^ " << k;
  }
}

// Each digits value is the exact digit count of the result, measured below as the text length
// minus the point and the sign. The limit at that count must succeed and one less must fail. For
// example, 10^100000 has 100001 digits, and 0.5^1000 has 1001: a leading 0 and 1000 fraction
// digits.
TEST(DecimalTest, PowerLimitIsExactForLongResults) {
  struct Case {
    std::string base;
    std::uint64_t k;
    std::size_t digits;
  };
  const Case cases[] = {
      {"10", 100000, 100001}, {"0.5", 1000, 1001},  {"2", 3321, 1000},
      {"-3", 20959, 10000},   {"9.99", 1000, 3000},
  };
  for (const auto& [base, k, digits] : cases) {
    const std::optional<Decimal> power = Decimal::Power(Read(base), k, digits);
    ASSERT_TRUE(power.has_value()) << base << " ^ " << k;
    const std::string text = power->ToText();
    EXPECT_EQ(text.size() - (text.find('.') != std::string::npos) - power->IsNegative(), digits)
        << base << " ^ " << k;
    EXPECT_FALSE(Decimal::Power(Read(base), k, digits - 1).has_value()) << base << " ^ " << k;
  }
}

}  // namespace
}  // namespace kolvane
