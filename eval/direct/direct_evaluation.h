#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eval/direct/handover.h"
#include "eval/shared/evaluation_scope.h"
#include "gen/text/number_parts.h"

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

// One step of the direct evaluator, in the order it takes them: reading a number (its parts
// viewing the text read), applying an infix operator to the two latest values, or negating
// the latest value.
struct EvaluationStep {
  enum class Kind : unsigned char { kRead, kApply, kNegate };
  Kind kind;
  char op;             // kApply's operator
  NumberParts number;  // kRead's number, its signs folded in
};

// The steps the direct evaluator takes on `expression`, which depend only on its characters,
// never on its numbers' values, and in which at least one operator is applied. Fills `steps`
// and returns Handover::kNone when the evaluator computes the text; else why it does not,
// kRefusedText included.
Handover RecordDirectEvaluation(std::string_view expression, std::vector<EvaluationStep>& steps);

// The same verdict as ValidateExpression, without a regular expression.
bool IsValidExpression(std::string_view text);

}  // namespace kolvane
