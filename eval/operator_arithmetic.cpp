#include "eval/power.h"

#include <cmath>

#include "eval/evaluator_settings.h"
#include "gen/text/number_text.h"

namespace kolvane {
namespace {

constexpr double kExponentEpsilon = 1e-7;

Decimal One() {
  Decimal one;
  one.FromText("1");
  return one;
}

// How many times the base is taken: the integer part of the exponent, at least 1.
std::uint64_t PowerCount(double exponent) {
  const double repetitions = std::trunc(exponent - 1.0);
  if (!(repetitions > 0)) return 1;
  // Doubles this large are even, so the true count is odd; any odd count this large
  // gives the same result (one of magnitude 0 or 1, or one too long to write).
  constexpr double kHuge = 4611686018427387904.0;  // 2^62
  if (repetitions >= kHuge) return (std::uint64_t{1} << 62) + 1;
  return static_cast<std::uint64_t>(repetitions) + 1;
}

}  // namespace

std::optional<Decimal> BoundedDivide(const Decimal& dividend, const Decimal& divisor,
                                     std::int32_t scale) {
  if (divisor.IsZero()) return std::nullopt;
  if (Decimal::QuotientFractionDigits(dividend, divisor, scale) >
      static_cast<std::int64_t>(kMaxResultDigits)) {
    return std::nullopt;
  }
  return Decimal::Divide(dividend, divisor, scale);
}

std::optional<Decimal> RaisePower(const Decimal& base, double exponent, std::int32_t scale) {
  const bool negative = exponent < -kExponentEpsilon;
  if (negative) exponent = -exponent;
  if (std::fabs(exponent) <= kExponentEpsilon) return One();
  if (negative && base.IsZero()) return std::nullopt;
  // Every result is written out as text, where surplus fraction width vanishes; dropping it
  // first keeps a base like 2.0000000000 from carrying its zeros through every square.
  Decimal trimmedBase;
  trimmedBase.Copy(base);
  trimmedBase.DropSurplusFraction();
  auto powered = Decimal::Power(trimmedBase, PowerCount(exponent), kMaxResultDigits);
  if (!powered || !negative) return powered;
  return BoundedDivide(One(), *powered, scale);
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
