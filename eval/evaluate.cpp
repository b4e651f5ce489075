/*
 * Writes the value of a rule expression by trying cheaper paths before the rewriting pipeline.
 * AppendEvaluation answers kErrorText for empty text, then tries a lone number, then the direct
 * evaluator, and only on a handover runs the pipeline. The direct evaluator and the pipeline share
 * one EvaluationScope, so its allowance is not refilled between them. Evaluate wraps
 * AppendEvaluation in a fresh string, and EvaluateByRewriting skips the direct path.
 */
#include "eval/evaluate.h"

#include "eval/direct/direct_evaluation.h"
#include "eval/direct/lone_number.h"
#include "eval/rewriting/rewriting_pipeline.h"
#include "eval/shared/evaluation_scope.h"
#include "eval/shared/evaluator_constants.h"

namespace kolvane {

std::string EvaluateByRewriting(std::string_view expression, std::optional<std::int32_t> scale,
                                Cancellation cancellation) {
  // Without a scale, divisions keep kDefaultDivisionScale digits.
  EvaluationScope scope(scale.value_or(kDefaultDivisionScale), cancellation);
  return RunRewritingPipeline(expression, scope);
}

void AppendEvaluation(std::string& out, std::string_view expression,
                      std::optional<std::int32_t> scale, Cancellation cancellation) {
  if (expression.empty()) {
    out.append(kErrorText);
    return;
  }
  // A lone number is written without building a scope.
  if (AppendLoneNumber(expression, out)) return;
  // One scope for the whole evaluation: a path that gives up on the text's shape leaves
  // the next only what it did not spend.
  EvaluationScope scope(scale.value_or(kDefaultDivisionScale), cancellation);
  // Any handover other than Handover::kNone gives the whole expression to the pipeline, which
  // appends after whatever the direct path wrote.
  if (EvaluateDirectly(expression, scope, out) != Handover::kNone) {
    out.append(RunRewritingPipeline(expression, scope));
  }
}

std::optional<std::int64_t> EvaluateAsWhole(std::string_view expression,
                                            Cancellation cancellation) {
  // Whole values take no scale, so the default division scale is used.
  EvaluationScope scope(kDefaultDivisionScale, cancellation);
  return EvaluateWholeDirectly(expression, scope);
}

std::string Evaluate(std::string_view expression, std::optional<std::int32_t> scale,
                     Cancellation cancellation) {
  std::string value;
  AppendEvaluation(value, expression, scale, cancellation);
  return value;
}

}  // namespace kolvane
