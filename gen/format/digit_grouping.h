#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kolvane {

// Appends `digits` with `separator` between groups of `groupSize` counted from the right,
// led by zeros (in groups too) until at least `minWidth` characters are written; the result
// never starts with a separator ("0,001,234" for 1234 at width 8). A `groupSize` of 0 writes
// no separators.
void AppendGroupedDigits(std::string& out, std::string_view digits, std::size_t groupSize,
                         char separator, std::size_t minWidth);

// The characters AppendGroupedDigits writes for `digitCount` digits at a `minWidth` of 0.
std::size_t GroupedLength(std::size_t digitCount, std::size_t groupSize);

}  // namespace kolvane
