#pragma once

#include <string>
#include <string_view>

#include "eval/rewriting/pattern.h"
#include "eval/shared/evaluation_scope.h"

namespace kolvane {

// The text of the first group of `first`, first + 3, first + 6, ... that is not empty:
// the same role in whichever alternative matched.
std::string FirstNonEmptyGroup(const Pattern& pattern, const MatchResult& match,
                               std::string_view searched, int first);

// Folds a "-" that is no subtraction with the sign or parentheses of the number after
// it: "--5" gives "5", "-+5" and "-(5)" give "-5". Each search spends from the scope's
// rewriting allowance; the folding stops where it runs out.
std::string FoldSigns(std::string_view text, EvaluationScope& scope);

}  // namespace kolvane
