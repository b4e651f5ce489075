#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "eval/decimal/decimal.h"
#include "eval/direct/whole_number_operators.h"
#include "eval/shared/evaluation_scope.h"
#include "eval/shared/operator_rules.h"
#include "gen/text/number_parts.h"

namespace kolvane {

// The two kinds of numbers the direct evaluator computes in, the same for a text read once
// and for a rule's program run on each counter: what reading a number, applying an
// operator and negating a group give in each, and what giving up means.

// Up to 18 digits fit in 63 bits, whatever they are.
inline constexpr std::size_t kMaxWholeDigits = 18;

// Whole numbers in 64 bits: the usual rule over a counter, computed without allocating.
// Anything else (a fraction, a quotient, negative zero, an overflow) gives up, for the
// exact numbers to take over.
struct WholeNumbers {
  using Value = std::optional<std::int64_t>;

  // `number` with the signs before it folded into its own.
  static Value Read(const NumberParts& number) {
    std::int64_t value = 0;
    if (!ReadInto(number, value)) return std::nullopt;
    return value;
  }
  static bool ReadInto(const NumberParts& number, std::int64_t& value) {
    const bool whole = number.fraction.empty() && number.integer.size() <= kMaxWholeDigits;
    if (!whole || (number.negative && number.integerValue == 0)) return false;
    value = static_cast<std::int64_t>(number.integerValue);
    if (number.negative) value = -value;
    return true;
  }
  static Value Apply(char op, std::int64_t left, std::int64_t right, EvaluationScope&) {
    return ApplyWholeOperator(op, left, right);
  }
  // Negating zero writes "-0", which only the exact numbers hold.
  static Value Negate(std::int64_t value) {
    if (value == 0 || value == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
    return -value;
  }
  // Giving up here only hands the text to the exact numbers.
  static constexpr bool kFailureIsFinal = false;
  static void AppendText(std::string& out, std::int64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
};

// Exact decimals, each result made canonical as writing it into the text and reading it
// back would make it.
struct ExactNumbers {
  using Value = std::optional<Decimal>;

  static Value Read(const NumberParts& number) {
    Decimal value;
    ReadInto(number, value);
    return value;
  }
  // Into a value whose memory is kept.
  static bool ReadInto(const NumberParts& number, Decimal& value) {
    value.FromParts(number);
    return true;
  }
  static Value Apply(char op, const Decimal& left, const Decimal& right, EvaluationScope& scope) {
    const double exponent = op == '^' ? ExponentValue(right) : 0.0;
    auto result = ApplyOperatorAndKeep(op, left, right, exponent, scope);
    if (result) result->DropSurplusFraction();
    return result;
  }
  static Value Negate(const Decimal& value) { return Decimal::Negate(value); }
  // An operation that cannot be carried out makes the rewriting give "ERR" as well.
  static constexpr bool kFailureIsFinal = true;
  static void AppendText(std::string& out, const Decimal& value) { value.AppendText(out); }
};

}  // namespace kolvane
