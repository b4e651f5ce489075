/*
 * Signed decimals of any size, stored as base-10^9 limbs, lowest first, with fractionLimbs_ of
 * them below the point, so that values of different fraction widths line up by shifting whole
 * limbs. Parsing packs text into limbs, and AppendText writes them back without trailing fraction
 * zeros. Add, Subtract, Multiply and Power work on magnitudes and settle the sign apart. The
 * constructor trims high zero limbs, which the size-based comparisons and digit counts rely on.
 * Power checks a cheap lower bound on the result's digits first, so an oversized power is refused
 * before it is built.
 */
#include "eval/decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace kolvane {
namespace {

using Limbs = std::vector<std::uint32_t>;
// Each limb holds nine decimal digits, 0 to 999999999.
constexpr std::uint64_t kBase = 1000000000;
constexpr int kDigits = 9;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int DigitCount(std::uint32_t limb) {
  int count = 1;
  for (; limb >= 10; limb /= 10) ++count;
  return count;
}

int TrailingZeroCount(std::uint32_t limb) {
  int count = 0;
  // A zero limb would never leave the loop; every caller passes a lowest non-zero limb.
  for (; limb % 10 == 0; limb /= 10) ++count;
  return count;
}

// Writes the lowest `count` decimal digits of `value`, zero-padded, and returns the end.
char* WriteDigits(char* out, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
  return out + count;
}

std::uint32_t ReadDigits(std::string_view digits) {
  std::uint32_t value = 0;
  for (char c : digits) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  return value;
}

bool IsNumberText(std::string_view text) {
  // Accepts an optional '-', a digit, then digits with at most one '.': "5." passes, while ".5",
  // "-" and "1.2.3" do not.
  const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
  if (first >= text.size() || !IsDigit(text[first])) return false;
  bool seenPoint = false;
  for (char c : text.substr(first + 1)) {
    if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (!IsDigit(c)) {
      return false;
    }
  }
  return true;
}

// A trimmed magnitude moved up by `shift` zero limbs, to line up two different fraction widths
// without copying.
struct ShiftedLimbs {
  const Limbs& limbs;
  std::size_t shift;

  std::size_t Size() const { return limbs.empty() ? 0 : limbs.size() + shift; }
  std::uint32_t At(std::size_t i) const {
    return i >= shift && i - shift < limbs.size() ? limbs[i - shift] : 0;
  }
};

int CompareShifted(const ShiftedLimbs& x, const ShiftedLimbs& y) {
  // Trimmed magnitudes have no high zero limb, so the longer one is the larger.
  if (x.Size() != y.Size()) return x.Size() < y.Size() ? -1 : 1;
  for (std::size_t i = x.Size(); i-- > 0;) {
    if (x.At(i) != y.At(i)) return x.At(i) < y.At(i) ? -1 : 1;
  }
  return 0;
}

// O(n).
Limbs AddShifted(const ShiftedLimbs& x, const ShiftedLimbs& y) {
  const std::size_t size = std::max(x.Size(), y.Size());
  Limbs sum(size + 1);
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint32_t limb = x.At(i) + y.At(i) + carry;
    carry = limb >= kBase ? 1 : 0;
    sum[i] = static_cast<std::uint32_t>(limb - carry * kBase);
  }
  // The extra top limb holds the final carry; when it is zero the Decimal constructor trims it.
  sum[size] = carry;
  return sum;
}

// x - y for x >= y, O(n).
Limbs SubtractShifted(const ShiftedLimbs& x, const ShiftedLimbs& y) {
  Limbs difference(x.Size());
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < difference.size(); ++i) {
    const std::uint32_t subtrahend = y.At(i) + borrow;
    borrow = x.At(i) < subtrahend ? 1 : 0;
    difference[i] = static_cast<std::uint32_t>(x.At(i) + borrow * kBase - subtrahend);
  }
  return difference;
}

