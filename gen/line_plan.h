#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eval/compiled_rule.h"
#include "gen/format/format_plan.h"
#include "gen/format/rule_format_split.h"
#include "gen/line_writer.h"
#include "gen/rule_value.h"

namespace kolvane {

// The places in a line where values go, in the order they are filled.
enum class Slot { Rule1, Rule2, Counter };

// A template cut once, before a run, into literal pieces and the slots between them: the
// same line as replacing the rule-1 marker, then the rule-2 marker, then the counter
// marker, as long as no value holds "_" or "|" (see RulePlan::MayWriteMarkerCharacters). Refers to
// the template, which must outlive it, with four bytes per piece, so that a template made of
// markers takes less than twice its own size.
class LinePlan {
 public:
  LinePlan(std::string_view templateText, bool rule1Set, bool rule2Set);

  bool Uses(Slot slot) const { return uses_[static_cast<std::size_t>(slot)]; }
  // Writes the line with `values` (indexed by Slot) in its slots to `out`, literal by
  // literal and value by value; false once `out` has stopped the run.
  bool WriteLine(const std::array<std::string_view, 3>& values, LineWriter& out) const;

 private:
  // A literal's length shifted left by two, with the slot after it (a Slot, or kNoSlot)
  // in the low two bits. A literal too long for the bits left takes several pieces, all
  // but the last with kNoSlot; so does the end of the template.
  using Piece = std::uint32_t;
  static constexpr unsigned kNoSlot = 3;
  static constexpr std::size_t kMaxPieceLength = (std::size_t{1} << 30) - 1;

  // Calls add(piece) for each piece a literal of `length` followed by `slotAfter` takes.
  template <class Add>
  static void Encode(std::size_t length, unsigned slotAfter, Add&& add);
  // Calls onLiteral(literal, slotAfter) for each whole literal in order, until it returns
  // false; false then.
  template <class OnLiteral>
  bool ForEachLiteral(OnLiteral&& onLiteral) const;
  void CutAt(std::string_view marker, Slot slot);

  std::string_view template_;
  std::vector<Piece> pieces_;
  std::array<bool, 3> uses_{};
};

// A rule with its marker cut out once, so that each line only fills in the counter. A rule
// may end with a colon (":" or the full-width one) and a number format: the marker stands
// for the counter before the colon only, and the value is written in the format, parsed
// once here; a format that does not parse makes every value "ERR".
class RulePlan {
 public:
  // Its values turn into ERR once `cancellation` is requested.
  RulePlan(std::string_view ruleText, std::string_view marker, RuleEvaluation evaluation,
           Cancellation cancellation = {});
  // Appends the rule's value on the line of `counter`, written `counterText`, to `out`.
  void AppendValue(std::string& out, std::int64_t counter, std::string_view counterText);
  // True when a value may hold "_" or "|", the format's fill, and so make a marker
  // together with the template text around it.
  bool MayWriteMarkerCharacters() const;

 private:
  RulePlan(const RuleParts& parts, std::string_view marker, RuleEvaluation evaluation,
           Cancellation cancellation);
  void AppendFreshValue(std::string& out, std::int64_t counter, std::string_view counterText);
  std::optional<std::int64_t> WholeValue(std::int64_t counter, std::string_view counterText);

  bool constant_ = false;  // the rule has no marker
  // Whether the expression is the marker alone, whose value is the counter.
  bool counterOnly_ = false;
  // Whether values are written from integers: the format takes them, and the direct
  // evaluator computes them.
  bool writesWholeValues_ = false;
  RuleEvaluation evaluation_;
  Cancellation cancellation_;
  FormatPlan format_;
  CompiledRule expression_;
  // The value of a rule without its marker, the same on every line.
  std::optional<std::string> constantValue_;
};

}  // namespace kolvane
