/*
 * Implements Decimal's parsing, printing, addition, subtraction, multiplication and powers over a
 * magnitude kept as little-endian base-10^9 limbs, plus a count of limbs below the point. Text
 * enters through ReadWholeNumber and FromParts and leaves through AppendText, which sizes its
 * output exactly from IntegerDigitCount, LowestFractionLimb and FractionDigitCount before writing.
 * Add and Subtract both go through AddSigned, which lines up the two fraction widths by viewing
 * the narrower operand through ShiftedLimbs instead of copying it. Power tries cheap shortcuts and
 * a 128-bit path first, then strips low zeros and checks a lower bound on the output length
 * against maxDigits before the costly squarings. Every result is built by the private constructor,
 * which trims high zero limbs so that the top limb is non-zero whenever there are any limbs.
 */
#include "eval/decimal/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "eval/decimal/limb_base.h"
#include "eval/decimal/limb_multiplication.h"

namespace kolvane {
namespace {

using Limbs = LimbVector;

// Indexed 0..9; PowerOfTen and DigitCount rely on exponents staying in that range.
constexpr std::uint32_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};

// The guess stays within 0..9 for every uint32, so the table lookup is in bounds. For 1000,
// bit_width 10 gives guess 3 and 1000 >= 10^3 lifts it to 4; 999 stays at 3. A zero limb gives 0,
// so callers pass only the non-zero top limb.
int DigitCount(std::uint32_t limb) {
  // log10(2) ~ 1233 / 4096 makes a guess that is at most one too small; x | 1 has the digits of x.
  const int guess = (std::bit_width(limb | 1) * 1233) >> 12;
  return guess + (limb >= kPowersOfTen[guess] ? 1 : 0);
}

// Of a non-zero limb, which has at most eight.
int TrailingZeroCount(std::uint32_t limb) {
  int count = 0;
  // A binary search over powers of ten. For 5000000, 10^8 fails, 10^4 leaves 500 (count 4), 10^2
  // leaves 5 (count 6) and 10 fails, giving 6. A zero limb would pass every step.
  for (const int step : {8, 4, 2, 1}) {
    if (limb % kPowersOfTen[step] == 0) {
      limb /= kPowersOfTen[step];
      count += step;
    }
  }
  return count;
}

// Writes the lowest `count` decimal digits of `value`, zero-padded, and returns the end. Two
// digits at a time: text output is on every rule's path.
char* WriteDigits(char* out, std::uint32_t value, int count) {
  // Built once at compile time; the pair for n sits at index 2 * n.
  static constexpr auto kPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
      pairs[2 * i] = static_cast<char>('0' + i / 10);
      pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
  }();
  int i = count;
  // Pairs are written from the right end leftwards, so digits above `count` are dropped. For 12345
  // with count 5: "45" goes at out+3, "23" at out+1 and the odd "1" at out[0].
  for (; i >= 2; i -= 2, value /= 100) std::copy_n(&kPairs[2 * (value % 100)], 2, out + i - 2);
  if (i == 1) out[0] = static_cast<char>('0' + value % 10);
  return out + count;
}

// Expects only digit characters; nine of them (at most 999999999) fit a uint32.
std::uint32_t ReadDigits(std::string_view digits) {
  std::uint32_t value = 0;
  for (char c : digits) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  return value;
}

// A trimmed magnitude moved up by `shift` zero limbs, to line up two different fraction widths
// without copying.
struct ShiftedLimbs {
  const Limbs& limbs;
  std::size_t shift;

  // Empty stays size 0 whatever the shift, so zero compares equal to zero at any width.
  std::size_t Size() const { return limbs.empty() ? 0 : limbs.size() + shift; }
  // Reads zero for the shifted-in low limbs and for anything above the top.
  std::uint32_t At(std::size_t i) const {
    return i >= shift && i - shift < limbs.size() ? limbs[i - shift] : 0;
  }
};

int CompareShifted(const ShiftedLimbs& x, const ShiftedLimbs& y) {
  // Both magnitudes have a non-zero top limb, so the longer one is the larger.
  if (x.Size() != y.Size()) return x.Size() < y.Size() ? -1 : 1;
  for (std::size_t i = x.Size(); i-- > 0;) {
    if (x.At(i) != y.At(i)) return x.At(i) < y.At(i) ? -1 : 1;
  }
  return 0;
}

