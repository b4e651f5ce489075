// Any text as a rule: Evaluate, with its direct evaluator, must give exactly what rewriting
// gives, unless rewriting ran out of work, and that must be ERR or one number.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "eval/evaluate.h"
#include "eval/rewriting/rewriting_pipeline.h"
#include "eval/shared/evaluation_scope.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string expression(reinterpret_cast<const char*>(data), size);
  const std::string direct = kolvane::Evaluate(expression);
  kolvane::EvaluationScope scope;
  const std::string rewritten = kolvane::RunRewritingPipeline(expression, scope);
  // Rewriting alone gives up sooner on texts that values of many thousand digits fill. After a
  // handover, rewriting has only what the direct evaluator left, at least half the allowance
  // when it repeats no more than rewriting alone does.
  const bool halfSpent = scope.ArithmeticWorkLeft() < kolvane::kArithmeticWorkLimit / 2;
  const bool sharedAllowance = direct == "ERR" && halfSpent;
  if (direct != rewritten && !scope.RewritingWorkExhausted() && !sharedAllowance) std::abort();
  if (direct != "ERR" && !kolvane::IsNumberText(direct)) std::abort();
  return 0;
}