// Schoolbook, O(n*m). Products are summed in 64-bit columns and carried only every few rows,
// which keeps the inner loop free of divisions.
Limbs MultiplyLimbs(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
  // Sixteen products below 10^18 and a pending carry stay below 2^64.
  constexpr std::size_t kRowsPerCarry = 16;
  // The shorter factor gives the rows, so there are fewer carry passes.
  if (a.size() > b.size()) std::swap(a, b);
  std::vector<std::uint64_t> columns(a.size() + b.size());
  std::size_t firstPendingRow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint64_t factor = a[i];
    std::uint64_t* row = columns.data() + i;
    for (std::size_t j = 0; j < b.size(); ++j) row[j] += factor * b[j];
    // Carries run after sixteen rows or the last row. Row i only adds into columns i and up, so
    // columns before firstPendingRow are final and are skipped. The carry out of the last column
    // touched goes into the next one, which no row has reached yet.
    if (i + 1 - firstPendingRow == kRowsPerCarry || i + 1 == a.size()) {
      std::uint64_t carry = 0;
      for (std::size_t c = firstPendingRow; c < i + b.size(); ++c) {
        const std::uint64_t column = columns[c] + carry;
        carry = column / kBase;
        columns[c] = column % kBase;
      }
      columns[i + b.size()] += carry;
      firstPendingRow = i + 1;
    }
  }
  Limbs product(columns.begin(), columns.end());
  // Factors with non-zero top limbs give n+m or n+m-1 limbs, so at most one zero top limb needs
  // dropping.
  if (product.back() == 0) product.pop_back();
  return product;
}

std::uint64_t SaturatingMultiply(std::uint64_t x, std::uint64_t y) {
  std::uint64_t product;
  // On overflow the result pins to the largest value, which the callers treat as too large.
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
  // The three highest limbs, up to 27 digits, give log10 of m closely; each lower limb adds
  // exactly nine.
  for (std::size_t i = limbs.size(), taken = 0; i-- > 0 && taken < 3; ++taken) {
    top = top * kBase + limbs[i];
  }
  const std::size_t dropped = limbs.size() - std::min<std::size_t>(limbs.size(), 3);
  const long double log10M = std::log10(top) + static_cast<long double>(kDigits * dropped);
  // Generous against rounding: near the limit the caller computes and counts exactly.
  const long double estimate = static_cast<long double>(k) * log10M;
  const long double margin = static_cast<long double>(k) * (log10M + 1) * 1e-14L + 1;
  // m^k has floor(k*log10 m)+1 digits; subtracting the margin first keeps this a lower bound.
  const long double low = std::floor(estimate - margin) + 1;
  const std::uint64_t raisedDigits = low < 1          ? 1
                                     : low >= 0x1p63L ? std::numeric_limits<std::uint64_t>::max()
                                                      : static_cast<std::uint64_t>(low);
  const std::uint64_t shiftDigits = SaturatingMultiply(
      static_cast<std::uint64_t>(fractionDigits < 0 ? -fractionDigits : fractionDigits), k);
  // With s <= 0 the shift adds |s|*k zeros to the integer part. With s > 0, m^k is no multiple of
  // ten since m is not, so the text has exactly s*k fraction digits and at least one digit before
  // the point.
  if (fractionDigits <= 0) return SaturatingAdd(raisedDigits, shiftDigits);
  return std::max(raisedDigits, SaturatingAdd(shiftDigits, 1));
}

// Exponentiation by squaring: O(log k) products, the last squaring dominating.
Limbs RaiseLimbs(std::span<const std::uint32_t> base, std::uint64_t k) {
  Limbs result(base.begin(), base.end());
  // Starts from base for the top bit of k and walks the lower bits: for k=5 (binary 101) it
  // squares to b^2, squares to b^4, then multiplies to b^5. Power calls it only with k of 2 or
  // more.
  for (int bit = std::bit_width(k) - 2; bit >= 0; --bit) {
    result = MultiplyLimbs(result, result);
    if ((k >> bit) & 1) result = MultiplyLimbs(result, base);
  }
  return result;
}

}  // namespace

