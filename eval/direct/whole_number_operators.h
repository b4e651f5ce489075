#pragma once

#include <cstdint>
#include <optional>

namespace kolvane {

// base^exponent as ApplyWholeOperator's "^" gives it.
std::optional<std::int64_t> ApplyWholePower(std::int64_t base, std::int64_t exponent);

// One infix operation on whole numbers in 64 bits, exactly as the exact decimals would
// carry it out; nothing when the result needs them: a quotient, a reciprocal power, a
// zero divisor, or a result that does not fit. Inline: a rule's every operation on every
// line comes this way.
inline std::optional<std::int64_t> ApplyWholeOperator(char op, std::int64_t left,
                                                      std::int64_t right) {
  std::int64_t result = 0;
  switch (op) {
    case '+':
      if (__builtin_add_overflow(left, right, &result)) return std::nullopt;
      return result;
    case '-':
      if (__builtin_sub_overflow(left, right, &result)) return std::nullopt;
      return result;
    case '*':
      if (__builtin_mul_overflow(left, right, &result)) return std::nullopt;
      return result;
    case '%':
      // Truncated like the quotient, so the remainder keeps the dividend's sign.
      if (right == 0) return std::nullopt;
      return right == -1 ? 0 : left % right;
    case '^':
      return ApplyWholePower(left, right);
    case '~':
      return left;
    default:
      return std::nullopt;
  }
}

}  // namespace kolvane
