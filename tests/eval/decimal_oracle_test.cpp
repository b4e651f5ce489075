#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "decimal_oracle.h"
#include "eval/decimal/decimal.h"

namespace kolvane {
namespace {

using namespace oracle;

// How long operands are made up limb by limb: runs of 0s and 9s put carries and borrows, and
// halves that are zero, at the limb borders where products are split.
enum class LimbPattern { kRandom, kNines, kRuns, kZeroLowHalf };
constexpr LimbPattern kLimbPatterns[] = {LimbPattern::kRandom, LimbPattern::kNines,
                                         LimbPattern::kRuns, LimbPattern::kZeroLowHalf};

class OperandSource {
 public:
  explicit OperandSource(std::uint32_t seed) : random_(seed) {}

  int Pick(int bound) { return std::uniform_int_distribution<int>(0, bound)(random_); }
  template <typename Items>
  auto PickFrom(const Items& items) {
    return items[static_cast<std::size_t>(Pick(static_cast<int>(std::size(items)) - 1))];
  }

  Operand Next() {
    // Short operands are common in rules; long ones and runs of 0 and 9 reach limb borders,
    // carries and the rare corrections of long division.
    const int integerDigits = Pick(4) == 0 ? Pick(300) : Pick(12);
    const int fractionDigits = Pick(3) == 0 ? Pick(120) : Pick(4);
    const int style = Pick(4);
    const bool negative = Pick(3) == 0;
    std::string all;
    for (int i = 0; i < integerDigits + fractionDigits; ++i) all += Digit(style);
    if (Pick(20) == 0) all = std::string(all.size(), '0');
    if (Pick(20) == 0) all = "1" + std::string(static_cast<std::size_t>(fractionDigits), '0');
    return MakeOperand(negative, all, fractionDigits);
  }

  // An operand of exactly `limbs` limbs, a third of them after the point when `withFraction`.
  Operand NextOfLimbs(std::size_t limbs, LimbPattern pattern, bool withFraction) {
    std::string all;
    int runLeft = 0;
    int runStyle = 0;
    for (std::size_t i = 0; i < limbs; ++i) {
      if (runLeft-- == 0) {
        runLeft = Pick(30);
        runStyle = Pick(2);
      }
      int style = 2;  // 0: zeros, 1: nines, 2: random digits
      if (pattern == LimbPattern::kNines) style = 1;
      if (pattern == LimbPattern::kRuns) style = runStyle;
      if (pattern == LimbPattern::kZeroLowHalf && i >= limbs / 2) style = 0;
      for (int digit = 0; digit < 9; ++digit) all += style == 0 ? '0' : style == 1 ? '9' : Digit(2);
    }
    all.front() = '9';
    const int fractionDigits = withFraction ? 9 * static_cast<int>(limbs / 3) : 0;
    return MakeOperand(Pick(1) == 0, all, fractionDigits);
  }

  // Operands on either side of where 64- and 128-bit arithmetic stops being enough: magnitudes
  // around 2^63, 2^64, 2^128 and powers of ten, with fractions around one and two limbs, also
  // as the integer part; and ones, zeros and negative zeros.
  Operand NextNearLimits() {
    static const std::vector<std::string> limits = Limits();
    static constexpr int kFractions[] = {0, 0, 0, 1, 8, 9, 10, 11, 17, 18, 19, 27};
    static constexpr int kLengths[] = {1, 8, 9, 10, 17, 18, 19, 20, 27, 28, 35, 36, 37};
    const int fractionDigits = PickFrom(kFractions);
    const auto fraction = static_cast<std::size_t>(fractionDigits);
    std::string all;
    switch (Pick(4)) {
      case 0:
        all = Pick(1) == 0 ? "1" + std::string(fraction, '0') : std::string(fraction + 1, '0');
        break;
      case 1:
        for (int i = PickFrom(kLengths); i > 0; --i) all += Digit(Pick(2));
        break;
      case 2:
        // A limit as the integer part.
        all = PickFrom(limits);
        for (std::size_t i = 0; i < fraction; ++i) all += Digit(2);
        break;
      default:
        // A limit as the integer that holds the magnitude.
        all = PickFrom(limits);
        break;
    }
    const bool negative = Pick(2) == 0;
    return MakeOperand(negative, all, fractionDigits);
  }

