#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "eval/decimal/limb_base.h"
#include "eval/decimal/limb_vector.h"
#include "gen/text/uint128.h"

namespace kolvane {

// Decimal's fast paths: a magnitude of up to four limbs, below 10^36, fits one 128-bit integer,
// in which an operation takes a few machine instructions instead of loops over limbs.
inline constexpr std::size_t kMaxSmallLimbs = 4;

// The integer that at most kMaxSmallLimbs limbs stand for.
inline Uint128 LimbsValue(std::span<const std::uint32_t> limbs) {
  Uint128 value = 0;
  for (std::size_t i = limbs.size(); i-- > 0;) value = value * kLimbBase + limbs[i];
  return value;
}

// value * 10^digits for digits >= 0; nullopt when that passes 128 bits.
inline std::optional<Uint128> TimesPowerOfTen(Uint128 value, std::int64_t digits) {
  static constexpr auto kPowers = [] {
    std::array<Uint128, 39> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
  }();
  Uint128 product = 0;
  if (value == 0) return product;
  if (digits >= static_cast<std::int64_t>(kPowers.size()) ||
      __builtin_mul_overflow(value, kPowers[static_cast<std::size_t>(digits)], &product)) {
    return std::nullopt;
  }
  return product;
}

// Without high zero limbs.
inline LimbVector ValueLimbs(Uint128 value) {
  LimbVector limbs;
  // One 128-bit division takes off two limbs; below 2^64 the divisions by a constant become
  // multiplications.
  while (value >> 64 != 0) {
    const Uint128 high = value / (kLimbBase * kLimbBase);
    const auto low = static_cast<std::uint64_t>(value - high * (kLimbBase * kLimbBase));
    limbs.push_back(static_cast<std::uint32_t>(low % kLimbBase));
    limbs.push_back(static_cast<std::uint32_t>(low / kLimbBase));
    value = high;
  }
  for (auto rest = static_cast<std::uint64_t>(value); rest != 0; rest /= kLimbBase) {
    limbs.push_back(static_cast<std::uint32_t>(rest % kLimbBase));
  }
  return limbs;
}

}  // namespace kolvane
