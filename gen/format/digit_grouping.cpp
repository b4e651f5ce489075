#include "gen/format/digit_grouping.h"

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
  std::size_t count = digits.size();
  while (GroupedLength(count, groupSize) < minWidth) ++count;
  // Written from the right straight into place: digits, then leading zeros.
  const std::size_t start = out.size();
  out.resize(start + GroupedLength(count, groupSize));
  char* at = out.data() + out.size();
  std::size_t remaining = digits.size();
  std::size_t leftInGroup = groupSize;
  for (std::size_t i = 0; i < count; ++i) {
    if (leftInGroup == 0) {
      *--at = separator;
      leftInGroup = groupSize;
    }
    *--at = remaining > 0 ? digits[--remaining] : '0';
    --leftInGroup;
  }
}

}  // namespace kolvane
