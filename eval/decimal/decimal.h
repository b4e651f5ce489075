#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "eval/decimal/limb_vector.h"
#include "eval/decimal/small_magnitude.h"
#include "gen/text/number_parts.h"

namespace kolvane {

// A signed decimal number of unlimited length. Besides its value it carries a fraction width W, a
// multiple of nine that only decides how many digits a quotient keeps, and a sign flag that may
// also be set on zero ("-0").
//
// The magnitude is held as an integer in little-endian base-10^9 limbs without high zero limbs,
// scaled down by 10^W, so W = 9 * fractionLimbs_. Zero has no limbs but may carry a sign and a W;
// limbs below the point may be zero when W exceeds what the value needs.
class Decimal {
 public:
  Decimal() = default;

  // A number text as gen/text/number_parts.h reads it, all of `text`. False, and zero, for
  // anything else.
  bool FromText(std::string_view text);
  // The number that ReadLeadingNumber or ReadWholeNumber read.
  void FromParts(const NumberParts& parts);
  std::string ToText() const;
  void AppendText(std::string& out) const;
  void Copy(const Decimal& source);
  // Lowers W to the smallest that holds the fraction, as reading ToText back would give; the
  // value and the sign stay.
  void DropSurplusFraction();

  static Decimal Add(const Decimal& a, const Decimal& b);
  static Decimal Subtract(const Decimal& a, const Decimal& b);
  // a with its sign flag inverted, zero included: what "-" before a number's text reads as.
  static Decimal Negate(const Decimal& a);
  static Decimal Multiply(const Decimal& a, const Decimal& b);
  // Truncated toward zero after QuotientFractionDigits digits; exact when |b| == 1, and one when
  // a == b. A zero operand or a negative scale gives zero.
  static Decimal Divide(const Decimal& a, const Decimal& b, std::int32_t scale);
  // Belongs to the truncated quotient, so it takes the sign of `a`. A zero divisor gives `a`.
  static Decimal Remainder(const Decimal& a, const Decimal& b);

  // base^k with the magnitude, sign and W that k-1 repeated Multiply(left, base) calls starting
  // from left = base give: W = k * W(base), or W(base) when |base| == 1; a zero base gives zero
  // with the sign clear and W 0 for k >= 2; k == 1 gives base and k == 0 one. nullopt, decided
  // before any big work, when ToText of the result would write more than maxDigits digits, or
  // when its W would not fit in an int.
  static std::optional<Decimal> Power(const Decimal& base, std::uint64_t k, std::size_t maxDigits);

  // The fractional digits a quotient keeps when it is truly divided; 0 when the scale is negative,
  // an operand is zero, |b| == 1 or a == b. No division is done.
  static std::int64_t QuotientFractionDigits(const Decimal& a, const Decimal& b,
                                             std::int32_t scale);

  // The same sign, magnitude and W: every operation gives the same result for either.
  bool IsIdenticalTo(const Decimal& other) const;
  bool IsNegative() const { return negative_; }
  bool IsZero() const { return limbs_.empty(); }
  // Base-10^9 limbs of the magnitude, the fraction's included: what the cost of an
  // operation grows with.
  std::size_t LimbCount() const { return limbs_.size(); }
  // The limbs below the lowest non-zero one: a divisor's leave both sides of a division.
  std::size_t LowZeroLimbs() const { return LowZeroLimbCount(limbs_); }
  // log10 of the digits from the first to the last non-zero one, read as an integer (log10
  // of 25 for 0.025): a power squares only these, so base^k has about k times as many
  // digits. 0 for zero.
  double SignificantDigitsLog10() const;
  int FractionWidth() const;

 private:
  using Limbs = LimbVector;

  // Drops the high zero limbs of `limbs`.
  Decimal(bool negative, Limbs limbs, std::int32_t fractionLimbs);

  static Decimal AddSigned(const Decimal& a, const Decimal& b, bool bNegative);
  // The fraction digits p a true division keeps: the most of the scale, W(a) - W(b), and
  // E(b) - E(a), for operands that are not zero, not a unit divisor and not equal.
  static std::int64_t KeptFractionDigits(const Decimal& a, const Decimal& b, std::int32_t scale);
  // floor(|a| * 10^p / |b|) * 10^(9 * limbs - p), the digits of a quotient at W = 9 * limbs.
  static Limbs QuotientLimbs(const Decimal& a, const Decimal& b, std::int64_t p,
                             std::int32_t limbs);
  // Compares |a| and |b| by value, whatever their W.
  static int CompareMagnitudes(const Decimal& a, const Decimal& b);
  static std::size_t LowZeroLimbCount(const Limbs& limbs);
  static void MultiplyBySmall(Limbs& limbs, std::uint32_t factor);
  static std::uint32_t PowerOfTen(int exponent);

  // The fast paths compute in 128 bits with magnitudes of at most kMaxSmallLimbs limbs.
  bool IsSmall() const { return limbs_.size() <= kMaxSmallLimbs; }
  // |x| * 10^(digits - W): the magnitude as an integer at `digits` fraction digits, for digits
  // >= W; nullopt when x is not small or that passes 128 bits.
  std::optional<Uint128> SmallMagnitudeAt(std::int64_t digits) const;
  bool IsUnitMagnitude() const;
  // E: the position of the leading digit, 1 for 5, 0 for 0.5, -1 for 0.05.
  std::int64_t LeadingDigitPosition() const;
  // Digits ToText writes, the sign not counted.
  std::size_t TextDigitCount() const;
  static std::optional<Decimal> WithinDigits(Decimal value, std::size_t maxDigits);
  std::size_t IntegerDigitCount() const;
  std::size_t LowestFractionLimb() const;
  std::size_t FractionDigitCount(std::size_t lowestFractionLimb) const;

  bool negative_ = false;
  Limbs limbs_;
  std::int32_t fractionLimbs_ = 0;
};

}  // namespace kolvane
