#include "gen/format/digit_grouping.h"

#include <algorithm>
#include <cstring>

namespace kolvane {

namespace {

// Writes `digits` in groups of kGroupSize so that they end at `end`; returns where they start.
// The group size known at compile time makes each group's copy a few moves.
template <std::size_t kGroupSize>
char* WriteGroupsBefore(char* end, std::string_view digits, char separator) {
  if (digits.empty()) return end;
  const std::size_t first = (digits.size() - 1) % kGroupSize + 1;
  for (std::size_t i = digits.size(); i > first; i -= kGroupSize) {
    end -= kGroupSize;
    std::memcpy(end, digits.data() + i - kGroupSize, kGroupSize);
    *--end = separator;
  }
  for (std::size_t i = first; i > 0; --i) *--end = digits[i - 1];
  return end;
}

// Digit by digit from the right: rare enough not to matter.
char* WriteZeroLedGroupsBefore(char* end, std::string_view digits, std::size_t count,
                               const DigitGrouping& grouping) {
  std::size_t remaining = digits.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && i % grouping.groupSize == 0) *--end = grouping.separator;
    *--end = remaining > 0 ? digits[--remaining] : '0';
  }
  return end;
}

}  // namespace

// c digits take c + (c - 1) / g characters; the fewest that take at least m are
// m - (m - 1) / (g + 1).
std::size_t ZeroLedDigitCount(std::size_t digitCount, std::size_t minWidth,
                              const DigitGrouping& grouping) {
  if (grouping.groupSize == 0) return std::max(digitCount, minWidth);
  if (minWidth == 0) return digitCount;
  const std::size_t needed = minWidth - (minWidth - 1) / (grouping.groupSize + 1);
  return std::max(digitCount, needed);
}

char* WriteGroupedDigitsBefore(char* end, std::string_view digits, std::size_t count,
                               const DigitGrouping& grouping) {
  const std::size_t zeros = count - digits.size();
  if (grouping.groupSize == 0) {
    end -= digits.size();
    std::memcpy(end, digits.data(), digits.size());
    if (zeros > 0) std::memset(end - zeros, '0', zeros);
    return end - zeros;
  }
  if (zeros > 0) return WriteZeroLedGroupsBefore(end, digits, count, grouping);
  return grouping.groupSize == 3 ? WriteGroupsBefore<3>(end, digits, grouping.separator)
                                 : WriteGroupsBefore<4>(end, digits, grouping.separator);
}

}  // namespace kolvane
