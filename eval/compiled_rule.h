#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eval/shared/cancellation.h"

namespace kolvane {

class RuleProgram;

// A rule whose text holds a counter in some places, evaluated for counter after counter as
// AppendEvaluation and EvaluateAsWhole would evaluate the text with the counter written in
// those places, byte for byte, work allowance and cancellation alike; only faster. The
// rule is read once for each sign of the counter, into the direct evaluator's steps, and
// each counter only runs them. A rule the direct evaluator leaves for one counter to the
// rewriting (a lone number, a handed-over shape, a refused text) it leaves for every counter
// of that sign, and those are evaluated as texts, one by one. The value is computed in
// 64-bit whole numbers until one counter's needs more; then, for a rule that ends in a
// quotient, as a quotient of whole numbers in 128 bits until one needs more; then in exact
// decimals for the rest of the run: all give the same bytes.
class CompiledRule {
 public:
  // `pieces` are the rule's text between the places of the counter, in order; they must
  // outlive the rule. Its values turn into ERR once `cancellation` is requested.
  explicit CompiledRule(std::vector<std::string_view> pieces, Cancellation cancellation = {});
  ~CompiledRule();
  CompiledRule(CompiledRule&&) noexcept;
  CompiledRule& operator=(CompiledRule&&) noexcept;

  // Whether the counter has a place in the rule at all.
  bool UsesCounter() const { return pieces_.size() > 1; }
  // The rule's text with `counterText` in each place; valid until the next call.
  std::string_view Fill(std::string_view counterText);
  // EvaluateAsWhole of the text for `counter`, written `counterText`; also nothing once the
  // values have needed exact decimals, and then AppendValue tells the value.
  std::optional<std::int64_t> EvaluateWhole(std::int64_t counter, std::string_view counterText);
  // AppendEvaluation of the text for `counter`, written `counterText`.
  void AppendValue(std::string& out, std::int64_t counter, std::string_view counterText);

 private:
  // The numbers a program's values are computed in, from the cheapest on.
  enum class Numbers : unsigned char { kWhole, kWholeQuotient, kExact };
  // What is known of the rule for counters of one sign.
  struct SignState {
    bool compiled = false;
    std::unique_ptr<RuleProgram> program;  // none when each text is evaluated whole
    Numbers numbers = Numbers::kWhole;
  };
  SignState& StateFor(std::int64_t counter);
  void Compile(SignState& state, bool negativeCounter);
  std::optional<std::int64_t> WholeValue(SignState& state, std::int64_t counter,
                                         std::string_view counterText);

  std::vector<std::string_view> pieces_;
  Cancellation cancellation_;
  std::array<SignState, 2> states_;  // non-negative counters, negative counters
  std::string text_;                 // Fill's, reused
};

}  // namespace kolvane
