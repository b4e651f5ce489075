#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvane {

// The places in a line where values go, in the order they are filled.
enum class Slot { Rule1, Rule2, Counter };

// A template cut once, before a run, into literal pieces and the slots between them: the
// same line as replacing the rule-1 marker, then the rule-2 marker, then the counter
// marker, since no value holds a character of any marker. Views into the template.
class LinePlan {
 public:
  LinePlan(std::string_view templateText, bool rule1Set, bool rule2Set);

  bool Uses(Slot slot) const { return uses_[static_cast<std::size_t>(slot)]; }
  // Appends the line with `values` (indexed by Slot) in its slots.
  void AppendLine(std::string& out, const std::array<std::string_view, 3>& values) const;

 private:
  struct Piece {
    std::string_view literal;
    int slotAfter;  // a Slot, or kNoSlot after the last piece
  };
  static constexpr int kNoSlot = -1;

  void CutAt(std::string_view marker, Slot slot);

  std::vector<Piece> pieces_;
  std::array<bool, 3> uses_{};
};

// How rule values are computed: the same bytes either way, rewriting only far slower.
enum class RuleEvaluation { Fast, RewritingOnly };

// A rule with its marker cut out once, so that each line only fills in the counter.
class RulePlan {
 public:
  RulePlan(std::string_view ruleText, std::string_view marker, RuleEvaluation evaluation);
  // Appends the rule's value for this counter text to `out`.
  void AppendValue(std::string& out, std::string_view counterText);

 private:
  void AppendFreshValue(std::string& out, std::string_view counterText);

  std::vector<std::string_view> pieces_;
  RuleEvaluation evaluation_;
  std::string expression_;  // reused from line to line
  // The value of a rule without its marker, the same on every line.
  std::optional<std::string> constantValue_;
};

}  // namespace kolvane