// Trimming the high zero limbs here keeps every magnitude in the form the comparisons and digit
// counts expect; a zero value ends with no limbs.
Decimal::Decimal(bool negative, Limbs limbs, std::int32_t fractionLimbs)
    : negative_(negative), limbs_(std::move(limbs)), fractionLimbs_(fractionLimbs) {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

// O(n).
bool Decimal::FromText(std::string_view text) {
  *this = Decimal();
  // A rejected text leaves the value zero, as it was reset first.
  if (!IsNumberText(text)) return false;
  const bool negative = text.front() == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::string_view integer = digits.substr(0, point);
  const std::string_view fraction = digits.substr(std::min(point + 1, digits.size()));

  // Fraction chunks are taken from the point outward and left-aligned, the last one padded with
  // zeros: "12.5" gives fraction limb 500000000 and integer limb 12, with one fraction limb.
  const std::size_t fractionLimbs = (fraction.size() + kDigits - 1) / kDigits;
  Limbs limbs;
  limbs.reserve(fractionLimbs + (integer.size() + kDigits - 1) / kDigits);
  // Pushed from the lowest fraction chunk up, so the limbs end up lowest first.
  for (std::size_t i = fractionLimbs; i-- > 0;) {
    const std::string_view chunk = fraction.substr(kDigits * i, kDigits);
    limbs.push_back(ReadDigits(chunk) * PowerOfTen(kDigits - static_cast<int>(chunk.size())));
  }
  // The integer part is cut into nine-digit chunks from its right end.
  for (std::size_t end = integer.size(); end > 0;) {
    const std::size_t begin = end > kDigits ? end - kDigits : 0;
    limbs.push_back(ReadDigits(integer.substr(begin, end - begin)));
    end = begin;
  }
  *this = Decimal(negative, std::move(limbs), static_cast<std::int32_t>(fractionLimbs));
  return true;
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
  if (limbs_.size() <= fractionLimbs) {
    *cursor++ = '0';
  } else {
    // The top integer limb is written without leading zeros and every lower limb in full nine
    // digits.
    cursor = WriteDigits(cursor, limbs_.back(), DigitCount(limbs_.back()));
    for (std::size_t i = limbs_.size() - 1; i-- > fractionLimbs;) {
      cursor = WriteDigits(cursor, limbs_[i], kDigits);
    }
  }
  if (fractionDigits == 0) return;
  *cursor++ = '.';
  // Fraction limbs above the lowest non-zero one are written in full, and those trimmed away as
  // high zeros are written as nine zeros. For example 1e-10 is held as {100000000} with two
  // fraction limbs, written as 0.000000000 and then 1, giving 0.0000000001.
  for (std::size_t i = fractionLimbs; i-- > lowest + 1;) {
    cursor = WriteDigits(cursor, i < limbs_.size() ? limbs_[i] : 0, kDigits);
  }
  const int zeros = TrailingZeroCount(limbs_[lowest]);
  // The lowest limb is written without its trailing zeros.
  WriteDigits(cursor, limbs_[lowest] / PowerOfTen(zeros), kDigits - zeros);
}

void Decimal::Copy(const Decimal& source) {
  *this = source;
}

void Decimal::DropSurplusFraction() {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  // Zero limbs below the point are removed, with the point moved to match; a zero value loses all
  // its fraction limbs. For example, limbs {0, 0, 7} with two fraction limbs become {7} with none.
  const std::size_t surplus = IsZero() ? point : std::min(LowZeroLimbCount(limbs_), point);
  limbs_.erase(limbs_.begin(),
               limbs_.begin() + static_cast<std::ptrdiff_t>(std::min(surplus, limbs_.size())));
  fractionLimbs_ -= static_cast<std::int32_t>(surplus);
}

Decimal Decimal::Add(const Decimal& a, const Decimal& b) {
  return AddSigned(a, b, b.negative_);
}

Decimal Decimal::Subtract(const Decimal& a, const Decimal& b) {
  return AddSigned(a, b, !b.negative_);
}

Decimal Decimal::AddSigned(const Decimal& a, const Decimal& b, bool bNegative) {
  const std::int32_t fractionLimbs = std::max(a.fractionLimbs_, b.fractionLimbs_);
  const ShiftedLimbs x{a.limbs_, static_cast<std::size_t>(fractionLimbs - a.fractionLimbs_)};
  const ShiftedLimbs y{b.limbs_, static_cast<std::size_t>(fractionLimbs - b.fractionLimbs_)};
  if (a.negative_ == bNegative) return Decimal(bNegative, AddShifted(x, y), fractionLimbs);
  const int order = CompareShifted(x, y);
  // Equal magnitudes of opposite signs give the default Decimal(), as for 1.5 + -1.5.
  if (order == 0) return Decimal();
  // The result takes the sign of the larger magnitude.
  return order > 0 ? Decimal(a.negative_, SubtractShifted(x, y), fractionLimbs)
                   : Decimal(bNegative, SubtractShifted(y, x), fractionLimbs);
}

Decimal Decimal::Multiply(const Decimal& a, const Decimal& b) {
  if (a.IsZero() || b.IsZero()) return Decimal();
  const bool negative = a.negative_ != b.negative_;
  // A factor of magnitude one returns the other's limbs with the product's sign.
  if (a.IsUnitMagnitude()) return Decimal(negative, b.limbs_, b.fractionLimbs_);
  if (b.IsUnitMagnitude()) return Decimal(negative, a.limbs_, a.fractionLimbs_);
  if (b.limbs_.size() == 1) {
    Limbs product = a.limbs_;
    MultiplyBySmall(product, b.limbs_[0]);
    return Decimal(negative, std::move(product), a.fractionLimbs_ + b.fractionLimbs_);
  }
  // The fraction limbs of the factors add, as the widths of their fractions do.
  return Decimal(negative, MultiplyLimbs(a.limbs_, b.limbs_), a.fractionLimbs_ + b.fractionLimbs_);
}

std::optional<Decimal> Decimal::Power(const Decimal& base, std::uint64_t k, std::size_t maxDigits) {
  const auto fitting = [maxDigits](Decimal value) -> std::optional<Decimal> {
    if (value.TextDigitCount() > maxDigits) return std::nullopt;
    return value;
  };
  // k of 0 gives 1, even for a zero base.
  if (k == 0) return fitting(Decimal(false, {1}, 0));
  if (k == 1) return fitting(base);
  if (base.IsZero()) return fitting(Decimal());
  const bool negative = base.negative_ && k % 2 == 1;
  // A magnitude of one only takes its sign from the parity of k.
  if (base.IsUnitMagnitude()) return fitting(Decimal(negative, base.limbs_, base.fractionLimbs_));

  // |base| = core * 10^zeros with core no multiple of ten: the zeros only shift the result, so
  // they stay out of the squarings.
  const std::size_t zeroLimbs = LowZeroLimbCount(base.limbs_);
  Limbs core(base.limbs_.begin() + static_cast<std::ptrdiff_t>(zeroLimbs), base.limbs_.end());
  std::uint64_t zeros = kDigits * zeroLimbs;
  // The core's low limb may still end in zeros. Base 2.5, held as {500000000, 2} with one fraction
  // limb, has 8 of them; multiplying by 10 gives {0, 25}, the zero limb is dropped, and core 25
  // with zeros 8 stands for 25*10^(8-9).
  if (const int lowZeros = TrailingZeroCount(core.front()); lowZeros > 0) {
    MultiplyBySmall(core, PowerOfTen(kDigits - lowZeros));
    core.erase(core.begin());
    zeros += static_cast<std::uint64_t>(lowZeros);
  }
  // A saturated bound stands for a result no memory holds.
  const std::uint64_t minimumDigits =
      MinimumPowerDigits(core, base.FractionWidth() - static_cast<std::int64_t>(zeros), k);
  // For 2.5 and k=2 the bound is 3 digits, which "6.25" has exactly.
  if (minimumDigits > maxDigits || minimumDigits == std::numeric_limits<std::uint64_t>::max()) {
    return std::nullopt;
  }
  constexpr std::uint64_t kMaxFractionLimbs = std::numeric_limits<int>::max() / kDigits;
  // The result's fraction limbs, k times the base's, must keep FractionWidth within int.
  if (SaturatingMultiply(k, static_cast<std::uint64_t>(base.fractionLimbs_)) > kMaxFractionLimbs) {
    return std::nullopt;
  }
  Limbs limbs = RaiseLimbs(core, k);
  const std::uint64_t shift = zeros * k;
  // The saved zeros are put back k times over: for 2.5 squared, 625 times 10^7 is {250000000, 6},
  // one zero limb goes below it, and two fraction limbs make it 6.25.
  MultiplyBySmall(limbs, PowerOfTen(static_cast<int>(shift % kDigits)));
  limbs.insert(limbs.begin(), shift / kDigits, 0);
  // The exact digit count is checked last, since the bound is only a lower one.
  return fitting(
      Decimal(negative, std::move(limbs), static_cast<std::int32_t>(k * base.fractionLimbs_)));
}

int Decimal::FractionWidth() const {
  return kDigits * fractionLimbs_;
}

int Decimal::CompareMagnitudes(const Decimal& a, const Decimal& b) {
  const std::int32_t fractionLimbs = std::max(a.fractionLimbs_, b.fractionLimbs_);
  return CompareShifted({a.limbs_, static_cast<std::size_t>(fractionLimbs - a.fractionLimbs_)},
                        {b.limbs_, static_cast<std::size_t>(fractionLimbs - b.fractionLimbs_)});
}

std::size_t Decimal::LowZeroLimbCount(const Limbs& limbs) {
  return static_cast<std::size_t>(
      std::find_if(limbs.begin(), limbs.end(), [](std::uint32_t limb) { return limb != 0; }) -
      limbs.begin());
}

// O(n).
void Decimal::MultiplyBySmall(Limbs& limbs, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % kBase);
    carry = product / kBase;
  }
  if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

