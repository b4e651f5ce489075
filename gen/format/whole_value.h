#pragma once

#include <cstdint>
#include <optional>

#include "gen/text/number_parts.h"

namespace kolvane {

// What the spelled forms ask of a value read by ReadNumberParts: its magnitude, bounded so
// that a value too large for a form is refused before any work, or its remainder by a count.

// Whether the value has a fraction digit other than zero.
inline bool HasFraction(const NumberParts& number) {
  return number.fraction.find_first_not_of('0') != std::string_view::npos;
}

// The integer part's magnitude when it is below `limit`; nothing for a larger one.
inline std::optional<std::uint64_t> IntegerMagnitudeBelow(const NumberParts& number,
                                                          std::uint64_t limit) {
  const std::size_t first = number.integer.find_first_not_of('0');
  const std::size_t digits = first == std::string_view::npos ? 0 : number.integer.size() - first;
  // integerValue is exact up to 19 digits, leading zeros aside.
  if (digits > 19 || number.integerValue >= limit) return std::nullopt;
  return number.integerValue;
}

// The magnitude of a whole value below `limit`; nothing for a fraction or a larger value.
inline std::optional<std::uint64_t> WholeMagnitudeBelow(const NumberParts& number,
                                                        std::uint64_t limit) {
  if (HasFraction(number)) return std::nullopt;
  return IntegerMagnitudeBelow(number, limit);
}

// A whole value's remainder by `count`, taken as never negative, for a value of any length.
inline std::uint64_t NonNegativeRemainder(const NumberParts& number, std::uint64_t count) {
  std::uint64_t remainder = 0;
  for (const char digit : number.integer) {
    remainder = (remainder * 10 + static_cast<std::uint64_t>(digit - '0')) % count;
  }
  return number.negative && remainder != 0 ? count - remainder : remainder;
}

}  // namespace kolvane
