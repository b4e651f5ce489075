#pragma once

#include <string>
#include <string_view>

#include "eval/shared/evaluation_scope.h"

namespace kolvane {

// The operator classes of the three precedence levels, highest first, as they stand in
// the level pattern's bracket expressions.
inline constexpr std::string_view kPowerClass = R"(\^\~)";
inline constexpr std::string_view kProductClass = R"(\*\/\%)";
inline constexpr std::string_view kSumClass = R"(\+\-)";

// Carries out, left to right, every operation of one level in a text without complete
// parenthesised groups. False, with `text` left as it was, on an operation that cannot be
// carried out or when the scope's rewriting allowance runs out.
[[nodiscard]] bool ReduceLevel(std::string& text, std::string_view operatorClass,
                               EvaluationScope& scope);

}  // namespace kolvane
