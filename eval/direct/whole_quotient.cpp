#include "eval/direct/whole_quotient.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

#include "eval/shared/operation_cost.h"
#include "gen/text/error_text.h"
#include "gen/text/uint128.h"

namespace kolvane {
namespace {

constexpr std::uint64_t kLimbBase = 1'000'000'000;
// |dividend| < 2^63 times 10^19 stays below 2^128.
constexpr std::int64_t kMaxFractionDigits = 19;

constexpr std::array<std::uint64_t, 20> PowersOfTen() {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}
constexpr std::array<std::uint64_t, 20> kPowersOfTen = PowersOfTen();

std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Decimal's E of a whole number: how many digits it has.
std::int64_t DigitCount(std::uint64_t magnitude) {
  const auto estimate = static_cast<std::size_t>((std::bit_width(magnitude | 1) * 1233) >> 12);
  return static_cast<std::int64_t>(estimate) + (magnitude >= kPowersOfTen[estimate] ? 1 : 0);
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

// top / bottom truncated after `digits` fraction digits, written whole before it is
// appended: the integer part, then the fraction's digits without trailing zeros. The
// fraction alone needs 128 bits.
void AppendFixedPoint(std::string& out, bool negative, std::uint64_t top, std::uint64_t bottom,
                      std::int64_t digits) {
  char written[48];
  char* end = written;
  if (negative) *end++ = '-';
  end = std::to_chars(end, written + sizeof written, top / bottom).ptr;
  const auto count = static_cast<std::size_t>(digits);
  auto fraction = static_cast<std::uint64_t>(Uint128{top % bottom} * kPowersOfTen[count] / bottom);
  if (fraction != 0) {
    *end = '.';
    for (std::size_t i = count; i > 0; --i, fraction /= 10) {
      end[i] = static_cast<char>('0' + fraction % 10);
    }
    end += count + 1;
    while (end[-1] == '0') --end;
  }
  out.append(written, end);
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
    AppendFixedPoint(out, negative, top, 1, 0);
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
  AppendFixedPoint(out, negative, top, bottom, digits);
  return true;
}

}  // namespace kolvane
