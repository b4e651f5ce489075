#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvane {

// The line with the markers of the rules that are set replaced by the rules' values
// for `counter`: rule 1 first, then rule 2.
std::string FillRuleMarkers(std::string_view line, std::int32_t counter, std::string_view rule1Text,
                            std::string_view rule2Text);

}  // namespace kolvane
