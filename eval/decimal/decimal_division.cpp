#include <algorithm>
#include <utility>

#include "eval/decimal/decimal.h"
#include "eval/decimal/limb_base.h"

namespace kolvane {
namespace {

using Limbs = LimbVector;

std::int32_t LimbsFor(std::int64_t digits) {
  return static_cast<std::int32_t>((digits + kLimbDigits - 1) / kLimbDigits);
}

struct QuotientAndRemainder {
  Limbs quotient;
  Limbs remainder;
};

// Short division, O(n).
QuotientAndRemainder DivideBySmall(const Limbs& numerator, std::uint32_t divisor) {
  Limbs quotient(numerator.size());
  std::uint64_t remainder = 0;
  for (std::size_t i = numerator.size(); i-- > 0;) {
    const std::uint64_t current = remainder * kLimbBase + numerator[i];
    quotient[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  TrimHighZeroLimbs(quotient);
  Limbs rest;
  if (remainder != 0) rest.push_back(static_cast<std::uint32_t>(remainder));
  return {std::move(quotient), std::move(rest)};
}

// Subtracts factor * divisor from the divisor.size() + 1 limbs of `window`; false when that went
// below zero, in which case the window holds the result plus kLimbBase^(divisor.size() + 1).
bool SubtractMultiple(std::uint32_t* window, const Limbs& divisor, std::uint64_t factor) {
  // A limb less its product, with the carry from below, lies above -kLimbBase^2 and below
  // kLimbBase, so the carry lies in [-kLimbBase, 0]. Raised by kBias base units, the value is
  // never negative, and one unsigned division by the constant base gives the limb and the
  // raised carry.
  constexpr std::uint64_t kBias = kLimbBase + 2;
  std::uint64_t raisedCarry = kBias;
  for (std::size_t i = 0; i < divisor.size(); ++i) {
    const std::uint64_t value =
        window[i] + raisedCarry + kBias * (kLimbBase - 1) - factor * divisor[i];
    raisedCarry = value / kLimbBase;
    window[i] = static_cast<std::uint32_t>(value - raisedCarry * kLimbBase);
  }
  const std::int64_t top = std::int64_t{window[divisor.size()]} +
                           static_cast<std::int64_t>(raisedCarry) -
                           static_cast<std::int64_t>(kBias);
  const bool nonNegative = top >= 0;
  window[divisor.size()] = static_cast<std::uint32_t>(nonNegative ? top : top + kLimbBase);
  return nonNegative;
}

void AddBack(std::uint32_t* window, const Limbs& divisor) {
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < divisor.size(); ++i)
    window[i] = AddLimbs(window[i], divisor[i], carry);
  window[divisor.size()] = static_cast<std::uint32_t>((window[divisor.size()] + carry) % kLimbBase);
}

// Knuth's algorithm D in base 10^9, O(n*m) for a quotient of n and a divisor of m >= 2 limbs.
QuotientAndRemainder DivideLong(const Limbs& numerator, const Limbs& divisor) {
  // Scaling both so that the divisor's top limb is at least kLimbBase / 2 makes each estimated
  // quotient limb at most two too large.
  const std::uint32_t normalizer = static_cast<std::uint32_t>(kLimbBase / (divisor.back() + 1ULL));
  Limbs v = divisor;
  Limbs u = numerator;
  u.push_back(0);
  for (Limbs* limbs : {&u, &v}) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : *limbs) limb = MultiplyLimb(limb, normalizer, carry);
  }
  const std::size_t m = v.size();
  const std::uint64_t vTop = v[m - 1];
  const std::uint64_t vNext = v[m - 2];
  Limbs quotient(u.size() - m);
  for (std::size_t j = quotient.size(); j-- > 0;) {
    const std::uint64_t head = std::uint64_t{u[j + m]} * kLimbBase + u[j + m - 1];
    std::uint64_t estimate = head / vTop;
    std::uint64_t rest = head % vTop;
    while (estimate >= kLimbBase || estimate * vNext > rest * kLimbBase + u[j + m - 2]) {
      --estimate;
      rest += vTop;
      if (rest >= kLimbBase) break;
    }
    if (!SubtractMultiple(&u[j], v, estimate)) {
      --estimate;
      AddBack(&u[j], v);
    }
    quotient[j] = static_cast<std::uint32_t>(estimate);
  }
  TrimHighZeroLimbs(quotient);
  u.resize(m);
  TrimHighZeroLimbs(u);
  return {std::move(quotient), DivideBySmall(u, normalizer).quotient};
}

QuotientAndRemainder DivideLimbs(const Limbs& numerator, const Limbs& divisor) {
  if (numerator.size() < divisor.size()) return {{}, numerator};
  if (divisor.size() == 1) return DivideBySmall(numerator, divisor[0]);
  return DivideLong(numerator, divisor);
}

// limbs * kLimbBase^count; a negative count drops low limbs, which truncates.
Limbs ShiftedBy(Limbs limbs, std::int64_t count) {
  if (count >= 0) {
    limbs.insert(limbs.begin(), static_cast<std::size_t>(count), 0);
  } else {
    limbs.erase(limbs.begin(), limbs.begin() + static_cast<std::ptrdiff_t>(
                                                   std::min<std::uint64_t>(-count, limbs.size())));
  }
  return limbs;
}

}  // namespace

