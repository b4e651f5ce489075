#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gen/text/number_parts.h"

namespace kolvane {

// A list format: "[" then items separated by ",", "，" or "、" (GB18030 bytes), then "]".
// Items are taken as they stand, spaces kept; an empty one writes nothing. Nothing when
// `formatText` is not one.
std::optional<std::vector<std::string>> ParseListItems(std::string_view formatText);

// Appends the item a whole value takes, in turn: 1 the first, n the last, n + 1 the first
// again, 0 the last, -1 the one before it, for a value of any length. False, with nothing
// appended, for a fraction.
bool AppendListItem(std::string& out, const std::vector<std::string>& items,
                    const NumberParts& value);

}  // namespace kolvane
