#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "eval/decimal/limb_vector.h"

namespace kolvane {

// Below this many limbs in the shorter operand, schoolbook multiplication is the faster.
// Measured: halves below about 56 limbs cost more in additions than the saved product gives
// back, and schoolbook's long rows also win on short-by-long products below this.
inline constexpr std::size_t kKaratsubaThreshold = 112;

using LimbSpan = std::span<std::uint32_t>;
using ConstLimbSpan = std::span<const std::uint32_t>;

// The product of two magnitudes in little-endian base-10^9 limbs, without high zero limbs:
// 128-bit arithmetic when it fits, schoolbook O(n*m) for short operands, Karatsuba
// O(n^1.585) above a measured threshold.
LimbVector MultiplyLimbs(ConstLimbSpan a, ConstLimbSpan b);

}  // namespace kolvane
