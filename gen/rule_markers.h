#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvane {

// The value of a rule for `counter`: the rule's own marker stands for the counter.
std::string ComputeRuleValue(std::string_view ruleText, std::string_view marker,
                             std::int32_t counter);

// The line with the markers of the rules that are set replaced by the rules' values
// for `counter`: rule 1 first, then rule 2.
std::string FillRuleMarkers(std::string_view line, std::int32_t counter, std::string_view rule1Text,
                            std::string_view rule2Text);

}  // namespace kolvane
