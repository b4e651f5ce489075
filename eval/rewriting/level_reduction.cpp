/*
 * Carries out one precedence level's operations by searching the text and splicing each result
 * back in. ReduceLevel folds signs on a copy, then loops: it finds where an operation may start,
 * pays the search cost from the scope's rewriting allowance, matches the leftmost operation,
 * computes it and replaces the match with the result's text. Patterns are compiled once per
 * operator class in each thread.
 */
#include "eval/rewriting/level_reduction.h"

#include <map>
#include <optional>

#include "eval/decimal/decimal.h"
#include "eval/rewriting/pattern.h"
#include "eval/rewriting/search_cost.h"
#include "eval/rewriting/sign_folding.h"
#include "eval/shared/operator_rules.h"
#include "gen/text/byte_text.h"

namespace kolvane {
namespace {

// Four alternatives cover a parenthesised or bare operand on either side, each capturing left
// operand, operator and right operand in that order; a bare operand may not follow a digit, so in
// "12*3" the left operand is "12", not "2".
std::string BuildLevelPattern(std::string_view operatorClass) {
  const std::string cls(operatorClass);
  return R"(\(([-+]?\d+(?:\.\d+)?)\)([\)" + cls +
         R"(])\(([-+]?\d+(?:\.\d+)?)\)|(?<!\d)([-+]?\d+(?:\.\d+)?)([\)" + cls +
         R"(])\(([-+]?\d+(?:\.\d+)?)\)|\(([-+]?\d+(?:\.\d+)?)\)([\)" + cls +
         R"(])(?<!\d)([-+]?\d+(?:\.\d+)?)|(?<!\d)([-+]?\d+(?:\.\d+)?)([\)" + cls +
         R"(])(?<!\d)([-+]?\d+(?:\.\d+)?))";
}

// Compiled once per class and thread: compiling costs far more than a search.
const Pattern& LevelPattern(std::string_view operatorClass) {
  // Being thread_local, the cache needs no lock; std::less<> lets find take the string_view
  // without building a string.
  thread_local std::map<std::string, Pattern, std::less<>> compiled;
  auto it = compiled.find(operatorClass);
  if (it == compiled.end()) {
    it = compiled.emplace(operatorClass, CompileFixed(BuildLevelPattern(operatorClass))).first;
  }
  return it->second;
}

// The operators of a class text: "^~" for "\^\~".
std::string OperatorsOf(std::string_view operatorClass) {
  std::string operators;
  for (const char c : operatorClass) {
    if (c != '\\') operators += c;
  }
  return operators;
}

std::string WithoutPlus(std::string operand) {
  // "+5" becomes "5"; a leading "-" stays.
  return TextLeft(operand, 1) == "+" ? RemoveAt(operand, 1, 1) : operand;
}

}  // namespace

bool ReduceLevel(std::string& text, std::string_view operatorClass, EvaluationScope& scope) {
  if (text.empty()) return true;
  // Work proceeds on a sign-folded copy, so a false return leaves `text` as given.
  std::string work = FoldSigns(text, scope);
  const Pattern& pattern = LevelPattern(operatorClass);
  const std::string operators = OperatorsOf(operatorClass);
  for (;;) {
    const std::size_t start = LevelMatchStart(work, operators);
    // The cost is charged before the no-match check, so even the final fruitless search is paid
    // for.
    if (!scope.SpendRewritingWork(SearchCost(work.size(), start, kLevelWeight))) {
      return false;
    }
    if (start == kNoMatch) break;
    const MatchResult match = pattern.Search(work, start);
    if (match.IsEmpty()) break;
    Decimal left;
    Decimal right;
    const std::string rightText = WithoutPlus(FirstNonEmptyGroup(pattern, match, work, 3));
    const std::string op = FirstNonEmptyGroup(pattern, match, work, 2);
    if (!left.FromText(WithoutPlus(FirstNonEmptyGroup(pattern, match, work, 1))) ||
        !right.FromText(rightText)) {
      return false;
    }
    // The exponent is read from the right operand's text; other operators get 0.
    const double exponent = op == "^" ? ExponentValue(rightText) : 0.0;
    const std::optional<Decimal> result =
        RecallOrApplyOperator(op.front(), left, right, exponent, scope);
    if (!result) {
      return false;
    }
    // For example, "2*3+4" in the product level matches "2*3", and splicing "6" gives "6+4" for
    // the next search.
    work = match.SpliceMatch(work, result->ToText());
  }
  // An empty result leaves `text` unchanged.
  if (!work.empty()) text = std::move(work);
  return true;
}

}  // namespace kolvane
