#include "eval/shared/operation_cost.h"

#include <algorithm>
#include <cmath>

#include "eval/decimal/limb_base.h"
#include "eval/decimal/limb_multiplication.h"

namespace kolvane {
namespace {

std::uint64_t Limbs(const Decimal& value) {
  return value.LimbCount();
}
std::int64_t FractionLimbs(const Decimal& value) {
  return value.FractionWidth() / kLimbDigits;
}

// Schoolbook below the threshold, else Karatsuba on slices as long as the shorter operand.
std::uint64_t LimbProductCost(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t shorter = std::min(a, b);
  const std::uint64_t longer = std::max(a, b);
  const std::uint64_t linear = 3 * (a + b);
  if (shorter < kKaratsubaThreshold) return linear + shorter * longer;
  return linear + static_cast<std::uint64_t>(5.0 * static_cast<double>(longer) *
                                             std::pow(static_cast<double>(shorter), 0.585));
}

// Knuth's algorithm D: an estimate and a pass over the divisor for each quotient limb.
std::uint64_t LongDivisionCost(std::int64_t dividendLimbs, std::int64_t divisorLimbs) {
  if (dividendLimbs < divisorLimbs) return 3 * static_cast<std::uint64_t>(dividendLimbs);
  const auto quotient = static_cast<std::uint64_t>(dividendLimbs - divisorLimbs + 1);
  const auto divisor = static_cast<std::uint64_t>(divisorLimbs);
  return 30 * (quotient + divisor) + 4 * quotient * divisor;
}

// The dividend is raised by `raisedDigits`, the quotient's fraction digits and the divisor's;
// the divisor's low zero limbs then leave both, as a power of a base below 1 has many.
std::uint64_t RaisedQuotientCost(std::int64_t dividendLimbs, std::int64_t divisorLimbs,
                                 std::int64_t divisorZeros, std::int64_t raisedDigits) {
  const std::int64_t raised = raisedDigits / kLimbDigits + 1;
  const std::int64_t limbs = dividendLimbs + std::max<std::int64_t>(raised, 0);
  return LongDivisionCost(std::max<std::int64_t>(limbs - divisorZeros, 0),
                          divisorLimbs - divisorZeros);
}

}  // namespace

std::uint64_t SumCost(const Decimal& a, const Decimal& b) {
  return 2 * (Limbs(a) + Limbs(b));
}

std::uint64_t ProductCost(const Decimal& a, const Decimal& b) {
  return LimbProductCost(Limbs(a), Limbs(b));
}

std::uint64_t QuotientCost(const Decimal& dividend, const Decimal& divisor,
                           std::int64_t fractionDigits) {
  return RaisedQuotientCost(static_cast<std::int64_t>(Limbs(dividend)),
                            static_cast<std::int64_t>(Limbs(divisor)),
                            static_cast<std::int64_t>(divisor.LowZeroLimbs()),
                            fractionDigits + divisor.FractionWidth() - dividend.FractionWidth());
}

std::uint64_t WholeQuotientCost(std::int64_t dividendLimbs, std::int64_t divisorLimbs,
                                std::int64_t divisorZeroLimbs, std::int64_t fractionDigits) {
  return RaisedQuotientCost(dividendLimbs, divisorLimbs, divisorZeroLimbs, fractionDigits);
}

// Both operands are divided at the wider fraction.
std::uint64_t RemainderCost(const Decimal& dividend, const Decimal& divisor) {
  const std::int64_t width = std::max(FractionLimbs(dividend), FractionLimbs(divisor));
  return LongDivisionCost(
      static_cast<std::int64_t>(Limbs(dividend)) + width - FractionLimbs(dividend),
      static_cast<std::int64_t>(Limbs(divisor)) + width - FractionLimbs(divisor));
}

// Squarings up to the result, which has about count * log10 of the base's significant
// digits; zero limbs are only shifted in.
std::uint64_t PowerCost(const Decimal& base, std::uint64_t count, std::uint64_t maxDigits) {
  const double digits = std::min(static_cast<double>(count) * base.SignificantDigitsLog10(),
                                 static_cast<double>(maxDigits));
  const auto limbs = static_cast<std::uint64_t>(digits) / kLimbDigits + 1;
  return LimbProductCost(limbs, limbs);
}

}  // namespace kolvane
