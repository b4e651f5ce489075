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

void AppendGroupedDigits(std::string& out, std::string_view digits, std::size_t groupSize,
                         char separator, std::size_t minWidth) {
  if (groupSize == 0) {
    AppendZeroPadded(out, digits, minWidth);
    return;
  }
  // Groups are collected from the right in reverse, then turned around once.
  std::string reversed;
  const auto group = static_cast<std::int64_t>(groupSize);
  auto remaining = static_cast<std::int64_t>(digits.size());
  auto widthLeft = static_cast<std::int64_t>(minWidth);
  for (bool first = true;; first = false) {
    const std::int64_t length = std::min(group, std::max({remaining, widthLeft, std::int64_t{1}}));
    const std::int64_t taken = std::min(remaining, length);
    if (!first) reversed += separator;
    for (std::int64_t i = 0; i < taken; ++i)
      reversed += digits[static_cast<std::size_t>(--remaining)];
    reversed.append(static_cast<std::size_t>(length - taken), '0');
    widthLeft -= length;
    if (remaining == 0 && widthLeft <= 0) break;
    widthLeft -= 1;  // the separator
  }
  out.append(reversed.rbegin(), reversed.rend());
}

}  // namespace kolvane
