#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gen/generation_input.h"

namespace kolvane {

// A test reference only: no run calls these. They fill a line the plain way, replacing
// marker after marker, so that the tests and the generation fuzzer can check the planned
// runs of generation_run.h against them.

// The value of a rule for `counter`: the rule's own marker stands for the counter in the
// expression before the rule's first colon, and a format after it writes the value, by the
// format reference (format/format_reference.h) rather than by the writer generation uses.
std::string ComputeRuleValue(std::string_view ruleText, std::string_view marker,
                             std::int32_t counter);

// The line with the markers of the rules that are set replaced by the rules' values
// for `counter`: rule 1 first, then rule 2.
std::string FillRuleMarkers(std::string_view line, std::int32_t counter, std::string_view rule1Text,
                            std::string_view rule2Text);

// The run's line for `counter`, its line break included.
std::string ReferenceLine(const GenerationInput& input, std::int32_t counter);

// The whole run, line after line.
std::string ReferenceOutput(const GenerationInput& input);

}  // namespace kolvane
