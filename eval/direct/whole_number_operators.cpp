#include "eval/direct/whole_number_operators.h"

#include "eval/shared/operator_rules.h"

namespace kolvane {
namespace {

// Larger whole numbers are not all exact as doubles.
constexpr std::int64_t kMaxExactDouble = std::int64_t{1} << 53;

// base^count, or nothing when it does not fit in 64 bits.
std::optional<std::int64_t> WholePower(std::int64_t base, std::uint64_t count) {
  std::int64_t result = 1;
  for (;;) {
    if ((count & 1) != 0 && __builtin_mul_overflow(result, base, &result)) return std::nullopt;
    count >>= 1;
    if (count == 0) return result;
    if (__builtin_mul_overflow(base, base, &base)) return std::nullopt;
  }
}

}  // namespace

std::optional<std::int64_t> ApplyWholePower(std::int64_t base, std::int64_t exponent) {
  if (exponent > kMaxExactDouble || exponent < -kMaxExactDouble) return std::nullopt;
  const ExponentReading reading = ReadExponent(static_cast<double>(exponent));
  if (reading.nearZero) return 1;
  if (reading.reciprocal) return std::nullopt;
  return WholePower(base, reading.count);
}

}  // namespace kolvane
