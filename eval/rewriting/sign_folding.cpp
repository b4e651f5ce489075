/*
 * Folds each minus that follows neither a digit nor ")" into the number after it, one splice at a
 * time, each search starting at the scanned start and paid from the scope.
 */
#include "eval/rewriting/sign_folding.h"

#include "eval/rewriting/search_cost.h"

namespace kolvane {

std::string FirstNonEmptyGroup(const Pattern& pattern, const MatchResult& match,
                               std::string_view searched, int first) {
  // The pattern's two alternatives hold three groups each, minus, sign and number, so stepping by
  // 3 visits the same role in each.
  for (int group = first; group <= pattern.GroupCount(); group += 3) {
    std::string_view text = match.GroupView(searched, group);
    // An optional sign that matched nothing reads as empty too, so {} comes back when no candidate
    // has text.
    if (!text.empty()) return std::string(text);
  }
  return {};
}

std::string FoldSigns(std::string_view text, EvaluationScope& scope) {
  static const Pattern signPair = CompileFixed(
      R"((?<![\d\)])([-])\(([+-]?)(\d+(?:\.\d+)?)\)(?=[^\d(]|$)|(?<![\d\)])([-])([+-])(\d+(?:\.\d+)?)(?=[^\d(]|$))");
  std::string work(text);
  for (;;) {
    const std::size_t start = SignPairMatchStart(work);
    if (!scope.SpendRewritingWork(SearchCost(work.size(), start, kSignFoldWeight))) break;
    if (start == kNoMatch) break;
    const MatchResult match = signPair.Search(work, start);
    if (match.IsEmpty()) break;
    const std::string sign = FirstNonEmptyGroup(signPair, match, work, 2);
    const std::string number = FirstNonEmptyGroup(signPair, match, work, 3);
    // "--5" has sign "-" and gives "5"; "-(5)" has an empty sign and gives "-5", as does "-+5".
    work = match.SpliceMatch(work, sign == "-" ? number : "-" + number);
  }
  return work;
}

}  // namespace kolvane
