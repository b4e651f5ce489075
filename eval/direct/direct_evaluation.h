#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "eval/shared/evaluation_scope.h"

namespace kolvane {

// The value of the common expression shapes in one reading of the text, byte for byte
// what the rewriting pipeline gives, at any depth of nesting. Appends it to `out` and
// returns true; returns false, leaving `out` alone, for any shape it does not recognise
// (a lone number, unbalanced or empty parentheses, "+" or stacked signs before "(" ...),
// which the rewriting pipeline then evaluates. Divides at the scope's divisionScale and
// spends from its allowance, so that the rewriting after it gets only what is left.
bool TryEvaluateDirectly(std::string_view expression, EvaluationScope& scope, std::string& out);

// The same verdict as ValidateExpression, without a regular expression.
bool IsValidExpression(std::string_view text);

}  // namespace kolvane
