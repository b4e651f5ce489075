#include "gen/format/digit_grouping.h"

#include <algorithm>
#include <cstdint>

namespace kolvane {

namespace {

void AppendZeroPadded(std::string& out, std::string_view digits, std::size_t minWidth) {
  if (digits.size() < minWidth) out.append(minWidth - digits.size(), '0');
  out += digits;
}

}  // namespace

std::size_t GroupedLength(std::size_t digitCount, std::size_t groupSize) {
  return groupSize == 0 || digitCount == 0 ? digitCount : digitCount + (digitCount - 1) / groupSize;
}

void AppendGroupedDigits(std::string& out, std::string_view digits, std::size_t groupSize,
                         char separator, std::size_t minWidth) {
  if (groupSize == 0) {
    AppendZeroPadded(out, digits, minWidth);
    return;
  }
  // Groups are written from the right in reverse, then turned around in place.
  const std::size_t start = out.size();
  const auto group = static_cast<std::int64_t>(groupSize);
  auto remaining = static_cast<std::int64_t>(digits.size());
  auto widthLeft = static_cast<std::int64_t>(minWidth);
  for (bool first = true;; first = false) {
    const std::int64_t length = std::min(group, std::max({remaining, widthLeft, std::int64_t{1}}));
    const std::int64_t taken = std::min(remaining, length);
    if (!first) out += separator;
    for (std::int64_t i = 0; i < taken; ++i) out += digits[static_cast<std::size_t>(--remaining)];
    out.append(static_cast<std::size_t>(length - taken), '0');
    widthLeft -= length;
    if (remaining == 0 && widthLeft <= 0) break;
    widthLeft -= 1;  // the separator
  }
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

}  // namespace kolvane
