#pragma once

#include <cstddef>
#include <string_view>

#include "gen/format/number_format.h"

namespace kolvane {

// How a run of integer digits is written: `groupSize` 3 or 4, or 0 for no separators.
struct DigitGrouping {
  std::size_t groupSize = 0;
  char separator = '\0';
};

// Groups of 4 for digits in a base, of 3 for decimal digits.
inline DigitGrouping GroupingOf(const NumberFormat& format) {
  if (format.groupSeparator == '\0') return {};
  const bool baseDigits = format.IsWholeType() && format.type != FormatType::Decimal;
  return {baseDigits ? std::size_t{4} : std::size_t{3}, format.groupSeparator};
}

// The characters `digitCount` digits take with separators between groups counted from the
// right.
inline std::size_t GroupedLength(std::size_t digitCount, const DigitGrouping& grouping) {
  if (grouping.groupSize == 0 || digitCount == 0) return digitCount;
  return digitCount + (digitCount - 1) / grouping.groupSize;
}

// How many digits, `digitCount` of them plus leading zeros, make the fewest characters that
// reach `minWidth` when grouped: "0,001,234" for 4 digits at width 8.
std::size_t ZeroLedDigitCount(std::size_t digitCount, std::size_t minWidth,
                              const DigitGrouping& grouping);

// Writes `digits` led by zeros to `count` digits, grouped, so that they end at `end`; returns
// where they start. The result never starts with a separator. `digits` must not lie in the
// bytes written.
char* WriteGroupedDigitsBefore(char* end, std::string_view digits, std::size_t count,
                               const DigitGrouping& grouping);

}  // namespace kolvane
