/*
 * Evaluates an expression by rewriting its text alone. The text is checked against a refusal
 * pattern and implicit products are made explicit. Signs are folded, each innermost parenthesized
 * group is replaced by its flat value, and the flat remainder is reduced level by level from
 * powers down to sums. Each search is paid for from the scope's rewriting allowance before it
 * runs.
 */
#include "eval/rewriting/rewriting_pipeline.h"

#include "eval/rewriting/level_reduction.h"
#include "eval/rewriting/pattern.h"
#include "eval/rewriting/search_cost.h"
#include "eval/rewriting/sign_folding.h"
#include "gen/text/byte_text.h"
#include "gen/text/error_text.h"

namespace kolvane {

bool ValidateExpression(std::string_view text) {
  static const Pattern refused =
      CompileFixed(R"([^0-9+\-%\*/\^\~\(\)\.]+|[a-zA-Z]|\+{2,}|\-{3,}|[\*\/\^\.\~\%]{2,}|[^\d)]$)");
  // Any refused piece makes the search find something: a letter, "+++"-like runs, two operators in
  // a row, or a last character that is neither a digit nor ")". So the text passes only when there
  // is no match.
  return refused.Search(text).IsEmpty();
}

std::string InsertImplicitMultiplication(std::string_view text) {
  // All three alternatives are zero-width positions, so "*" is inserted between them rather than
  // replacing text: "2(3)(4)5" becomes "2*(3)*(4)*5".
  static const Pattern boundary = CompileFixed(R"((?<=\d)(?=\()|(?<=\))(?=\d)|(?<=\))(?=\())");
  return boundary.ReplaceAll(text, "*");
}

bool IsNumberText(std::string_view text) {
  static const Pattern number = CompileFixed(R"([\(]?([+-]?\d+(?:\.\d+)?)[\)]?)");
  return number.FullMatch(text);
}

std::string ReduceParentheses(std::string_view text, EvaluationScope& scope) {
  static const Pattern innermostGroup = CompileFixed(R"(\(([^()]+)\))");
  std::string work(text);
  for (;;) {
    const std::size_t start = GroupMatchStart(work);
    // Spending comes before the kNoMatch test, so the scan that ends the loop is also charged, and
    // a refused spending stops the loop with the text as it stood.
    if (!scope.SpendRewritingWork(SearchCost(work.size(), start, kGroupWeight))) break;
    if (start == kNoMatch) break;
    const MatchResult match = innermostGroup.Search(work, start);
    if (match.IsEmpty()) break;
    const std::string inner = match.GroupText(work, 1);
    // A group that is just a number, like "(-5)" with inner "-5", loses its parentheses unchanged;
    // any other group is evaluated flat and sign-folded first.
    work = match.SpliceMatch(
        work, IsNumberText(inner) ? inner : FoldSigns(EvaluateFlat(inner, scope), scope));
  }
  return work;
}

std::string EvaluateFlat(std::string_view text, EvaluationScope& scope) {
  std::string w(text);
  // A text that already reads as one number takes no pass, and the pass count is bounded by the
  // text's length.
  for (std::size_t pass = 0; pass <= TextLength(w) && !IsNumberText(w); ++pass) {
    const std::string before = w;
    for (std::string_view level : {kPowerClass, kProductClass, kSumClass}) {
      if (!ReduceLevel(w, level, scope)) return std::string(kErrorText);
    }
    // A pass that changed nothing would change nothing the next time either.
    if (w == before) break;
  }
  return w;
}

std::string RunRewritingPipeline(std::string_view expression, EvaluationScope& scope) {
  if (expression.empty() || !scope.SpendRewritingWork(kValidationWeight * expression.size()) ||
      !ValidateExpression(expression) ||
      !scope.SpendRewritingWork(kImplicitProductWeight * expression.size())) {
    return std::string(kErrorText);
  }
  std::string w = InsertImplicitMultiplication(expression);
  w = FoldSigns(w, scope);
  w = ReduceParentheses(w, scope);
  w = EvaluateFlat(w, scope);
  w = FoldSigns(w, scope);
  // A step that ran out returns its partly rewritten text, so exhaustion is checked here as well
  // as the single-number shape.
  return IsNumberText(w) && !scope.WorkExhausted() ? w : std::string(kErrorText);
}

}  // namespace kolvane
