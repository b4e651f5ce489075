#pragma once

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

}  // namespace kolvane
