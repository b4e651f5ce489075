/*
 * Converts a decimal digit string of any length to base 2, 8 or 16. BinaryLimbs folds decimal
 * chunks into little-endian 64-bit limbs, multiplying the whole array by each chunk's power of
 * ten. AppendLimbDigits then reads fixed-width bit fields from the limbs, lowest first, and writes
 * each digit from the end backwards.
 */
#include "gen/format/radix_digits.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "gen/text/uint128.h"

namespace kolvane {

namespace {

constexpr std::size_t kChunkDigits = kMaxSmallDecimalDigits;

std::uint64_t PowerOfTen(std::size_t exponent) {
  std::uint64_t power = 1;
  for (std::size_t i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Little-endian base-2^64 limbs, built by Horner's rule over chunks of 18 decimal digits.
std::vector<std::uint64_t> BinaryLimbs(std::string_view decimalDigits) {
  std::vector<std::uint64_t> limbs;
  std::size_t at = 0;
  // The first chunk takes the leftover digits so every later one has 18: 40 digits read as 4, 18,
  // 18.
  std::size_t chunkLength = decimalDigits.size() % kChunkDigits;
  if (chunkLength == 0) chunkLength = kChunkDigits;
  while (at < decimalDigits.size()) {
    const Uint128 factor = PowerOfTen(chunkLength);
    Uint128 carry = SmallDecimalValue(decimalDigits.substr(at, chunkLength));
    for (std::uint64_t& limb : limbs) {
      const Uint128 product = factor * limb + carry;
      limb = static_cast<std::uint64_t>(product);
      carry = product >> 64;
    }
    // A zero value adds no limb, so the top limb is never zero and an all-zero input leaves the
    // array empty.
    if (carry != 0) limbs.push_back(static_cast<std::uint64_t>(carry));
    at += chunkLength;
    chunkLength = kChunkDigits;
  }
  return limbs;
}

unsigned BitsAt(std::span<const std::uint64_t> limbs, std::size_t bit, int count) {
  const std::size_t limb = bit / 64;
  const unsigned offset = bit % 64;
  std::uint64_t bits = limbs[limb] >> offset;
  // A digit may straddle two limbs: an octal digit at bit 63 takes one bit from this limb and two
  // from the next. Past the top limb the missing bits read as zero.
  if (offset + static_cast<unsigned>(count) > 64 && limb + 1 < limbs.size()) {
    bits |= limbs[limb + 1] << (64 - offset);
  }
  return static_cast<unsigned>(bits & ((1u << count) - 1));
}

// Little-endian base-2^64 limbs without high zero limbs, in base 2^bitsPerDigit: written
// from the top digit down, so that no leading zero is ever looked at.
void AppendLimbDigits(std::string& out, std::span<const std::uint64_t> limbs, int bitsPerDigit,
                      const char* symbols) {
  if (limbs.empty()) {
    out += '0';
    return;
  }
  const auto bits = static_cast<std::size_t>(bitsPerDigit);
  const std::size_t bitCount =
      (limbs.size() - 1) * 64 + static_cast<std::size_t>(std::bit_width(limbs.back()));
  const std::size_t digitCount = (bitCount + bits - 1) / bits;
  const std::size_t start = out.size();
  out.resize(start + digitCount);
  for (std::size_t i = 0; i < digitCount; ++i) {
    out[start + digitCount - 1 - i] = symbols[BitsAt(limbs, i * bits, bitsPerDigit)];
  }
}

}  // namespace

void AppendWholeDigitsInBase(std::string& out, std::string_view decimalDigits, int bitsPerDigit,
                             const char* symbols) {
  AppendLimbDigits(out, BinaryLimbs(decimalDigits), bitsPerDigit, symbols);
}

}  // namespace kolvane
