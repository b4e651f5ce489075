#include "eval/evaluate.h"

#include "eval/direct_evaluation.h"
#include "eval/evaluation_work.h"
#include "eval/evaluator_settings.h"
#include "eval/level_reduction.h"
#include "eval/lone_number.h"
#include "eval/pattern.h"
#include "eval/sign_folding.h"
#include "gen/text/byte_text.h"

namespace kolvane {

bool ValidateExpression(std::string_view text) {
  static const Pattern refused =
      CompileFixed(R"([^0-9+\-%\*/\^\~\(\)\.]+|[a-zA-Z]|\+{2,}|\-{3,}|[\*\/\^\.\~\%]{2,}|[^\d)]$)");
  return refused.Search(text).IsEmpty();
}

std::string InsertImplicitMultiplication(std::string_view text) {
  static const Pattern boundary = CompileFixed(R"((?<=\d)(?=\()|(?<=\))(?=\d)|(?<=\))(?=\())");
  return boundary.ReplaceAll(text, "*");
}

bool IsNumberText(std::string_view text) {
  static const Pattern number = CompileFixed(R"([\(]?([+-]?\d+(?:\.\d+)?)[\)]?)");
  return number.FullMatch(text);
}

std::string ReduceParentheses(std::string_view text) {
  static const Pattern innermostGroup = CompileFixed(R"(\(([^()]+)\))");
  std::string work(text);
  while (SpendRewritingWork(work.size())) {
    const MatchResult match = innermostGroup.Search(work);
    if (match.IsEmpty()) break;
    const std::string inner = match.GroupText(work, 1);
    work = match.SpliceMatch(work, IsNumberText(inner) ? inner : FoldSigns(EvaluateFlat(inner)));
  }
  return work;
}

std::string EvaluateFlat(std::string_view text) {
  std::string w(text);
  for (std::size_t pass = 0; pass <= TextLength(w) && !IsNumberText(w); ++pass) {
    const std::string before = w;
    for (std::string_view level : {kPowerClass, kProductClass, kSumClass}) {
      ReduceLevel(w, level);
      if (evaluationFailed) {
        evaluationFailed = false;
        return std::string(kErrorText);
      }
    }
    // A pass that changed nothing would change nothing the next time either.
    if (w == before) break;
  }
  return w;
}

namespace {

// The rewriting pipeline, spending from the allowance under way.
std::string RewriteWithinAllowance(std::string_view expression) {
  // Validating costs about one search of the text, inserting products about three.
  if (!SpendRewritingWork(expression.size()) || !ValidateExpression(expression) ||
      !SpendRewritingWork(3 * expression.size())) {
    return std::string(kErrorText);
  }
  std::string w = InsertImplicitMultiplication(expression);
  w = FoldSigns(w);
  w = ReduceParentheses(w);
  w = EvaluateFlat(w);
  w = FoldSigns(w);
  return IsNumberText(w) && !EvaluationWorkExhausted() ? w : std::string(kErrorText);
}

}  // namespace

std::string EvaluateByRewriting(std::string_view expression, std::optional<std::int32_t> scale) {
  if (expression.empty()) return std::string(kErrorText);
  divisionScale = scale.value_or(kDefaultDivisionScale);
  StartEvaluationWork();
  return RewriteWithinAllowance(expression);
}

void AppendEvaluation(std::string& out, std::string_view expression,
                      std::optional<std::int32_t> scale) {
  if (expression.empty()) {
    out.append(kErrorText);
    return;
  }
  divisionScale = scale.value_or(kDefaultDivisionScale);
  if (AppendLoneNumber(expression, out)) return;
  // One allowance for the whole evaluation: a path that gives up on the text's shape
  // leaves the next only what it did not spend.
  StartEvaluationWork();
  if (!TryEvaluateDirectly(expression, divisionScale, out)) {
    out.append(RewriteWithinAllowance(expression));
  }
}

std::string Evaluate(std::string_view expression, std::optional<std::int32_t> scale) {
  std::string value;
  AppendEvaluation(value, expression, scale);
  return value;
}

}  // namespace kolvane