std::uint32_t Decimal::PowerOfTen(int exponent) {
  static constexpr std::uint32_t kPowers[] = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};
  return kPowers[exponent];
}

bool Decimal::IsUnitMagnitude() const {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  // True only for exactly 1 or -1, held with any number of zero fraction limbs.
  return limbs_.size() == point + 1 && limbs_.back() == 1 && LowZeroLimbCount(limbs_) == point;
}

std::int64_t Decimal::LeadingDigitPosition() const {
  // Gives the place of the leading digit counted from the point, positive above it: 12.5 gives 2
  // and 0.05 gives -1. It reads the top limb, so the value must be non-zero.
  return DigitCount(limbs_.back()) +
         kDigits * (static_cast<std::int64_t>(limbs_.size()) - 1 - fractionLimbs_);
}

std::size_t Decimal::TextDigitCount() const {
  return IntegerDigitCount() + FractionDigitCount(LowestFractionLimb());
}

std::size_t Decimal::IntegerDigitCount() const {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  if (limbs_.size() <= point) return 1;
  return DigitCount(limbs_.back()) + kDigits * (limbs_.size() - point - 1);
}

// The index of the lowest non-zero limb below the point, or the point when there is none.
std::size_t Decimal::LowestFractionLimb() const {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  const std::size_t lowest = std::min(LowZeroLimbCount(limbs_), point);
  // For zero, or for a whole number held with zero fraction limbs, the point is returned.
  return lowest < limbs_.size() ? lowest : point;
}

std::size_t Decimal::FractionDigitCount(std::size_t lowestFractionLimb) const {
  const std::size_t point = static_cast<std::size_t>(fractionLimbs_);
  if (lowestFractionLimb == point) return 0;
  // Counts the full limbs from the point down to the lowest non-zero one, less that limb's
  // trailing zeros: one fraction limb holding 500000000 gives 9-8=1 digit.
  return kDigits * (point - lowestFractionLimb) -
         static_cast<std::size_t>(TrailingZeroCount(limbs_[lowestFractionLimb]));
}

}  // namespace kolvane
