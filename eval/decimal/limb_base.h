#pragma once

#include <cstdint>

#include "eval/decimal/limb_vector.h"

namespace kolvane {

// Magnitudes are held in little-endian limbs of nine decimal digits each. The base and the
// one-limb steps of every loop that carries or borrows between limbs live here.
inline constexpr std::uint64_t kLimbBase = 1000000000;
inline constexpr int kLimbDigits = 9;

// x + y + carry as one limb, for limbs and a carry of 0 or 1; `carry` becomes the carry out.
inline std::uint32_t AddLimbs(std::uint32_t x, std::uint32_t y, std::uint32_t& carry) {
  const std::uint32_t sum = x + y + carry;
  carry = sum >= kLimbBase ? 1 : 0;
  return static_cast<std::uint32_t>(sum - carry * kLimbBase);
}

// x - y - borrow as one limb, for limbs and a borrow of 0 or 1; `borrow` becomes the borrow
// out.
inline std::uint32_t SubtractLimbs(std::uint32_t x, std::uint32_t y, std::uint32_t& borrow) {
  const std::uint32_t subtrahend = y + borrow;
  borrow = x < subtrahend ? 1 : 0;
  return static_cast<std::uint32_t>(x + borrow * kLimbBase - subtrahend);
}

// limb * factor + carry as one limb, for a factor below the base; `carry` becomes the carry
// out.
inline std::uint32_t MultiplyLimb(std::uint32_t limb, std::uint64_t factor, std::uint64_t& carry) {
  const std::uint64_t product = limb * factor + carry;
  carry = product / kLimbBase;
  return static_cast<std::uint32_t>(product % kLimbBase);
}

// Drops the high zero limbs.
inline void TrimHighZeroLimbs(LimbVector& limbs) {
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

}  // namespace kolvane
