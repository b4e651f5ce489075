#pragma once

#include <cstddef>
#include <string_view>

namespace kolvane {

// The one rounding of every format: half away from zero, decided on the magnitude's digits.

// Whether keeping `places` digits of `fraction` rounds the magnitude up: the first digit
// dropped is 5 or more. False when no digit is dropped.
inline bool RoundsUp(std::string_view fraction, std::size_t places) {
  return fraction.size() > places && fraction[places] >= '5';
}

// Adds one to the decimal digits that lie from `begin` to `end`, passing over any other byte
// among them (a point, separators); returns whether the carry passed `begin`, which leaves
// every digit "0".
inline bool IncrementDigitsBefore(char* begin, char* end) {
  for (char* at = end; at != begin;) {
    --at;
    if (*at == '9') {
      *at = '0';
    } else if (*at >= '0' && *at <= '8') {
      ++*at;
      return false;
    }
  }
  return true;
}

}  // namespace kolvane
