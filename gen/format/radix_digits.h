#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kolvane {

// The most decimal digits a value written in a base may have; a longer one gives ERR, since
// the conversion below grows with the square of the length.
inline constexpr std::size_t kMaxDecimalDigitsInBase = 100000;

// Appends the whole number written in `decimalDigits` (leading zeros allowed, at least one
// digit) in base 2^bitsPerDigit, bitsPerDigit being 1, 3 or 4, with `symbols` (DigitSymbols)
// for digits, without leading zeros; "0" for zero. Quadratic in the length, which
// kMaxDecimalDigitsInBase bounds.
void AppendWholeDigitsInBase(std::string& out, std::string_view decimalDigits, int bitsPerDigit,
                             const char* symbols);

// The most decimal digits whose value always fits 64 bits: 10^18 < 2^64.
inline constexpr std::size_t kMaxSmallDecimalDigits = 18;

// Inline, the three below: every value of a line in a base asks each once.

constexpr const char* DigitSymbols(bool upperCase) {
  return upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
}

// The value of at most kMaxSmallDecimalDigits decimal digits.
inline std::uint64_t SmallDecimalValue(std::string_view decimalDigits) {
  std::uint64_t value = 0;
  for (const char digit : decimalDigits) {
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  return value;
}

// Writes `value` in base 2^bitsPerDigit, with `symbols` (DigitSymbols) for digits, so that
// its digits end at `end`, the last one shifted out first; returns where they start.
inline char* WriteDigitsInBaseBefore(char* end, std::uint64_t value, int bitsPerDigit,
                                     const char* symbols) {
  const std::uint64_t mask = (std::uint64_t{1} << bitsPerDigit) - 1;
  do {
    *--end = symbols[value & mask];
    value >>= bitsPerDigit;
  } while (value != 0);
  return end;
}

}  // namespace kolvane
