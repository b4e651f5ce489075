#pragma once

#include <cstdint>

#include "eval/decimal.h"

namespace kolvane {

// What an operation on Decimal values costs, in work units of about a nanosecond each
// (each estimate is an upper bound of its operation's time, measured on a 2 GHz-class
// machine at 100 to 100,000 digits). They are known before the operation starts, so
// that work beyond an evaluation's allowance is refused rather than done.

std::uint64_t SumWork(const Decimal& a, const Decimal& b);
std::uint64_t ProductWork(const Decimal& a, const Decimal& b);
// A quotient that keeps `fractionDigits` digits after the point.
std::uint64_t QuotientWork(const Decimal& dividend, const Decimal& divisor,
                           std::int64_t fractionDigits);
std::uint64_t RemainderWork(const Decimal& dividend, const Decimal& divisor);
// base^count, with no more than `maxDigits` digits.
std::uint64_t PowerWork(const Decimal& base, std::uint64_t count, std::uint64_t maxDigits);

}  // namespace kolvane
