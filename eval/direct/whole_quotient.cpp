#include "eval/direct/whole_quotient.h"

#include <algorithm>
#include <charconv>

#include "eval/shared/operation_cost.h"
#include "gen/text/error_text.h"
#include "gen/text/uint128.h"

namespace kolvane {
namespace {

constexpr std::uint64_t kLimbBase = 1'000'000'000;
// |dividend| < 2^63 times 10^19 stays below 2^128.
constexpr std::int64_t kMaxFractionDigits = 19;

std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Decimal's E of a whole number: how many digits it has.
std::int64_t DigitCount(std::uint64_t magnitude) {
  std::int64_t digits = 1;
  for (; magnitude >= 10; magnitude /= 10) ++digits;
  return digits;
}

std::int64_t LimbCount(std::uint64_t magnitude) {
  std::int64_t limbs = 0;
  for (; magnitude != 0; magnitude /= kLimbBase) ++limbs;
  return limbs;
}

std::int64_t LowZeroLimbCount(std::uint64_t magnitude) {
  std::int64_t zeros = 0;
  for (; magnitude != 0 && magnitude % kLimbBase == 0; magnitude /= kLimbBase) ++zeros;
  return zeros;
}

Uint128 PowerOfTen(std::int64_t exponent) {
  Uint128 power = 1;
  for (std::int64_t i = 0; i < exponent; ++i) power *= 10;
  return power;
}

void AppendDigits(std::string& out, std::uint64_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// `quotient` * 10^-digits: its integer digits, then the fraction's without trailing zeros.
void AppendFixedPoint(std::string& out, bool negative, Uint128 quotient, std::int64_t digits) {
  const Uint128 unit = PowerOfTen(digits);
  if (negative) out.push_back('-');
  AppendDigits(out, static_cast<std::uint64_t>(quotient / unit));
  auto fraction = static_cast<std::uint64_t>(quotient % unit);
  if (fraction == 0) return;
  for (; fraction % 10 == 0; fraction /= 10) --digits;
  out.push_back('.');
  out.append(static_cast<std::size_t>(digits), '0');
  for (char* at = out.data() + out.size(); fraction != 0; fraction /= 10) {
    *--at = static_cast<char>('0' + fraction % 10);
  }
}

}  // namespace

// Decimal::Divide's cases in its order: a zero dividend or a negative scale, a divisor of
// magnitude one, equal operands, then the kept digits of a true division.
bool AppendWholeQuotient(std::string& out, std::int64_t dividend, std::int64_t divisor,
                         EvaluationScope& scope) {
  if (divisor == 0) {
    out.append(kErrorText);
    return true;
  }
  const bool negative = (dividend < 0) != (divisor < 0);
  const std::uint64_t top = Magnitude(dividend);
  const std::uint64_t bottom = Magnitude(divisor);
  if (scope.divisionScale < 0 || dividend == 0) {
    out.push_back('0');
    return true;
  }
  if (bottom == 1) {
    if (negative) out.push_back('-');
    AppendDigits(out, top);
    return true;
  }
  if (dividend == divisor) {
    out.push_back('1');
    return true;
  }
  const std::int64_t digits =
      std::max<std::int64_t>(scope.divisionScale, DigitCount(bottom) - DigitCount(top));
  if (digits > kMaxFractionDigits) return false;
  if (!scope.SpendArithmeticWork(
          WholeQuotientCost(LimbCount(top), LimbCount(bottom), LowZeroLimbCount(bottom), digits))) {
    out.append(kErrorText);
    return true;
  }
  AppendFixedPoint(out, negative, Uint128{top} * PowerOfTen(digits) / bottom, digits);
  return true;
}

}  // namespace kolvane
