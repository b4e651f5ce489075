/*
 * Cuts a template once into literals and slots, and writes each line from that list. It also
 * readies a rule's expression and format once for the whole run. The constructor starts from one
 * literal covering the whole template, and each CutAt splits every literal at one marker: rule 1,
 * then rule 2, then the counter, so a later marker is looked for only inside text that earlier
 * cuts left literal. WriteLine walks the pieces, appending each literal and then the value of the
 * slot after it. RulePlan caches a constant rule's text, and takes an integer path when the format
 * and direct evaluation allow one.
 */
#include "gen/line_plan.h"

#include "eval/evaluate.h"
#include "gen/markers.h"
#include "gen/text/replace_subtext.h"

namespace kolvane {

namespace {

// `slot` must be 0 to 2; callers handle kNoSlot (3) before calling.
std::string_view MarkerOf(unsigned slot) {
  constexpr std::string_view kMarkers[] = {kRule1Marker, kRule2Marker, kCounterMarker};
  return kMarkers[slot];
}

}  // namespace

LinePlan::LinePlan(std::string_view templateText, bool rule1Set, bool rule2Set)
    : template_(templateText) {
  Encode(templateText.size(), kNoSlot, [this](Piece piece) { pieces_.push_back(piece); });
  if (rule1Set) CutAt(kRule1Marker, Slot::Rule1);
  if (rule2Set) CutAt(kRule2Marker, Slot::Rule2);
  // The counter marker is always cut, but a rule's marker only when that rule is set, so an unset
  // rule's marker stays in the line as literal text.
  CutAt(kCounterMarker, Slot::Counter);
}

template <class Add>
void LinePlan::Encode(std::size_t length, unsigned slotAfter, Add&& add) {
  // For example, a length of 2^30 + 5 gives one full piece of 2^30 - 1 with kNoSlot, then a piece
  // of 6 followed by `slotAfter`.
  for (; length > kMaxPieceLength; length -= kMaxPieceLength) {
    add(static_cast<Piece>(kMaxPieceLength << 2 | kNoSlot));
  }
  add(static_cast<Piece>(length << 2 | slotAfter));
}

template <class OnLiteral>
bool LinePlan::ForEachLiteral(OnLiteral&& onLiteral) const {
  std::size_t literalStart = 0;
  std::size_t literalLength = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    literalLength += pieces_[i] >> 2;
    const unsigned slotAfter = pieces_[i] & 3;
    // Pieces with kNoSlot add to the same literal. The last piece still ends one, which is the
    // template's tail.
    if (slotAfter == kNoSlot && i + 1 < pieces_.size()) continue;
    if (!onLiteral(template_.substr(literalStart, literalLength), slotAfter)) return false;
    // The next literal begins after the marker that the slot stands for, which is why a slot's
    // marker size is skipped here.
    literalStart += literalLength + (slotAfter == kNoSlot ? 0 : MarkerOf(slotAfter).size());
    literalLength = 0;
  }
  return true;
}

// Counts the pieces first, so that the new list takes exactly the memory it needs.
void LinePlan::CutAt(std::string_view marker, Slot slot) {
  const auto cut = [&](auto&& add) {
    ForEachLiteral([&](std::string_view literal, unsigned slotAfter) {
      ForEachPieceBetween(literal, marker, [&](std::string_view piece, bool isLast) {
        // Every piece but the last is followed by the new slot. The last one keeps the slot that
        // followed the whole literal before the cut.
        Encode(piece.size(), isLast ? slotAfter : static_cast<unsigned>(slot), add);
      });
      return true;
    });
  };
  std::size_t count = 0;
  // The same walk runs twice: once to count, once to store.
  cut([&count](Piece) { ++count; });
  std::vector<Piece> pieces;
  pieces.reserve(count);
  cut([&pieces](Piece piece) { pieces.push_back(piece); });
  uses_[static_cast<std::size_t>(slot)] = pieces.size() > pieces_.size();
  pieces_ = std::move(pieces);
}

// ForEachLiteral's walk, written out: every line takes it.
bool LinePlan::WriteLine(const std::array<std::string_view, 3>& values, LineWriter& out) const {
  // Indexed by slot, like `values`.
  static constexpr std::size_t kMarkerSizes[] = {kRule1Marker.size(), kRule2Marker.size(),
                                                 kCounterMarker.size()};
  const char* literal = template_.data();
  std::size_t length = 0;
  for (const Piece piece : pieces_) {
    length += piece >> 2;
    const unsigned slotAfter = piece & 3;
    if (slotAfter == kNoSlot) continue;
    if (!out.Append({literal, length}) || !out.Append(values[slotAfter])) return false;
    literal += length + kMarkerSizes[slotAfter];
    length = 0;
  }
  // Whatever follows the last slot, possibly nothing.
  return out.Append({literal, length});
}

RulePlan::RulePlan(std::string_view ruleText, std::string_view marker, RuleEvaluation evaluation,
                   Cancellation cancellation)
    : RulePlan(SplitRuleFormat(ruleText), marker, evaluation, cancellation) {}

RulePlan::RulePlan(const RuleParts& parts, std::string_view marker, RuleEvaluation evaluation,
                   Cancellation cancellation)
    : evaluation_(evaluation),
      cancellation_(cancellation),
      format_(parts.formatText),
      expression_(SplitAtOccurrences(parts.expression, marker), cancellation) {
  // A rule with no marker gets the same value on every line, so AppendValue computes it only once.
  constant_ = !expression_.UsesCounter();
  counterOnly_ = parts.expression == marker;
  // Only the direct evaluator yields 64-bit integers; the rewriting path always gives text.
  writesWholeValues_ = evaluation == RuleEvaluation::Direct && format_.TakesWholeValues();
}

bool RulePlan::MayWriteMarkerCharacters() const {
  return format_.MayWriteMarkerCharacters();
}

void RulePlan::AppendValue(std::string& out, std::int64_t counter, std::string_view counterText) {
  // Evaluating costs up to a few tenths of a second; a rule that does not change from
  // line to line pays that once.
  if (constantValue_) {
    // Every line after the first repeats the first line's text exactly, whatever it was.
    out.append(*constantValue_);
    return;
  }
  const std::size_t valueStart = out.size();
  AppendFreshValue(out, counter, counterText);
  // Only the bytes this call appended are kept, not what `out` held before.
  if (constant_) constantValue_ = out.substr(valueStart);
}

// A value known as an integer is written from it, with no digits written and read back; any
// other is evaluated and written from its text.
void RulePlan::AppendFreshValue(std::string& out, std::int64_t counter,
                                std::string_view counterText) {
  if (const std::optional<std::int64_t> whole = WholeValue(counter, counterText)) {
    format_.AppendWhole(out, *whole);
    return;
  }
  // The callback writes the raw value text, and AppendFormattedValue applies the format to it.
  AppendFormattedValue(out, format_, [&](std::string& value) {
    if (evaluation_ == RuleEvaluation::Direct) {
      expression_.AppendValue(value, counter, counterText);
    } else {
      value.append(EvaluateByRewriting(expression_.Fill(counterText), std::nullopt, cancellation_));
    }
  });
}

// The counter alone is its value; a rule the direct evaluator computes in 64 bits gives its
// value without writing it.
std::optional<std::int64_t> RulePlan::WholeValue(std::int64_t counter,
                                                 std::string_view counterText) {
  if (!writesWholeValues_) return std::nullopt;
  // When the expression is exactly the marker, its value is the counter, with nothing to evaluate.
  if (counterOnly_) return counter;
  return expression_.EvaluateWhole(counter, counterText);
}

}  // namespace kolvane
