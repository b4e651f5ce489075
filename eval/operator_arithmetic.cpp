#include "eval/operator_arithmetic.h"

#include <algorithm>
#include <cmath>

#include "eval/evaluation_work.h"
#include "eval/evaluator_settings.h"
#include "gen/text/number_text.h"

namespace kolvane {
namespace {

constexpr double kExponentEpsilon = 1e-7;
constexpr std::int64_t kLimbDigits = 9;
// A step of long division costs about this many limb products of a multiplication.
constexpr std::uint64_t kDivisionStepWork = 8;

std::uint64_t LongDivisionWork(std::int64_t dividendLimbs, std::int64_t divisorLimbs) {
  if (dividendLimbs < divisorLimbs) return 0;
  return static_cast<std::uint64_t>(dividendLimbs - divisorLimbs + 1) *
         static_cast<std::uint64_t>(divisorLimbs) * kDivisionStepWork;
}

std::int64_t Limbs(const Decimal& value) {
  return static_cast<std::int64_t>(value.LimbCount());
}
std::int64_t FractionLimbs(const Decimal& value) {
  return value.FractionWidth() / kLimbDigits;
}

// The quotient's digits come from the dividend raised to p fraction digits and the divisor's.
std::uint64_t QuotientWork(const Decimal& dividend, const Decimal& divisor, std::int64_t p) {
  if (p == 0) return 0;
  const std::int64_t raised =
      (p + divisor.FractionWidth() - dividend.FractionWidth()) / kLimbDigits + 1;
  return LongDivisionWork(Limbs(dividend) + raised, Limbs(divisor));
}

// The remainder divides with both operands at the wider fraction.
std::uint64_t RemainderWork(const Decimal& dividend, const Decimal& divisor) {
  const std::int64_t width = std::max(FractionLimbs(dividend), FractionLimbs(divisor));
  return LongDivisionWork(Limbs(dividend) + width - FractionLimbs(dividend),
                          Limbs(divisor) + width - FractionLimbs(divisor));
}

// Squaring up to a result of n limbs takes about n^2 / 3 limb products, counted before
// the squarings start; zero limbs are only shifted in.
std::uint64_t PowerWork(const Decimal& base, std::uint64_t count) {
  const double digits = std::min(static_cast<double>(count) * base.SignificantDigitsLog10(),
                                 static_cast<double>(kMaxResultDigits));
  const auto limbs = static_cast<std::uint64_t>(digits) / kLimbDigits + 1;
  return limbs * limbs / 3;
}

Decimal One() {
  Decimal one;
  one.FromText("1");
  return one;
}

}  // namespace

ExponentReading ReadExponent(double exponent) {
  ExponentReading reading;
  reading.reciprocal = exponent < -kExponentEpsilon;
  if (reading.reciprocal) exponent = -exponent;
  reading.nearZero = std::fabs(exponent) <= kExponentEpsilon;
  const double repetitions = std::trunc(exponent - 1.0);
  // Doubles this large are even, so the true count is odd; any odd count this large
  // gives the same result (one of magnitude 0 or 1, or one too long to write).
  constexpr double kHuge = 4611686018427387904.0;  // 2^62
  if (!(repetitions > 0)) {
    reading.count = 1;
  } else if (repetitions >= kHuge) {
    reading.count = (std::uint64_t{1} << 62) + 1;
  } else {
    reading.count = static_cast<std::uint64_t>(repetitions) + 1;
  }
  return reading;
}

std::optional<Decimal> BoundedDivide(const Decimal& dividend, const Decimal& divisor,
                                     std::int32_t scale) {
  if (divisor.IsZero()) return std::nullopt;
  const std::int64_t p = Decimal::QuotientFractionDigits(dividend, divisor, scale);
  if (p > static_cast<std::int64_t>(kMaxResultDigits) ||
      !SpendArithmeticWork(QuotientWork(dividend, divisor, p))) {
    return std::nullopt;
  }
  return Decimal::Divide(dividend, divisor, scale);
}

std::optional<Decimal> RaisePower(const Decimal& base, double exponent, std::int32_t scale) {
  const ExponentReading reading = ReadExponent(exponent);
  if (reading.nearZero) return One();
  if (reading.reciprocal && base.IsZero()) return std::nullopt;
  // Every result is written out as text, where surplus fraction width vanishes; dropping it
  // first keeps a base like 2.0000000000 from carrying its zeros through every square.
  Decimal trimmedBase;
  trimmedBase.Copy(base);
  trimmedBase.DropSurplusFraction();
  if (!SpendArithmeticWork(PowerWork(trimmedBase, reading.count))) return std::nullopt;
  auto powered = Decimal::Power(trimmedBase, reading.count, kMaxResultDigits);
  if (!powered || !reading.reciprocal) return powered;
  return BoundedDivide(One(), *powered, scale);
}

std::optional<Decimal> ApplyOperator(char op, const Decimal& left, const Decimal& right,
                                     double exponent, std::int32_t scale) {
  switch (op) {
    case '*':
      if (!SpendArithmeticWork(left.LimbCount() * right.LimbCount())) return std::nullopt;
      return Decimal::Multiply(left, right, kMaxResultDigits);
    case '/':
      return BoundedDivide(left, right, scale);
    case '%':
      if (right.IsZero() || !SpendArithmeticWork(RemainderWork(left, right))) return std::nullopt;
      return Decimal::Remainder(left, right);
    case '^':
      return RaisePower(left, exponent, scale);
    case '+':
      return Decimal::Add(left, right);
    case '-':
      return Decimal::Subtract(left, right);
    default:
      return left;
  }
}

double ExponentValue(std::string_view numberText) {
  // Whole numbers of up to 15 digits are exact as doubles; the rest takes the full reading.
  std::string_view digits = numberText;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 15) return TextToReal(numberText);
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return TextToReal(numberText);
    value = value * 10 + (c - '0');
  }
  const auto exact = static_cast<double>(value);
  return negative ? -exact : exact;
}

double ExponentValue(const Decimal& exponent) {
  return ExponentValue(exponent.ToText());
}

}  // namespace kolvane
