#pragma once

#include <string>
#include <string_view>

#include "gen/format/number_format.h"

namespace kolvane {

// A test reference only: `numberText` written in `format` the slow, plain way, on exact
// integers, sharing no code with the writer it checks (gen/format/format_plan.h). Its
// answers are the writer's contract: "ERR" for a text that is not a number, for a fraction
// under a whole type, and for more than 100,000 digits under x, X, o or b; rounding half
// away from zero; "%" as the point moved two places right.
std::string ReferenceFormat(std::string_view numberText, const NumberFormat& format);

}  // namespace kolvane
