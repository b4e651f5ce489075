#include "gen/format/radix_digits.h"

#include <cstdint>
#include <vector>

#include "eval/small_magnitude.h"

namespace kolvane {

namespace {

constexpr int kChunkDigits = 18;  // 10^18 < 2^64

std::uint64_t ChunkValue(std::string_view digits) {
  std::uint64_t value = 0;
  for (const char digit : digits) value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  return value;
}

std::uint64_t PowerOfTen(std::size_t exponent) {
  std::uint64_t power = 1;
  for (std::size_t i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Little-endian base-2^64 limbs, built by Horner's rule over chunks of 18 decimal digits.
std::vector<std::uint64_t> BinaryLimbs(std::string_view decimalDigits) {
  std::vector<std::uint64_t> limbs;
  std::size_t at = 0;
  std::size_t chunkLength = decimalDigits.size() % kChunkDigits;
  if (chunkLength == 0) chunkLength = kChunkDigits;
  while (at < decimalDigits.size()) {
    const Uint128 factor = PowerOfTen(chunkLength);
    Uint128 carry = ChunkValue(decimalDigits.substr(at, chunkLength));
    for (std::uint64_t& limb : limbs) {
      const Uint128 product = factor * limb + carry;
      limb = static_cast<std::uint64_t>(product);
      carry = product >> 64;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint64_t>(carry));
    at += chunkLength;
    chunkLength = kChunkDigits;
  }
  return limbs;
}

unsigned BitsAt(const std::vector<std::uint64_t>& limbs, std::size_t bit, int count) {
  const std::size_t limb = bit / 64;
  const unsigned offset = bit % 64;
  std::uint64_t bits = limbs[limb] >> offset;
  if (offset + static_cast<unsigned>(count) > 64 && limb + 1 < limbs.size()) {
    bits |= limbs[limb + 1] << (64 - offset);
  }
  return static_cast<unsigned>(bits & ((1u << count) - 1));
}

}  // namespace

std::string WholeDigitsInBase(std::string_view decimalDigits, int bitsPerDigit, bool upperCase) {
  const std::vector<std::uint64_t> limbs = BinaryLimbs(decimalDigits);
  if (limbs.empty()) return "0";
  const char* const symbols = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  const std::size_t totalBits = limbs.size() * 64;
  const std::size_t digitCount = (totalBits + static_cast<std::size_t>(bitsPerDigit) - 1) /
                                 static_cast<std::size_t>(bitsPerDigit);
  std::string digits;
  digits.reserve(digitCount);
  bool leading = true;
  for (std::size_t i = digitCount; i-- > 0;) {
    const unsigned value = BitsAt(limbs, i * static_cast<std::size_t>(bitsPerDigit), bitsPerDigit);
    if (leading && value == 0) continue;
    leading = false;
    digits += symbols[value];
  }
  return digits;
}

}  // namespace kolvane
