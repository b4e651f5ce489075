/*
 * Implements the operators both evaluators share. Each operation charges its estimated cost to the
 * scope before it runs, and a refused charge or a zero divisor gives nullopt. A power first reads
 * its real exponent into a repeat count and a reciprocal flag. ApplyOperatorAndKeep records a
 * costly result in the scope's memo, and RecallOrApplyOperator later hands that result back for
 * the same charge.
 */
#include "eval/shared/operator_rules.h"

#include <cmath>

#include "eval/shared/evaluator_constants.h"
#include "eval/shared/operation_cost.h"
#include "gen/text/digit.h"
#include "gen/text/number_text.h"

namespace kolvane {
namespace {

constexpr double kExponentEpsilon = 1e-7;

Decimal One() {
  Decimal one;
  one.FromText("1");
  return one;
}

}  // namespace

ExponentReading ReadExponent(double exponent) {
  ExponentReading reading;
  // -2.7 reads as reciprocal with count trunc(1.7)+1 = 2; 0.5 gives trunc(-0.5), not above 0, so
  // count 1; 1e-8 is near zero.
  reading.reciprocal = exponent < -kExponentEpsilon;
  if (reading.reciprocal) exponent = -exponent;
  reading.nearZero = std::fabs(exponent) <= kExponentEpsilon;
  const double repetitions = std::trunc(exponent - 1.0);
  // Doubles this large are even, so the true count is odd; any odd count this large
  // gives the same result (one of magnitude 0 or 1, or one too long to write).
  constexpr double kHuge = 4611686018427387904.0;  // 2^62
  // This test also catches NaN, which reads as count 1 with no reciprocal.
  if (!(repetitions > 0)) {
    reading.count = 1;
  } else if (repetitions >= kHuge) {
    // The cap also keeps the cast below from receiving a double too large for uint64_t.
    reading.count = (std::uint64_t{1} << 62) + 1;
  } else {
    reading.count = static_cast<std::uint64_t>(repetitions) + 1;
  }
  return reading;
}

std::optional<Decimal> BoundedDivide(const Decimal& dividend, const Decimal& divisor,
                                     EvaluationScope& scope) {
  if (divisor.IsZero()) return std::nullopt;
  const std::int64_t p = Decimal::QuotientFractionDigits(dividend, divisor, scope.divisionScale);
  // p is the quotient's fraction digits; a p of zero or below charges nothing here.
  if (p > static_cast<std::int64_t>(kMaxResultDigits) ||
      (p > 0 && !scope.SpendArithmeticWork(QuotientCost(dividend, divisor, p)))) {
    return std::nullopt;
  }
  return Decimal::Divide(dividend, divisor, scope.divisionScale);
}

std::optional<Decimal> RaisePower(const Decimal& base, double exponent, EvaluationScope& scope) {
  const ExponentReading reading = ReadExponent(exponent);
  // This comes before the zero-base test, so a zero base to a near-zero negative exponent still
  // gives 1.
  if (reading.nearZero) return One();
  if (reading.reciprocal && base.IsZero()) return std::nullopt;
  // Every result is written out as text, where surplus fraction width vanishes; dropping it
  // first keeps a base like 2.0000000000 from carrying its zeros through every square.
  Decimal trimmedBase;
  trimmedBase.Copy(base);
  trimmedBase.DropSurplusFraction();
  // The charge is computed from the trimmed base and paid before any squaring runs.
  if (!scope.SpendArithmeticWork(PowerCost(trimmedBase, reading.count, kMaxResultDigits))) {
    return std::nullopt;
  }
  auto powered = Decimal::Power(trimmedBase, reading.count, kMaxResultDigits);
  if (!powered || !reading.reciprocal) return powered;
  // A negative exponent then divides 1 by the power, which pays its own quotient cost at the
  // scope's divisionScale.
  return BoundedDivide(One(), *powered, scope);
}

std::optional<Decimal> ApplyOperator(char op, const Decimal& left, const Decimal& right,
                                     double exponent, EvaluationScope& scope) {
  switch (op) {
    case '*':
      if (!scope.SpendArithmeticWork(ProductCost(left, right))) return std::nullopt;
      return Decimal::Multiply(left, right);
    case '/':
      return BoundedDivide(left, right, scope);
    case '%':
      if (right.IsZero() || !scope.SpendArithmeticWork(RemainderCost(left, right)))
        return std::nullopt;
      return Decimal::Remainder(left, right);
    case '^':
      return RaisePower(left, exponent, scope);
    case '+':
      if (!scope.SpendArithmeticWork(SumCost(left, right))) return std::nullopt;
      return Decimal::Add(left, right);
    case '-':
      if (!scope.SpendArithmeticWork(SumCost(left, right))) return std::nullopt;
      return Decimal::Subtract(left, right);
    default:
      // Any other operator, "~" included, keeps the left operand and charges nothing.
      return left;
  }
}

std::optional<Decimal> ApplyOperatorAndKeep(char op, const Decimal& left, const Decimal& right,
                                            double exponent, EvaluationScope& scope) {
  const std::uint64_t workBefore = scope.ArithmeticWorkLeft();
  std::optional<Decimal> result = ApplyOperator(op, left, right, exponent, scope);
  // The cost is the allowance actually consumed, so it covers every charge ApplyOperator made,
  // such as a power and its reciprocal division together.
  const std::uint64_t cost = workBefore - scope.ArithmeticWorkLeft();
  if (result && cost >= OperationMemo::kMinimumCost &&
      scope.memo.Find(op, left, right, exponent) == nullptr) {
    scope.memo.Keep(op, left, right, exponent, *result, cost);
  }
  return result;
}

std::optional<Decimal> RecallOrApplyOperator(char op, const Decimal& left, const Decimal& right,
                                             double exponent, EvaluationScope& scope) {
  const OperationMemo::Entry* kept = scope.memo.Find(op, left, right, exponent);
  if (kept == nullptr) return ApplyOperator(op, left, right, exponent, scope);
  // The recall pays the whole recorded cost at once and fails when that no longer fits.
  if (!scope.SpendArithmeticWork(kept->cost)) return std::nullopt;
  return kept->result;
}

double ExponentValue(std::string_view numberText) {
  // Whole numbers of up to 15 digits are exact as doubles; the rest takes the full reading.
  std::string_view digits = numberText;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  // An empty digit run or one over 15 digits, and below any non-digit such as ".", takes
  // TextToReal instead; "-12" gives 12 and then -12.0.
  if (digits.empty() || digits.size() > 15) return TextToReal(numberText);
  std::int64_t value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return TextToReal(numberText);
    value = value * 10 + (c - '0');
  }
  const auto exact = static_cast<double>(value);
  return negative ? -exact : exact;
}

double ExponentValue(const Decimal& exponent) {
  // A Decimal exponent goes through its text, so it takes the same reading as a written exponent.
  return ExponentValue(exponent.ToText());
}

}  // namespace kolvane