// O(n).
Limbs AddShifted(const ShiftedLimbs& x, const ShiftedLimbs& y) {
  const std::size_t size = std::max(x.Size(), y.Size());
  // One extra limb holds the final carry; the constructor trims it when it stays zero.
  Limbs sum(size + 1);
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < size; ++i) sum[i] = AddLimbs(x.At(i), y.At(i), carry);
  sum[size] = carry;
  return sum;
}

// x - y for x >= y, O(n).
Limbs SubtractShifted(const ShiftedLimbs& x, const ShiftedLimbs& y) {
  // Because x >= y, x's length suffices and no borrow is left at the end; high zeros are trimmed
  // later by the constructor.
  Limbs difference(x.Size());
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < difference.size(); ++i) {
    difference[i] = SubtractLimbs(x.At(i), y.At(i), borrow);
  }
  return difference;
}

std::uint64_t SaturatingMultiply(std::uint64_t x, std::uint64_t y) {
  std::uint64_t product;
  // The maximum stands for overflow, which Power treats as a result no memory holds.
  return __builtin_mul_overflow(x, y, &product) ? std::numeric_limits<std::uint64_t>::max()
                                                : product;
}

std::uint64_t SaturatingAdd(std::uint64_t x, std::uint64_t y) {
  std::uint64_t sum;
  return __builtin_add_overflow(x, y, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

// A lower bound on the digits that ToText writes for m^k * 10^(-s*k), where m, no multiple
// of ten, is held in `limbs` and s is `fractionDigits`.
std::uint64_t MinimumPowerDigits(const Limbs& limbs, std::int64_t fractionDigits, std::uint64_t k) {
  long double top = 0;
  // Up to the three highest limbs give log10(m) to long double precision; the dropped limbs each
  // add nine.
  for (std::size_t i = limbs.size(), taken = 0; i-- > 0 && taken < 3; ++taken) {
    top = top * kLimbBase + limbs[i];
  }
  const std::size_t dropped = limbs.size() - std::min<std::size_t>(limbs.size(), 3);
  const long double log10M = std::log10(top) + static_cast<long double>(kLimbDigits * dropped);
  // Generous against rounding: near the limit the caller computes and counts exactly.
  const long double estimate = static_cast<long double>(k) * log10M;
  // The relative slack plus one digit keeps `low` at or below the true count. For m = 2, k = 10:
  // estimate 3.0103, margin about 1, low = floor(2.0103) + 1 = 3, while 1024 has 4 digits.
  const long double margin = static_cast<long double>(k) * (log10M + 1) * 1e-14L + 1;
  const long double low = std::floor(estimate - margin) + 1;
  const std::uint64_t raisedDigits = low < 1          ? 1
                                     : low >= 0x1p63L ? std::numeric_limits<std::uint64_t>::max()
                                                      : static_cast<std::uint64_t>(low);
  const std::uint64_t shiftDigits = SaturatingMultiply(
      static_cast<std::uint64_t>(fractionDigits < 0 ? -fractionDigits : fractionDigits), k);
  // With s <= 0 the result is an integer, m^k followed by |s| * k zeros.
  if (fractionDigits <= 0) return SaturatingAdd(raisedDigits, shiftDigits);
  // Since m is no multiple of ten, neither is m^k, so all s * k fraction digits are written, plus
  // at least the integer "0".
  return std::max(raisedDigits, SaturatingAdd(shiftDigits, 1));
}

// base^k by squaring in 128 bits; nullopt when it does not fit.
std::optional<Uint128> RaiseSmall(Uint128 base, std::uint64_t k) {
  Uint128 result = 1;
  for (; k != 0; k >>= 1) {
    // The base is squared only while higher bits of k remain, so a last squaring cannot report a
    // spurious overflow. For k = 5: result b, then b^4, then b * b^4.
    if ((k & 1) != 0 && __builtin_mul_overflow(result, base, &result)) return std::nullopt;
    if (k > 1 && __builtin_mul_overflow(base, base, &base)) return std::nullopt;
  }
  return result;
}

// Exponentiation by squaring: O(log k) products, the last squaring dominating.
Limbs RaiseLimbs(std::span<const std::uint32_t> base, std::uint64_t k) {
  Limbs result(base.begin(), base.end());
  // Left to right over the bits below the top one. For k = 5 (101): b squared is b^2, bit 0
  // squares it to b^4, then multiplies to b^5. It needs k >= 1, as Power ensures.
  for (int bit = std::bit_width(k) - 2; bit >= 0; --bit) {
    result = MultiplyLimbs(result, result);
    if ((k >> bit) & 1) result = MultiplyLimbs(result, base);
  }
  return result;
}

}  // namespace

Decimal::Decimal(bool negative, Limbs limbs, std::int32_t fractionLimbs)
    : negative_(negative), limbs_(std::move(limbs)), fractionLimbs_(fractionLimbs) {
  TrimHighZeroLimbs(limbs_);
}

bool Decimal::FromText(std::string_view text) {
  const std::optional<NumberParts> parts = ReadWholeNumber(text);
  // A failed read leaves a positive zero with W 0.
  if (!parts) {
    limbs_.clear();
    negative_ = false;
    fractionLimbs_ = 0;
    return false;
  }
  FromParts(*parts);
  return true;
}

// O(n). Builds in place: this runs for every operand of every rule.
void Decimal::FromParts(const NumberParts& parts) {
  limbs_.clear();
  const std::string_view integer = parts.integer;
  const std::string_view fraction = parts.fraction;
  // Fraction limbs round up. The last chunk may be short and is padded on the right; for fraction
  // "12345678901", limb 0 is "01" * 10^7 and limb 1 is "123456789".
  const std::size_t fractionLimbs = (fraction.size() + kLimbDigits - 1) / kLimbDigits;
  limbs_.reserve(fractionLimbs + (integer.size() + kLimbDigits - 1) / kLimbDigits);
  // Fraction chunks are pushed from the rightmost one, so the lowest-order digits land in
  // limbs_[0].
  for (std::size_t i = fractionLimbs; i-- > 0;) {
    const std::string_view chunk = fraction.substr(kLimbDigits * i, kLimbDigits);
    limbs_.push_back(ReadDigits(chunk) * PowerOfTen(kLimbDigits - static_cast<int>(chunk.size())));
  }
  for (std::size_t end = integer.size(); end > 0;) {
    const std::size_t begin = end > kLimbDigits ? end - kLimbDigits : 0;
    limbs_.push_back(ReadDigits(integer.substr(begin, end - begin)));
    end = begin;
  }
  // Only high zeros go. Trailing zero fraction limbs stay, so "1.000000000" keeps W 9, and "0.0"
  // becomes no limbs with W 9.
  TrimHighZeroLimbs(limbs_);
  negative_ = parts.negative;
  fractionLimbs_ = static_cast<std::int32_t>(fractionLimbs);
}

std::string Decimal::ToText() const {
  std::string text;
  AppendText(text);
  return text;
}

// O(n): the exact length is known up front, so the text is written in place.
void Decimal::AppendText(std::string& out) const {
  const std::size_t fractionLimbs = static_cast<std::size_t>(fractionLimbs_);
  const std::size_t lowest = LowestFractionLimb();
  const std::size_t fractionDigits = FractionDigitCount(lowest);
  const std::size_t start = out.size();
  out.resize(start + (negative_ ? 1 : 0) + IntegerDigitCount() +
             (fractionDigits > 0 ? fractionDigits + 1 : 0));
  char* cursor = out.data() + start;
  if (negative_) *cursor++ = '-';
  // With no limb above the point, the integer part is the single "0" that IntegerDigitCount
  // counted.
  if (limbs_.size() <= fractionLimbs) {
    *cursor++ = '0';
  } else {
    cursor = WriteDigits(cursor, limbs_.back(), DigitCount(limbs_.back()));
    for (std::size_t i = limbs_.size() - 1; i-- > fractionLimbs;) {
      cursor = WriteDigits(cursor, limbs_[i], kLimbDigits);
    }
  }
  if (fractionDigits == 0) return;
  *cursor++ = '.';
  // Fraction limbs above the top limb are absent and print as nine zeros. For 0.000000000001
  // (limbs [1000000], two fraction limbs): "0.", then "000000000", then 1000000 / 10^6 written as
  // "001".
  for (std::size_t i = fractionLimbs; i-- > lowest + 1;) {
    cursor = WriteDigits(cursor, i < limbs_.size() ? limbs_[i] : 0, kLimbDigits);
  }
  // The lowest non-zero fraction limb loses its trailing zeros, so "1.500000000" prints as "1.5"
  // and a value with no fraction digits prints no point.
  const int zeros = TrailingZeroCount(limbs_[lowest]);
  WriteDigits(cursor, limbs_[lowest] / PowerOfTen(zeros), kLimbDigits - zeros);
}

bool Decimal::IsIdenticalTo(const Decimal& other) const {
  // W and the sign flag count too, so 0 and -0, or 1.5 at W 9 and at W 18, are not identical.
  return negative_ == other.negative_ && fractionLimbs_ == other.fractionLimbs_ &&
         std::equal(limbs_.begin(), limbs_.end(), other.limbs_.begin(), other.limbs_.end());
}

void Decimal::Copy(const Decimal& source) {
  *this = source;
}

void Decimal::DropSurplusFraction() {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  // Only zero limbs below the point are surplus. For zero, whose limbs are all gone, the whole W
  // is.
  const std::size_t surplus = IsZero() ? point : std::min(LowZeroLimbCount(limbs_), point);
  limbs_.erase(limbs_.begin(),
               limbs_.begin() + static_cast<std::ptrdiff_t>(std::min(surplus, limbs_.size())));
  // Dropping low limbs and lowering the limb count by the same amount keeps the value. For
  // example, [0, 500000000, 1] at two fraction limbs becomes [500000000, 1] at one, the "1.5" that
  // ToText gives.
  fractionLimbs_ -= static_cast<std::int32_t>(surplus);
}

Decimal Decimal::Add(const Decimal& a, const Decimal& b) {
  return AddSigned(a, b, b.negative_);
}

Decimal Decimal::Subtract(const Decimal& a, const Decimal& b) {
  // Subtraction is addition with b's sign flag inverted.
  return AddSigned(a, b, !b.negative_);
}

Decimal Decimal::Negate(const Decimal& a) {
  Decimal negated = a;
  negated.negative_ = !a.negative_;
  return negated;
}

Decimal Decimal::AddSigned(const Decimal& a, const Decimal& b, bool bNegative) {
  // The result keeps the wider W. For 1.5 + 2, the limbs of 2 are viewed as [0, 2] against
  // [500000000, 1].
  const std::int32_t fractionLimbs = std::max(a.fractionLimbs_, b.fractionLimbs_);
  const ShiftedLimbs x{a.limbs_, static_cast<std::size_t>(fractionLimbs - a.fractionLimbs_)};
  const ShiftedLimbs y{b.limbs_, static_cast<std::size_t>(fractionLimbs - b.fractionLimbs_)};
  if (a.negative_ == bNegative) return Decimal(bNegative, AddShifted(x, y), fractionLimbs);
  const int order = CompareShifted(x, y);
  // Exact cancellation gives a plain zero, with the sign clear and W 0, not the wider W.
  if (order == 0) return Decimal();
  // The result takes the sign of the larger magnitude.
  return order > 0 ? Decimal(a.negative_, SubtractShifted(x, y), fractionLimbs)
                   : Decimal(bNegative, SubtractShifted(y, x), fractionLimbs);
}

Decimal Decimal::Multiply(const Decimal& a, const Decimal& b) {
  // A zero operand gives the default zero, with the sign clear and W 0.
  if (a.IsZero() || b.IsZero()) return Decimal();
  const bool negative = a.negative_ != b.negative_;
  // A magnitude of exactly 1 gives the other operand's limbs and W; W is not summed here.
  if (a.IsUnitMagnitude()) return Decimal(negative, b.limbs_, b.fractionLimbs_);
  if (b.IsUnitMagnitude()) return Decimal(negative, a.limbs_, a.fractionLimbs_);
  // A single-limb factor avoids the general product; W still adds.
  if (b.limbs_.size() == 1) {
    Limbs product = a.limbs_;
    MultiplyBySmall(product, b.limbs_[0]);
    return Decimal(negative, std::move(product), a.fractionLimbs_ + b.fractionLimbs_);
  }
  return Decimal(negative, MultiplyLimbs(a.limbs_, b.limbs_), a.fractionLimbs_ + b.fractionLimbs_);
}

std::optional<Decimal> Decimal::Power(const Decimal& base, std::uint64_t k, std::size_t maxDigits) {
  const auto fitting = [maxDigits](Decimal value) {
    return WithinDigits(std::move(value), maxDigits);
  };
  if (k == 0) return fitting(Decimal(false, {1}, 0));
  if (k == 1) return fitting(base);
  if (base.IsZero()) return fitting(Decimal());
  const bool negative = base.negative_ && k % 2 == 1;
  if (base.IsUnitMagnitude()) return fitting(Decimal(negative, base.limbs_, base.fractionLimbs_));
  // The bound keeps 9 * fractionLimbs, which FractionWidth returns, within an int.
  constexpr std::uint64_t kMaxFractionLimbs = std::numeric_limits<int>::max() / kLimbDigits;
  if (SaturatingMultiply(k, static_cast<std::uint64_t>(base.fractionLimbs_)) > kMaxFractionLimbs) {
    return std::nullopt;
  }
  // Safe to narrow after the check above.
  const auto fractionLimbs = static_cast<std::int32_t>(k * base.fractionLimbs_);
  // A result that fits 128 bits is cheap to make exactly, so it needs no estimate first.
  if (base.IsSmall()) {
    if (const std::optional<Uint128> raised = RaiseSmall(LimbsValue(base.limbs_), k)) {
      return fitting(Decimal(negative, ValueLimbs(*raised), fractionLimbs));
    }
  }

  // |base| = core * 10^zeros with core no multiple of ten: the zeros only shift the result, so
  // they stay out of the squarings.
  const std::size_t zeroLimbs = LowZeroLimbCount(base.limbs_);
  Limbs core(base.limbs_.begin() + static_cast<std::ptrdiff_t>(zeroLimbs), base.limbs_.end());
  std::uint64_t zeros = kLimbDigits * zeroLimbs;
  // The lowest limb is q * 10^z. Multiplying by 10^(9-z) turns limb 0 into q * 10^9, so it reads
  // zero and carries q. Erasing it then divides by 10^9. For [5000000, 3] this leaves [3005].
  if (const int lowZeros = TrailingZeroCount(core.front()); lowZeros > 0) {
    MultiplyBySmall(core, PowerOfTen(kLimbDigits - lowZeros));
    core.erase(core.begin());
    zeros += static_cast<std::uint64_t>(lowZeros);
  }
  // A saturated bound stands for a result no memory holds.
  const std::uint64_t minimumDigits =
      MinimumPowerDigits(core, base.FractionWidth() - static_cast<std::int64_t>(zeros), k);
  // A saturated bound is rejected even when maxDigits is the largest size.
  if (minimumDigits > maxDigits || minimumDigits == std::numeric_limits<std::uint64_t>::max()) {
    return std::nullopt;
  }
  Limbs limbs = RaiseLimbs(core, k);
  const std::uint64_t shift = zeros * k;
  // The stripped zeros come back k times: the part below nine digits by a small multiply, whole
  // limbs by inserting zero limbs at the bottom.
  MultiplyBySmall(limbs, PowerOfTen(static_cast<int>(shift % kLimbDigits)));
  limbs.insert(limbs.begin(), shift / kLimbDigits, 0);
  // The bound was only a lower one, so the exact count is still checked here.
  return fitting(Decimal(negative, std::move(limbs), fractionLimbs));
}

double Decimal::SignificantDigitsLog10() const {
  if (IsZero()) return 0;
  const std::size_t lowest = LowZeroLimbCount(limbs_);
  const std::size_t count = limbs_.size() - lowest;
  const std::size_t topCount = std::min<std::size_t>(count, 2);
  // Up to two limbs of the significant range feed the logarithm. For 0.025 (limb 25000000), 7.398
  // minus its six trailing zeros gives log10(25).
  double top = limbs_.back();
  if (topCount == 2) top = top * kLimbBase + limbs_[limbs_.size() - 2];
  return std::log10(top) + static_cast<double>(kLimbDigits * (count - topCount)) -
         TrailingZeroCount(limbs_[lowest]);
}

int Decimal::FractionWidth() const {
  return kLimbDigits * fractionLimbs_;
}

int Decimal::CompareMagnitudes(const Decimal& a, const Decimal& b) {
  const std::int32_t fractionLimbs = std::max(a.fractionLimbs_, b.fractionLimbs_);
  return CompareShifted({a.limbs_, static_cast<std::size_t>(fractionLimbs - a.fractionLimbs_)},
                        {b.limbs_, static_cast<std::size_t>(fractionLimbs - b.fractionLimbs_)});
}

std::size_t Decimal::LowZeroLimbCount(const Limbs& limbs) {
  // Zero (no limbs) gives 0.
  return static_cast<std::size_t>(
      std::find_if(limbs.begin(), limbs.end(), [](std::uint32_t limb) { return limb != 0; }) -
      limbs.begin());
}

// O(n).
void Decimal::MultiplyBySmall(Limbs& limbs, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs) limb = MultiplyLimb(limb, factor, carry);
  // The carry adds at most one limb, and trimming covers a factor of zero.
  if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  TrimHighZeroLimbs(limbs);
}

