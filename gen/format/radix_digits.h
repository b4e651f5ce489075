#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kolvane {

// Appends the whole number written in `decimalDigits` (leading zeros allowed, at least one
// digit) in base 2^bitsPerDigit, bitsPerDigit being 1, 3 or 4, without leading zeros; "0" for
// zero.
// Quadratic in the length, but with few machine operations per digit pair: about 15 ms for
// 100,000 digits.
void AppendWholeDigitsInBase(std::string& out, std::string_view decimalDigits, int bitsPerDigit,
                             bool upperCase);

// The same for at most kMaxSmallDecimalDigits digits, written into the end of `buffer`
// without touching the heap: a view into `buffer`.
inline constexpr std::size_t kMaxSmallDecimalDigits = 18;  // 10^18 < 2^64
using SmallDigitBuffer = std::array<char, 64>;
std::string_view SmallWholeDigitsInBase(std::string_view decimalDigits, int bitsPerDigit,
                                        bool upperCase, SmallDigitBuffer& buffer);

}  // namespace kolvane