std::int64_t Decimal::QuotientFractionDigits(const Decimal& a, const Decimal& b,
                                             std::int32_t scale) {
  if (scale < 0 || a.IsZero() || b.IsZero() || b.IsUnitMagnitude() ||
      (a.negative_ == b.negative_ && CompareMagnitudes(a, b) == 0)) {
    return 0;
  }
  return KeptFractionDigits(a, b, scale);
}

std::int64_t Decimal::KeptFractionDigits(const Decimal& a, const Decimal& b, std::int32_t scale) {
  return std::max({std::int64_t{scale}, std::int64_t{a.FractionWidth()} - b.FractionWidth(),
                   b.LeadingDigitPosition() - a.LeadingDigitPosition()});
}

Decimal Decimal::Divide(const Decimal& a, const Decimal& b, std::int32_t scale) {
  if (scale < 0 || a.IsZero() || b.IsZero()) return Decimal();
  const bool negative = a.negative_ != b.negative_;
  if (b.IsUnitMagnitude()) return Decimal(negative, a.limbs_, a.fractionLimbs_);
  const std::int32_t fractionLimbs = LimbsFor(scale);
  if (!negative && CompareMagnitudes(a, b) == 0) {
    return Decimal(false, ShiftedBy({1}, fractionLimbs), fractionLimbs);
  }
  const std::int64_t p = KeptFractionDigits(a, b, scale);
  const std::int32_t quotientLimbs = LimbsFor(p);
  Limbs quotient = QuotientLimbs(a, b, p, quotientLimbs);
  if (quotient.empty()) return Decimal(negative, {}, 0);
  return Decimal(negative, std::move(quotient), quotientLimbs);
}

Decimal::Limbs Decimal::QuotientLimbs(const Decimal& a, const Decimal& b, std::int64_t p,
                                      std::int32_t limbs) {
  // |a| / |b| truncated after p digits is floor(|a| * 10^p / |b|) * 10^-p; p >= W(a) - W(b)
  // makes that a division of integers: a's limbs raised by `shift` digits, by b's limbs.
  const std::int64_t shift = p + b.FractionWidth() - a.FractionWidth();
  const std::int64_t pad = kLimbDigits * std::int64_t{limbs} - p;
  const std::optional<Uint128> numerator = a.SmallMagnitudeAt(p + b.FractionWidth());
  const std::optional<Uint128> divisor = b.SmallMagnitudeAt(b.FractionWidth());
  if (numerator && divisor) {
    if (const auto quotient = TimesPowerOfTen(*numerator / *divisor, pad)) {
      return ValueLimbs(*quotient);
    }
  }
  // Low zero limbs of the divisor can leave both sides, which keeps 10^k divisors cheap.
  const std::size_t divisorZeros = LowZeroLimbCount(b.limbs_);
  Limbs dividend = a.limbs_;
  MultiplyBySmall(dividend, PowerOfTen(static_cast<int>(shift % kLimbDigits)));
  dividend =
      ShiftedBy(std::move(dividend), shift / kLimbDigits - static_cast<std::int64_t>(divisorZeros));
  Limbs quotient =
      DivideLimbs(dividend, Limbs(b.limbs_.begin() + static_cast<std::ptrdiff_t>(divisorZeros),
                                  b.limbs_.end()))
          .quotient;
  MultiplyBySmall(quotient, PowerOfTen(static_cast<int>(pad)));
  return quotient;
}

Decimal Decimal::Remainder(const Decimal& a, const Decimal& b) {
  if (a.IsZero()) return Decimal(a.negative_, {}, a.negative_ ? a.fractionLimbs_ : 0);
  if (b.IsZero() || CompareMagnitudes(a, b) < 0) return a;
  if (b.IsUnitMagnitude()) {
    // The fraction of a, at a's width.
    const std::size_t fraction =
        std::min(a.limbs_.size(), static_cast<std::size_t>(a.fractionLimbs_));
    Decimal rest(a.negative_, Limbs(a.limbs_.begin(), a.limbs_.begin() + fraction),
                 a.fractionLimbs_);
    return rest.IsZero() ? Decimal() : rest;
  }
  const std::int32_t fractionLimbs = std::max(a.fractionLimbs_, b.fractionLimbs_);
  const std::optional<Uint128> x = a.SmallMagnitudeAt(kLimbDigits * std::int64_t{fractionLimbs});
  const std::optional<Uint128> y = b.SmallMagnitudeAt(kLimbDigits * std::int64_t{fractionLimbs});
  Limbs rest = x && y ? ValueLimbs(*x % *y)
                      : DivideLimbs(ShiftedBy(a.limbs_, fractionLimbs - a.fractionLimbs_),
                                    ShiftedBy(b.limbs_, fractionLimbs - b.fractionLimbs_))
                            .remainder;
  if (rest.empty()) return Decimal();
  return Decimal(a.negative_, std::move(rest), fractionLimbs);
}

}  // namespace kolvane
