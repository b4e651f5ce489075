#pragma once

#include <cstddef>
#include <cstring>
#include <string>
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
// right. Inline: every value asks.
inline std::size_t GroupedLength(std::size_t digitCount, const DigitGrouping& grouping) {
  if (grouping.groupSize == 0 || digitCount == 0) return digitCount;
  return digitCount + (digitCount - 1) / grouping.groupSize;
}

// How many digits, `digitCount` of them plus leading zeros, make the fewest characters that
// reach `minWidth` when grouped: "0,001,234" for 4 digits at width 8.
std::size_t ZeroLedDigitCount(std::size_t digitCount, std::size_t minWidth,
                              const DigitGrouping& grouping);

// Writes `digits` in groups of kGroupSize so that they end at `end`; returns where they start.
// `digits` may lie in the bytes written as long as they end no later than `end`: each group
// is read whole before it is written, from the right. Copies of constant size compile to a
// few moves where a memmove would be a call, and the group size known makes the division a
// multiplication: inline, for the values of every line.
template <std::size_t kGroupSize>
char* WriteGroupsBefore(char* end, std::string_view digits, char separator) {
  if (digits.empty()) return end;
  const std::size_t first = (digits.size() - 1) % kGroupSize + 1;
  for (std::size_t i = digits.size(); i > first; i -= kGroupSize) {
    char group[kGroupSize];
    std::memcpy(group, digits.data() + i - kGroupSize, kGroupSize);
    end -= kGroupSize;
    std::memcpy(end, group, kGroupSize);
    *--end = separator;
  }
  for (std::size_t i = first; i > 0; --i) *--end = digits[i - 1];
  return end;
}

// Writes `digits` led by zeros to `count` digits, grouped, so that they end at `end`; returns
// where they start. The result never starts with a separator. `digits` may lie in the bytes
// written as long as they end no later than `end`: each group is read before it is written
// over, from the right.
char* WriteGroupedDigitsBefore(char* end, std::string_view digits, std::size_t count,
                               const DigitGrouping& grouping);

// Appends `digits` grouped, led by zeros (in groups too) until at least `minWidth`
// characters are written. `digits` must not lie in `out`.
void AppendGroupedDigits(std::string& out, std::string_view digits, const DigitGrouping& grouping,
                         std::size_t minWidth);

}  // namespace kolvane
