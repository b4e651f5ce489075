#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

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

class OperandSource {
 public:
  explicit OperandSource(std::uint32_t seed) : random_(seed) {}

  Operand Next() {
    // Short operands are common in rules; long ones and runs of 0 and 9 reach limb borders,
    // carries and the rare corrections of long division.
    const int integerDigits = Pick(4) == 0 ? Pick(300) : Pick(12);
    const int fractionDigits = Pick(3) == 0 ? Pick(120) : Pick(4);
    const int style = Pick(4);
    Operand operand;
    operand.negative = Pick(3) == 0;
    std::string all;
    for (int i = 0; i < integerDigits + fractionDigits; ++i) all += Digit(style);
    if (Pick(20) == 0) all = std::string(all.size(), '0');
    if (Pick(20) == 0) all = "1" + std::string(static_cast<std::size_t>(fractionDigits), '0');
    if (all.empty() || all.size() == static_cast<std::size_t>(fractionDigits)) all.insert(0, "0");
    const std::size_t point = all.size() - static_cast<std::size_t>(fractionDigits);
    operand.text = (operand.negative ? "-" : "") + all.substr(0, point);
    if (fractionDigits > 0 || Pick(8) == 0) operand.text += "." + all.substr(point);
    operand.digits = mpz_class(all, 10);
    operand.fractionDigits = fractionDigits;
    return operand;
  }

  int Pick(int bound) { return std::uniform_int_distribution<int>(0, bound)(random_); }

 private:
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

mpz_class PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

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

void ExpectResult(const Decimal& result, const Expected& expected, const std::string& what) {
  EXPECT_EQ(result.ToText(), expected.text) << what;
  EXPECT_EQ(result.FractionWidth(), expected.width) << what;
}

TEST(DecimalOracleTest, ArithmeticAgreesWithIntegerArithmetic) {
  OperandSource source(20240611);
  for (int round = 0; round < 10000; ++round) {
    const Operand a = source.Next();
    const Operand b = source.Pick(10) == 0 ? a : source.Next();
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
    const int scale = source.Pick(3) == 0 ? source.Pick(40) - 2 : 11;
    long kept = 0;
    const Expected quotient = ExpectedQuotient(a, b, scale, &kept);
    const std::string at = " at " + std::to_string(scale);
    ExpectResult(Decimal::Divide(x, y, scale), quotient, "quotient of " + pair + at);
    EXPECT_EQ(Decimal::QuotientFractionDigits(x, y, scale), kept) << pair << at;
  }
}

TEST(DecimalOracleTest, PowerAgreesWithIntegerArithmetic) {
  OperandSource source(7);
  for (int round = 0; round < 300; ++round) {
    const Operand base = source.Next();
    if (base.digits == 0 || IsOne(base)) continue;
    const unsigned long k = 2 + static_cast<unsigned long>(source.Pick(40));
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
}

}  // namespace
}  // namespace kolvane