std::uint32_t Decimal::PowerOfTen(int exponent) {
  return kPowersOfTen[exponent];
}

std::optional<Uint128> Decimal::SmallMagnitudeAt(std::int64_t digits) const {
  if (!IsSmall()) return std::nullopt;
  return TimesPowerOfTen(LimbsValue(limbs_), digits - FractionWidth());
}

bool Decimal::IsUnitMagnitude() const {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  // Exactly one limb above the point, equal to 1, with every fraction limb zero. [0, 1] at one
  // fraction limb counts; 10 does not.
  return limbs_.size() == point + 1 && limbs_.back() == 1 && LowZeroLimbCount(limbs_) == point;
}

std::int64_t Decimal::LeadingDigitPosition() const {
  // Expects a non-zero value. For 0.05 (limb 50000000, one fraction limb): 8 + 9 * (1 - 1 - 1) =
  // -1.
  return DigitCount(limbs_.back()) +
         kLimbDigits * (static_cast<std::int64_t>(limbs_.size()) - 1 - fractionLimbs_);
}

std::size_t Decimal::TextDigitCount() const {
  return IntegerDigitCount() + FractionDigitCount(LowestFractionLimb());
}

std::optional<Decimal> Decimal::WithinDigits(Decimal value, std::size_t maxDigits) {
  if (value.TextDigitCount() > maxDigits) return std::nullopt;
  return value;
}

std::size_t Decimal::IntegerDigitCount() const {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  // The lone "0" that AppendText writes.
  if (limbs_.size() <= point) return 1;
  return DigitCount(limbs_.back()) + kLimbDigits * (limbs_.size() - point - 1);
}

// The index of the lowest non-zero limb below the point, or the point when there is none.
std::size_t Decimal::LowestFractionLimb() const {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  const std::size_t lowest = std::min(LowZeroLimbCount(limbs_), point);
  // Zero, or a value with no non-zero fraction limb, gives the point, which FractionDigitCount
  // reads as no fraction digits.
  return lowest < limbs_.size() ? lowest : point;
}

std::size_t Decimal::FractionDigitCount(std::size_t lowestFractionLimb) const {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  if (lowestFractionLimb == point) return 0;
  // Nine digits for each limb from the lowest one up to the point, less the lowest limb's trailing
  // zeros. For 0.000000000001, that is 9 * 2 - 6 = 12.
  return kLimbDigits * (point - lowestFractionLimb) -
         static_cast<std::size_t>(TrailingZeroCount(limbs_[lowestFractionLimb]));
}

}  // namespace kolvane