 private:
  static std::vector<std::string> Limits() {
    std::vector<mpz_class> centres;
    for (const unsigned long bits : {32, 63, 64, 65, 127, 128}) {
      centres.push_back(mpz_class(1) << bits);
    }
    for (const long digits : {9, 18, 19, 27, 36, 37}) centres.push_back(PowerOfTen(digits));
    // Dividends that a quotient at scale 11 or 18 raises to about 2^128.
    for (const long scale : {11, 18}) centres.push_back((mpz_class(1) << 128) / PowerOfTen(scale));
    std::vector<std::string> limits;
    for (const mpz_class& centre : centres) {
      for (const int offset : {-1, 0, 1}) limits.push_back(mpz_class(centre + offset).get_str());
    }
    return limits;
  }

  char Digit(int style) {
    switch (style) {
      case 0:
        return "09"[Pick(1)];
      case 1:
        return Pick(5) == 0 ? static_cast<char>('1' + Pick(8)) : '0';
      default:
        return static_cast<char>('0' + Pick(9));
    }
  }

  std::mt19937 random_;
};

void ExpectResult(const Decimal& result, const Expected& expected, const std::string& what) {
  EXPECT_EQ(result.ToText(), expected.text) << what;
  EXPECT_EQ(result.FractionWidth(), expected.width) << what;
  Decimal dropped;
  dropped.Copy(result);
  dropped.DropSurplusFraction();
  EXPECT_EQ(dropped.ToText(), expected.text) << "dropped surplus of " << what;
  EXPECT_EQ(dropped.FractionWidth(), TextWidth(expected.text)) << "dropped surplus of " << what;
}

// Digits of a number text, the sign and the point not counted.
std::size_t DigitsOf(const std::string& text) {
  return text.size() - (text.find('.') != std::string::npos) - (text.front() == '-');
}

void CheckProduct(const Decimal& x, const Decimal& y, const Expected& expected,
                  const std::string& pair) {
  ExpectResult(Decimal::Multiply(x, y), expected, "product of " + pair);
}

void CheckOperations(const Operand& a, const Operand& b, int scale) {
  Decimal x;
  Decimal y;
  ASSERT_TRUE(x.FromText(a.text));
  ASSERT_TRUE(y.FromText(b.text));
  ASSERT_EQ(x.FractionWidth(), a.Width()) << a.text;
  const std::string pair = a.text + " and " + b.text;

  ExpectResult(Decimal::Add(x, y), ExpectedSum(a, b, false), "sum of " + pair);
  ExpectResult(Decimal::Subtract(x, y), ExpectedSum(a, b, true), "difference of " + pair);
  CheckProduct(x, y, ExpectedProduct(a, b), pair);
  ExpectResult(Decimal::Remainder(x, y), ExpectedRemainder(a, b), "remainder of " + pair);
  long kept = 0;
  const Expected quotient = ExpectedQuotient(a, b, scale, &kept);
  const std::string at = " at " + std::to_string(scale);
  ExpectResult(Decimal::Divide(x, y, scale), quotient, "quotient of " + pair + at);
  EXPECT_EQ(Decimal::QuotientFractionDigits(x, y, scale), kept) << pair << at;
}

void CheckPower(const Operand& base, unsigned long k) {
  if (base.digits == 0 || IsOne(base)) return;
  mpz_class raised;
  mpz_pow_ui(raised.get_mpz_t(), base.digits.get_mpz_t(), k);
  const std::string text =
      Canonical(base.negative && k % 2 == 1, raised, base.fractionDigits * static_cast<long>(k));
  const std::size_t digits = DigitsOf(text);
  Decimal x;
  ASSERT_TRUE(x.FromText(base.text));
  const std::optional<Decimal> power = Decimal::Power(x, k, digits);
  ASSERT_TRUE(power.has_value()) << base.text << " ^ " << k;
  ExpectResult(*power, {text, base.Width() * static_cast<int>(k)},
               base.text + " ^ " + std::to_string(k));
  EXPECT_FALSE(Decimal::Power(x, k, digits - 1).has_value()) << base.text << " ^ " << k;
}

// `rounds` pairs drawn by `next`, a tenth of them equal, mostly at the evaluator's scale.
void CheckRandomPairs(OperandSource& source, Operand (OperandSource::*next)(), int rounds) {
  for (int round = 0; round < rounds; ++round) {
    const Operand a = (source.*next)();
    const Operand b = source.Pick(10) == 0 ? a : (source.*next)();
    const int scale = source.Pick(3) == 0 ? source.Pick(40) - 2 : 11;
    CheckOperations(a, b, scale);
  }
}

TEST(DecimalOracleTest, ArithmeticAgreesWithIntegerArithmetic) {
  OperandSource source(20240611);
  CheckRandomPairs(source, &OperandSource::Next, 10000);
}

TEST(DecimalOracleTest, ArithmeticAgreesNearTheLimitsOfMachineIntegers) {
  OperandSource source(1);
  CheckRandomPairs(source, &OperandSource::NextNearLimits, 20000);
}

TEST(DecimalOracleTest, LongProductsAgreeWithIntegerArithmetic) {
  // Limb counts from short enough for schoolbook to several levels of splitting, balanced and
  // not, odd and even.
  constexpr std::size_t kSizes[][2] = {
      {112, 112},   {113, 113}, {150, 223},  {224, 224}, {225, 449}, {500, 500},  {999, 1001},
      {2000, 2000}, {60, 3000}, {112, 1000}, {113, 225}, {113, 226}, {300, 4000}, {1500, 2999},
  };
  OperandSource source(5);
  for (const auto& [limbsA, limbsB] : kSizes) {
    for (const LimbPattern pattern : kLimbPatterns) {
      const Operand a = source.NextOfLimbs(limbsA, pattern, source.Pick(1) == 0);
      const Operand b =
          source.NextOfLimbs(limbsB, source.PickFrom(kLimbPatterns), source.Pick(1) == 0);
      Decimal x;
      Decimal y;
      ASSERT_TRUE(x.FromText(a.text));
      ASSERT_TRUE(y.FromText(b.text));
      const std::string pair = std::to_string(limbsA) + " by " + std::to_string(limbsB) +
                               " limbs, pattern " + std::to_string(static_cast<int>(pattern));
      CheckProduct(x, y, ExpectedProduct(a, b), pair);
      CheckProduct(y, x, ExpectedProduct(b, a), "swapped " + pair);
    }
  }
}

TEST(DecimalOracleTest, PowersOfLongBasesAgreeWithIntegerArithmetic) {
  OperandSource source(6);
  for (const LimbPattern pattern : kLimbPatterns) {
    for (const std::size_t limbs : {113, 400}) {
      for (const unsigned long k : {2, 3, 5}) {
        CheckPower(source.NextOfLimbs(limbs, pattern, source.Pick(1) == 0), k);
      }
    }
  }
}

TEST(DecimalOracleTest, PowerAgreesWithIntegerArithmetic) {
  OperandSource source(7);
  for (int round = 0; round < 300; ++round) {
    const Operand base = source.Next();
    CheckPower(base, 2 + static_cast<unsigned long>(source.Pick(40)));
  }
}

TEST(DecimalOracleTest, PowerAgreesNearTheLimitsOfMachineIntegers) {
  OperandSource source(11);
  for (int round = 0; round < 2000; ++round) {
    const Operand base = source.NextNearLimits();
    CheckPower(base, 2 + static_cast<unsigned long>(source.Pick(6)));
  }
  // Bases whose k-th power, as the integer that holds it, is just below or above 2^128.
  const mpz_class limit = mpz_class(1) << 128;
  for (unsigned long k = 2; k <= 8; ++k) {
    mpz_class root;
    mpz_root(root.get_mpz_t(), limit.get_mpz_t(), k);
    for (const int offset : {0, 1}) {
      for (const int fractionDigits : {0, 9}) {
        const std::string digits = mpz_class(root + offset).get_str();
        CheckPower(MakeOperand(false, digits, fractionDigits), k);
      }
    }
  }
}

}  // namespace
}  // namespace kolvane
