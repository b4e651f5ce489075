#pragma once

#include <string>
#include <string_view>

#include "eval/shared/evaluation_scope.h"

namespace kolvane {

// Evaluation by rewriting the text alone, step by step: the reference that the direct
// evaluator must match byte for byte. The steps that search spend from the scope's
// rewriting allowance and carry out operations under its divisionScale.

// The whole pipeline: "ERR" for an empty or refused text, for one that does not reduce to
// one number, and when the scope's work runs out.
std::string RunRewritingPipeline(std::string_view expression, EvaluationScope& scope);

// The steps, in the order RunRewritingPipeline runs them (with FoldSigns, sign_folding.h,
// after the products are inserted and after the flat evaluation).
bool ValidateExpression(std::string_view text);
std::string InsertImplicitMultiplication(std::string_view text);
std::string ReduceParentheses(std::string_view text, EvaluationScope& scope);
// "ERR" when a level's reduction fails.
std::string EvaluateFlat(std::string_view text, EvaluationScope& scope);
bool IsNumberText(std::string_view text);

}  // namespace kolvane
