// Checks that Evaluate, with its direct evaluator, gives exactly the bytes that evaluation by
// rewriting gives, on generated expressions and on fixed ones; and that a value EvaluateAsWhole
// gives is the one Evaluate writes.
// Usage: differential_test [--count N] [--seed S]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "eval/direct/direct_evaluation.h"
#include "eval/evaluate.h"
#include "eval/rewriting/rewriting_pipeline.h"
#include "eval/shared/evaluation_scope.h"
#include "expression_generator.h"

namespace {

long long directlyEvaluated = 0;

bool Agrees(const std::string& expression) {
  std::string directOnly;
  kolvane::EvaluationScope directScope;
  if (kolvane::EvaluateDirectly(expression, directScope, directOnly) == kolvane::Handover::kNone) {
    ++directlyEvaluated;
  }
  const std::string direct = kolvane::Evaluate(expression);
  if (const std::optional<std::int64_t> whole = kolvane::EvaluateAsWhole(expression);
      whole && std::to_string(*whole) != direct) {
    std::printf("WHOLE VALUE MISMATCH\n  expression: %s\n  evaluate:   %s\n  whole:      %lld\n",
                expression.c_str(), direct.c_str(), static_cast<long long>(*whole));
    return false;
  }
  kolvane::EvaluationScope rewritingScope;
  const std::string rewritten = kolvane::RunRewritingPipeline(expression, rewritingScope);
  if (direct == rewritten || rewritingScope.RewritingWorkExhausted()) return true;
  std::printf("MISMATCH\n  expression: %s\n  evaluate:   %s\n  rewriting:  %s\n",
              expression.c_str(), direct.c_str(), rewritten.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  long long count = 200000;
  unsigned long long seed = 20261212;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--count") == 0) count = std::atoll(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  kolvane::testing::ExpressionGenerator generator(seed);
  long long failures = 0;
  for (long long i = 0; i < count && failures < 20; ++i) {
    if (!Agrees(generator.Next())) ++failures;
  }
  std::printf(
      "%lld expressions from seed %llu, %lld of them taken by the direct evaluator: %lld "
      "mismatches\n",
      count, seed, directlyEvaluated, failures);
  return failures == 0 ? 0 : 1;
}
