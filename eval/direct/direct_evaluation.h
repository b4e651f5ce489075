#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "eval/direct/handover.h"
#include "eval/shared/evaluation_scope.h"

namespace kolvane {

// The direct evaluator: the value of the common expression shapes in one reading of the
// text, byte for byte what the rewriting pipeline gives, at any depth of nesting. Appends
// it, or ERR, to `out` and returns Handover::kNone; for the shapes of handover.h returns
// why it leaves the text to the rewriting pipeline, and leaves `out` alone. Divides at the
// scope's divisionScale and spends from its allowance, so that the rewriting after it
// gets only what is left.
Handover EvaluateDirectly(std::string_view expression, EvaluationScope& scope, std::string& out);

// The value when the direct evaluator computes it in 64-bit whole numbers, writing nothing:
// the value it would write is then exactly that integer's digits. Nothing for any other text,
// a lone number among them.
std::optional<std::int64_t> EvaluateWholeDirectly(std::string_view expression,
                                                  EvaluationScope& scope);

// The same verdict as ValidateExpression, without a regular expression.
bool IsValidExpression(std::string_view text);

}  // namespace kolvane
