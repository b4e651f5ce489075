#include "eval/decimal/limb_multiplication.h"

#include <algorithm>
#include <vector>

#include "eval/decimal/limb_base.h"
#include "eval/decimal/small_magnitude.h"

namespace kolvane {
namespace {

// sum = x + y for x no shorter than y; sum has one limb more than x.
void AddInto(ConstLimbSpan x, ConstLimbSpan y, LimbSpan sum) {
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < x.size(); ++i)
    sum[i] = AddLimbs(x[i], i < y.size() ? y[i] : 0, carry);
  sum[x.size()] = carry;
}

// x += y, where the sum is known to fit x.
void AddInPlace(LimbSpan x, ConstLimbSpan y) {
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < x.size() && (i < y.size() || carry != 0); ++i) {
    x[i] = AddLimbs(x[i], i < y.size() ? y[i] : 0, carry);
  }
}

// x -= y, where x >= y is known.
void SubtractInPlace(LimbSpan x, ConstLimbSpan y) {
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < x.size() && (i < y.size() || borrow != 0); ++i) {
    x[i] = SubtractLimbs(x[i], i < y.size() ? y[i] : 0, borrow);
  }
}

// Schoolbook, O(n*m), into all of `out`, with `columns` as long and zeroed. Products are summed
// in 64-bit columns and carried only every few rows, which keeps the inner loop free of
// divisions.
void SchoolbookInto(ConstLimbSpan a, ConstLimbSpan b, std::span<std::uint64_t> columns,
                    LimbSpan out) {
  // Sixteen products below 10^18 and a pending carry stay below 2^64.
  constexpr std::size_t kRowsPerCarry = 16;
  if (a.size() > b.size()) std::swap(a, b);
  std::size_t firstPendingRow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint64_t factor = a[i];
    std::uint64_t* row = columns.data() + i;
    for (std::size_t j = 0; j < b.size(); ++j) row[j] += factor * b[j];
    if (i + 1 - firstPendingRow == kRowsPerCarry || i + 1 == a.size()) {
      std::uint64_t carry = 0;
      for (std::size_t c = firstPendingRow; c < i + b.size(); ++c) {
        const std::uint64_t column = columns[c] + carry;
        carry = column / kLimbBase;
        columns[c] = column % kLimbBase;
      }
      columns[i + b.size()] += carry;
      firstPendingRow = i + 1;
    }
  }
  std::copy(columns.begin(), columns.end(), out.begin());
}

// Limbs of scratch that MultiplyInto needs for operands of at most n limbs. A level takes at
// most 2n + 6 and hands on operands of at most n / 2 + 2 limbs, so the levels together stay
// below 4n plus twelve limbs for each of at most 65 levels.
std::size_t KaratsubaScratchLimbs(std::size_t n) {
  return 4 * n + 1024;
}

void MultiplyInto(ConstLimbSpan a, ConstLimbSpan b, LimbSpan out, LimbSpan scratch);

// b at least about twice as long as a: b in slices as long as a, or as the threshold, each
// product added in at its place.
void MultiplySlicedInto(ConstLimbSpan a, ConstLimbSpan b, std::size_t slice, LimbSpan out,
                        LimbSpan scratch) {
  std::fill(out.begin(), out.end(), 0);
  const LimbSpan piece = scratch.first(a.size() + slice);
  for (std::size_t offset = 0; offset < b.size(); offset += slice) {
    const ConstLimbSpan part = b.subspan(offset, std::min(slice, b.size() - offset));
    const LimbSpan product = piece.first(a.size() + part.size());
    MultiplyInto(a, part, product, scratch.subspan(piece.size()));
    AddInPlace(out.subspan(offset), product);
  }
}

// Karatsuba: with B the limb base to the power h and x = x1 B + x0 for both operands,
//   a b = a1 b1 B^2 + ((a0 + a1)(b0 + b1) - a0 b0 - a1 b1) B + a0 b0,
// three half-size products instead of four, so O(n^1.585) against schoolbook's O(n^2). Writes
// all of `out` and works in `scratch` alone, KaratsubaScratchLimbs(longer operand) limbs.
void MultiplyInto(ConstLimbSpan a, ConstLimbSpan b, LimbSpan out, LimbSpan scratch) {
  if (a.size() > b.size()) std::swap(a, b);
  const std::size_t slice = std::max(a.size(), kKaratsubaThreshold);
  if (b.size() + 1 >= 2 * slice) return MultiplySlicedInto(a, b, slice, out, scratch);
  if (a.size() < kKaratsubaThreshold) {
    // Both are below twice the threshold here.
    std::array<std::uint64_t, 3 * kKaratsubaThreshold> columns{};
    return SchoolbookInto(a, b, std::span(columns).first(out.size()), out);
  }
  // b is shorter than 2 * a - 1, so both high halves have limbs.
  const std::size_t half = (b.size() + 1) / 2;
  const LimbSpan low = out.first(2 * half);
  const LimbSpan high = out.subspan(2 * half);
  MultiplyInto(a.first(half), b.first(half), low, scratch);
  MultiplyInto(a.subspan(half), b.subspan(half), high, scratch);
  const LimbSpan sumA = scratch.first(half + 1);
  const LimbSpan sumB = scratch.subspan(half + 1, half + 1);
  const LimbSpan middle = scratch.subspan(2 * half + 2, 2 * half + 2);
  AddInto(a.first(half), a.subspan(half), sumA);
  AddInto(b.first(half), b.subspan(half), sumB);
  MultiplyInto(sumA, sumB, middle, scratch.subspan(4 * half + 4));
  SubtractInPlace(middle, low);
  SubtractInPlace(middle, high);
  // a0 b1 + a1 b0 is below B^(out.size() - half): its limbs past that are zero.
  AddInPlace(out.subspan(half), middle.first(std::min(middle.size(), out.size() - half)));
}

}  // namespace

LimbVector MultiplyLimbs(ConstLimbSpan a, ConstLimbSpan b) {
  if (Uint128 product; a.size() <= kMaxSmallLimbs && b.size() <= kMaxSmallLimbs &&
                       !__builtin_mul_overflow(LimbsValue(a), LimbsValue(b), &product)) {
    return ValueLimbs(product);
  }
  LimbVector product(a.size() + b.size());
  if (std::min(a.size(), b.size()) < kKaratsubaThreshold) {
    std::vector<std::uint64_t> columns(product.size());
    SchoolbookInto(a, b, columns, product);
  } else {
    std::vector<std::uint32_t> scratch(KaratsubaScratchLimbs(std::max(a.size(), b.size())));
    MultiplyInto(a, b, product, scratch);
  }
  while (!product.empty() && product.back() == 0) product.pop_back();
  return product;
}

}  // namespace kolvane
