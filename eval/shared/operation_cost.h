#pragma once

#include <cstdint>

#include "eval/decimal/decimal.h"

namespace kolvane {

// What an operation on Decimal values costs, in work units of about a nanosecond each
// (each estimate is an upper bound of its operation's time, measured on a 2 GHz-class
// machine at 100 to 100,000 digits). They are known before the operation starts, so
// that work beyond an evaluation's allowance (evaluation_scope.h) is refused rather than
// done.

std::uint64_t SumCost(const Decimal& a, const Decimal& b);
std::uint64_t ProductCost(const Decimal& a, const Decimal& b);
// A quotient that keeps `fractionDigits` digits after the point.
std::uint64_t QuotientCost(const Decimal& dividend, const Decimal& divisor,
                           std::int64_t fractionDigits);
// QuotientCost for two whole numbers of `dividendLimbs` and `divisorLimbs` base-10^9 limbs,
// the divisor's lowest `divisorZeroLimbs` of them zero.
std::uint64_t WholeQuotientCost(std::int64_t dividendLimbs, std::int64_t divisorLimbs,
                                std::int64_t divisorZeroLimbs, std::int64_t fractionDigits);
std::uint64_t RemainderCost(const Decimal& dividend, const Decimal& divisor);
// base^count, with no more than `maxDigits` digits.
std::uint64_t PowerCost(const Decimal& base, std::uint64_t count, std::uint64_t maxDigits);

}  // namespace kolvane
