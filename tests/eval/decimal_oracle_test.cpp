#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "eval/decimal.h"

namespace kolvane {
namespace {

// A random operand: its text, and its value as digits / 10^fractionDigits kept by GMP.
struct Operand {
  std::string text;
  bool negative = false;
  mpz_class digits;  // the magnitude without the point
  int fractionDigits = 0;

  int Width() const { return (fractionDigits + 8) / 9 * 9; }
  // Position of the leading digit; only for non-zero values.
  long Leading() const { return static_cast<long>(digits.get_str().size()) - fractionDigits; }
};

mpz_class PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

// The operand whose text has `fractionDigits` of the digits `all` after the point.
Operand MakeOperand(bool negative, std::string all, int fractionDigits, bool withPoint) {
  const auto fraction = static_cast<std::size_t>(fractionDigits);
  if (all.size() <= fraction) all.insert(0, fraction + 1 - all.size(), '0');
  Operand operand;
  operand.negative = negative;
  operand.text = (negative ? "-" : "") + all.substr(0, all.size() - fraction);
  if (withPoint) operand.text += "." + all.substr(all.size() - fraction);
  operand.digits = mpz_class(all, 10);
  operand.fractionDigits = fractionDigits;
  return operand;
}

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
    return MakeOperand(negative, all, fractionDigits, fractionDigits > 0 || Pick(8) == 0);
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
    return MakeOperand(negative, all, fractionDigits, fractionDigits > 0 || Pick(8) == 0);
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

// The canonical text of (negative ? -1 : 1) * magnitude / 10^fractionDigits.
std::string Canonical(bool negative, const mpz_class& magnitude, long fractionDigits) {
  std::string digits = magnitude.get_str();
  if (static_cast<long>(digits.size()) <= fractionDigits) {
    digits.insert(0, static_cast<std::size_t>(fractionDigits + 1) - digits.size(), '0');
  }
  std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(fractionDigits));
  std::string fraction = digits.substr(text.size());
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (!fraction.empty()) text += "." + fraction;
  return (negative ? "-" : "") + text;
}

struct Expected {
  std::string text;
  int width;
};

// The two operands brought to a common number of fraction digits.
struct Aligned {
  mpz_class a;
  mpz_class b;
  int fractionDigits;
};

Aligned Align(const Operand& a, const Operand& b) {
  const int common = std::max(a.fractionDigits, b.fractionDigits);
  return {a.digits * PowerOfTen(common - a.fractionDigits),
          b.digits * PowerOfTen(common - b.fractionDigits), common};
}

bool IsOne(const Operand& x) {
  return x.digits == PowerOfTen(x.fractionDigits);
}

Expected ExpectedSum(const Operand& a, const Operand& b, bool subtract) {
  const bool bNegative = b.negative != subtract;
  const Aligned aligned = Align(a, b);
  const mpz_class sum =
      (a.negative ? -aligned.a : aligned.a) + (bNegative ? -aligned.b : aligned.b);
  const int width = std::max(a.Width(), b.Width());
  if (sum != 0) return {Canonical(sum < 0, abs(sum), aligned.fractionDigits), width};
  if (a.negative == bNegative) return {a.negative ? "-0" : "0", width};
  return {"0", 0};
}

Expected ExpectedProduct(const Operand& a, const Operand& b) {
  if (a.digits == 0 || b.digits == 0) return {"0", 0};
  const int width = IsOne(a) ? b.Width() : IsOne(b) ? a.Width() : a.Width() + b.Width();
  return {
      Canonical(a.negative != b.negative, a.digits * b.digits, a.fractionDigits + b.fractionDigits),
      width};
}

Expected ExpectedQuotient(const Operand& a, const Operand& b, int scale, long* kept) {
  *kept = 0;
  const bool negative = a.negative != b.negative;
  if (scale < 0 || a.digits == 0 || b.digits == 0) return {"0", 0};
  if (IsOne(b)) return {Canonical(negative, a.digits, a.fractionDigits), a.Width()};
  const Aligned aligned = Align(a, b);
  if (!negative && aligned.a == aligned.b) return {"1", (scale + 8) / 9 * 9};
  *kept = std::max({static_cast<long>(scale), static_cast<long>(a.Width() - b.Width()),
                    b.Leading() - a.Leading()});
  const mpz_class quotient = aligned.a * PowerOfTen(*kept) / aligned.b;
  if (quotient == 0) return {negative ? "-0" : "0", 0};
  return {Canonical(negative, quotient, *kept), static_cast<int>((*kept + 8) / 9 * 9)};
}

Expected ExpectedRemainder(const Operand& a, const Operand& b) {
  if (a.digits == 0) return {a.negative ? "-0" : "0", a.negative ? a.Width() : 0};
  if (b.digits == 0) return {Canonical(a.negative, a.digits, a.fractionDigits), a.Width()};
  const Aligned aligned = Align(a, b);
  const mpz_class rest = aligned.a % aligned.b;
  if (rest == 0) return {"0", 0};
  const int width = IsOne(b) || aligned.a < aligned.b ? a.Width() : std::max(a.Width(), b.Width());
  return {Canonical(a.negative, rest, aligned.fractionDigits), width};
}

// W of the text: its fraction digits rounded up to a multiple of nine.
int TextWidth(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::size_t digits = point == std::string::npos ? 0 : text.size() - point - 1;
  return static_cast<int>((digits + 8) / 9 * 9);
}

void ExpectResult(const Decimal& result, const Expected& expected, const std::string& what) {
  EXPECT_EQ(result.ToText(), expected.text) << what;
  EXPECT_EQ(result.FractionWidth(), expected.width) << what;
  Decimal dropped;
  dropped.Copy(result);
  dropped.DropSurplusFraction();
  EXPECT_EQ(dropped.ToText(), expected.text) << "dropped surplus of " << what;
  EXPECT_EQ(dropped.FractionWidth(), TextWidth(expected.text)) << "dropped surplus of " << what;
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
  ExpectResult(Decimal::Multiply(x, y), ExpectedProduct(a, b), "product of " + pair);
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
  const std::size_t digits =
      text.size() - (text.find('.') != std::string::npos) - (text.front() == '-');
  Decimal x;
  ASSERT_TRUE(x.FromText(base.text));
  const std::optional<Decimal> power = Decimal::Power(x, k, digits);
  ASSERT_TRUE(power.has_value()) << base.text << " ^ " << k;
  ExpectResult(*power, {text, base.Width() * static_cast<int>(k)},
               base.text + " ^ " + std::to_string(k));
  EXPECT_FALSE(Decimal::Power(x, k, digits - 1).has_value()) << base.text << " ^ " << k;
}

TEST(DecimalOracleTest, ArithmeticAgreesWithIntegerArithmetic) {
  OperandSource source(20240611);
  for (int round = 0; round < 10000; ++round) {
    const Operand a = source.Next();
    const Operand b = source.Pick(10) == 0 ? a : source.Next();
    const int scale = source.Pick(3) == 0 ? source.Pick(40) - 2 : 11;
    CheckOperations(a, b, scale);
  }
}

TEST(DecimalOracleTest, ArithmeticAgreesNearTheLimitsOfMachineIntegers) {
  OperandSource source(1);
  for (int round = 0; round < 20000; ++round) {
    const Operand a = source.NextNearLimits();
    const Operand b = source.Pick(10) == 0 ? a : source.NextNearLimits();
    const int scale = source.Pick(3) == 0 ? source.Pick(40) - 2 : 11;
    CheckOperations(a, b, scale);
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
        CheckPower(MakeOperand(false, digits, fractionDigits, fractionDigits > 0), k);
      }
    }
  }
}

}  // namespace
}  // namespace kolvane
