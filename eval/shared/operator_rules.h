#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "eval/decimal/decimal.h"
#include "eval/shared/evaluation_scope.h"

namespace kolvane {

// The operator rules both evaluation paths share: Decimal operations with the evaluator's
// refusals (zero divisors, a power past kMaxResultDigits digits, a quotient keeping more
// fraction digits than that, work beyond the scope's allowance) and powers with a real
// exponent. Quotients keep the scope's divisionScale. nullopt means the operation fails.

std::optional<Decimal> BoundedDivide(const Decimal& dividend, const Decimal& divisor,
                                     EvaluationScope& scope);

// What a real exponent asks for: 1 when it lies within 1e-7 of zero; otherwise the base
// taken `count` times (the integer part of |exponent|, at least 1), and the reciprocal of
// that for an exponent below zero.
struct ExponentReading {
  bool nearZero = false;
  bool reciprocal = false;
  std::uint64_t count = 1;
};
ExponentReading ReadExponent(double exponent);

// The base to the integer part of |exponent| (at least 1), the reciprocal of that for an
// exponent below -1e-7, and 1 for an exponent within 1e-7 of zero.
std::optional<Decimal> RaisePower(const Decimal& base, double exponent, EvaluationScope& scope);

// One infix operation ("+", "-", "*", "/", "%", "^" or "~") on two operands; for "^",
// `exponent` is the right operand as a real. "~" keeps the left operand. Sums, products
// and remainders have no bound on their digits: their cost, counted before they run,
// keeps a rule quick.
std::optional<Decimal> ApplyOperator(char op, const Decimal& left, const Decimal& right,
                                     double exponent, EvaluationScope& scope);
// ApplyOperator, keeping a costly result in the scope's memo: the direct evaluator's way.
std::optional<Decimal> ApplyOperatorAndKeep(char op, const Decimal& left, const Decimal& right,
                                            double exponent, EvaluationScope& scope);
// The result the memo kept for the same operation, for its cost but without computing it,
// else ApplyOperator: the way of the rewriting, which may come after a handover.
std::optional<Decimal> RecallOrApplyOperator(char op, const Decimal& left, const Decimal& right,
                                             double exponent, EvaluationScope& scope);

// An exponent operand, written as a number, as the real the power takes.
double ExponentValue(std::string_view numberText);
double ExponentValue(const Decimal& exponent);

}  // namespace kolvane
