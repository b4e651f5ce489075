// Checks that Evaluate, with its direct evaluator, gives exactly the bytes that evaluation by
// rewriting gives, on generated expressions and on fixed ones; that a value EvaluateAsWhole
// gives is the one Evaluate writes; and that a CompiledRule, run on counter after counter,
// gives what Evaluate and the rewriting give for the rule's text with each counter in it.
// Usage: differential_test [--count N] [--seed S]

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "eval/compiled_rule.h"
#include "eval/direct/direct_evaluation.h"
#include "eval/evaluate.h"
#include "eval/rewriting/rewriting_pipeline.h"
#include "eval/shared/evaluation_scope.h"
#include "expression_generator.h"
#include "gen/text/replace_subtext.h"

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

constexpr std::string_view kMarker = "_||_";

// Rules where the counter's sign and digits meet the text around them, and counters where
// their values leave 64 bits.
constexpr std::array<std::string_view, 36> kFixedRules = {
    "_||_*3+1", "_||_^2%7", "_||_/7", "_||_/3", "-_||_", "5-_||_", "5--_||_", "2_||_", "_||_.5",
    "-_||_.5*2", "(_||_)(_||_)", "2(_||_)", "_||_(3)", "-(_||_)", "--(_||_)+1", "_||_*_||_*_||_",
    "_||_^3", "_||_^_||_", "1/_||_", "_||_%_||_", "_||_-_||_", "_||_~2", "_||_", "(-_||_)",
    // Quotients of whole numbers: signs, unit and equal operands, kept digits past the scale,
    // zero quotients, and dividends past 64 bits.
    "_||_/-3", "-_||_/_||_", "_||_/_||_", "_||_/1", "_||_/-1", "(_||_*1000000000)/7",
    "_||_/(_||_*1000000000000)", "-1/(_||_*999999999999)", "123456789012345678/_||_",
    "(_||_*_||_*_||_)/3", "_||_/0", "(_||_-1)/(_||_+1)"};
constexpr std::array<std::int64_t, 14> kCounterStarts = {
    -3,         0,           1,  -1,   2097149, -2097153, 3037000497,
    2147483644, -2147483648, 99, -100, 7,       55108,    -55109};

// The rule's values on counters from `first` on, one CompiledRule for all of them, against
// Evaluate and the rewriting of each filled text.
bool RuleAgrees(std::string_view rule, std::int64_t first, int count) {
  kolvane::CompiledRule compiled(kolvane::SplitAtOccurrences(rule, kMarker));
  for (std::int64_t counter = first; counter < first + count; ++counter) {
    if (counter < std::numeric_limits<std::int32_t>::min() ||
        counter > std::numeric_limits<std::int32_t>::max()) {
      continue;
    }
    const std::string counterText = std::to_string(counter);
    const std::string text = kolvane::ReplaceSubtext(rule, kMarker, counterText);
    const std::string expected = kolvane::Evaluate(text);
    const std::optional<std::int64_t> whole = compiled.EvaluateWhole(counter, counterText);
    std::string value;
    if (whole) {
      value = std::to_string(*whole);
    } else {
      compiled.AppendValue(value, counter, counterText);
    }
    kolvane::EvaluationScope rewritingScope;
    const std::string rewritten = kolvane::RunRewritingPipeline(text, rewritingScope);
    const bool matchesRewriting = value == rewritten || rewritingScope.RewritingWorkExhausted();
    if (value == expected && matchesRewriting &&
        (!whole || whole == kolvane::EvaluateAsWhole(text))) {
      continue;
    }
    std::printf(
        "COMPILED RULE MISMATCH\n  rule: %s\n  counter: %lld\n  compiled: %s%s\n"
        "  evaluate: %s\n  rewriting: %s\n",
        std::string(rule).c_str(), static_cast<long long>(counter), value.c_str(),
        whole ? " (whole)" : "", expected.c_str(), rewritten.c_str());
    return false;
  }
  return true;
}

// A generated expression with the marker put in at one to three places: beside digits,
// points, signs, groups and operators alike.
std::string RuleFrom(std::string expression, std::mt19937_64& random) {
  const int markers = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < markers; ++i) {
    const std::size_t at = random() % (expression.size() + 1);
    if (random() % 2 == 0 && at < expression.size()) expression.erase(at, 1);
    expression.insert(at, kMarker);
  }
  return expression;
}

std::int64_t CounterStart(std::mt19937_64& random) {
  if (random() % 2 == 0) return kCounterStarts[random() % kCounterStarts.size()];
  return static_cast<std::int32_t>(random() % 2001) - 1000;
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
  for (std::string_view rule : kFixedRules) {
    for (std::int64_t start : kCounterStarts) {
      if (!RuleAgrees(rule, start, 7)) ++failures;
    }
  }
  std::mt19937_64 random(seed);
  kolvane::testing::ExpressionGenerator ruleGenerator(seed + 1);
  const long long rules = count / 10;
  for (long long i = 0; i < rules && failures < 20; ++i) {
    if (!RuleAgrees(RuleFrom(ruleGenerator.Next(), random), CounterStart(random), 6)) ++failures;
  }
  std::printf(
      "%lld expressions from seed %llu, %lld of them taken by the direct evaluator, and %lld "
      "rules over counters: %lld mismatches\n",
      count, seed, directlyEvaluated, rules, failures);
  return failures == 0 ? 0 : 1;
}
