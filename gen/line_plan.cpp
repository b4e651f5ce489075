#include "gen/line_plan.h"

#include "eval/evaluate.h"
#include "gen/markers.h"
#include "gen/text/replace_subtext.h"

namespace kolvane {

LinePlan::LinePlan(std::string_view templateText, bool rule1Set, bool rule2Set)
    : pieces_{{templateText, kNoSlot}} {
  if (rule1Set) CutAt(kRule1Marker, Slot::Rule1);
  if (rule2Set) CutAt(kRule2Marker, Slot::Rule2);
  CutAt(kCounterMarker, Slot::Counter);
}

void LinePlan::CutAt(std::string_view marker, Slot slot) {
  std::vector<Piece> cut;
  for (const Piece& piece : pieces_) {
    ForEachPieceBetween(piece.literal, marker, [&](std::string_view literal, bool isLast) {
      cut.push_back({literal, isLast ? piece.slotAfter : static_cast<int>(slot)});
      if (!isLast) uses_[static_cast<std::size_t>(slot)] = true;
    });
  }
  pieces_ = std::move(cut);
}

void LinePlan::AppendLine(std::string& out, const std::array<std::string_view, 3>& values) const {
  for (const Piece& piece : pieces_) {
    out.append(piece.literal);
    if (piece.slotAfter != kNoSlot) out.append(values[static_cast<std::size_t>(piece.slotAfter)]);
  }
}

RulePlan::RulePlan(std::string_view ruleText, std::string_view marker, RuleEvaluation evaluation)
    : pieces_(SplitAtOccurrences(ruleText, marker)), evaluation_(evaluation) {}

void RulePlan::AppendValue(std::string& out, std::string_view counterText) {
  // Evaluating costs up to a few tenths of a second; a rule that does not change from
  // line to line pays that once.
  if (constantValue_) {
    out.append(*constantValue_);
    return;
  }
  const std::size_t valueStart = out.size();
  AppendFreshValue(out, counterText);
  if (pieces_.size() == 1) constantValue_ = out.substr(valueStart);
}

void RulePlan::AppendFreshValue(std::string& out, std::string_view counterText) {
  expression_.clear();
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (i > 0) expression_.append(counterText);
    expression_.append(pieces_[i]);
  }
  if (evaluation_ == RuleEvaluation::Fast) {
    AppendEvaluation(out, expression_);
  } else {
    out.append(EvaluateByRewriting(expression_));
  }
}

}  // namespace kolvane
