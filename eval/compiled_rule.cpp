/*
 * Evaluates a rule counter after counter by compiling it lazily, once per counter sign. Each
 * sign's values then step down through whole numbers, whole quotients and exact decimals, never
 * moving back up. A sign whose rule does not compile has each filled text evaluated whole.
 */
#include "eval/compiled_rule.h"

#include "eval/direct/number_kinds.h"
#include "eval/direct/rule_program.h"
#include "eval/evaluate.h"
#include "eval/shared/evaluation_scope.h"

namespace kolvane {

CompiledRule::CompiledRule(std::vector<std::string_view> pieces, Cancellation cancellation)
    : pieces_(std::move(pieces)), cancellation_(cancellation) {}
CompiledRule::~CompiledRule() = default;
CompiledRule::CompiledRule(CompiledRule&&) noexcept = default;
CompiledRule& CompiledRule::operator=(CompiledRule&&) noexcept = default;

// Joins the pieces with the counter text between them: pieces "", "*2+", "" and counter "7" give
// "7*2+7".
std::string_view CompiledRule::Fill(std::string_view counterText) {
  text_.clear();
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (i > 0) text_.append(counterText);
    text_.append(pieces_[i]);
  }
  return text_;
}

// Compiled on the first counter of the sign, so that a rule evaluated otherwise, or never,
// is not read at all.
CompiledRule::SignState& CompiledRule::StateFor(std::int64_t counter) {
  SignState& state = states_[counter < 0 ? 1 : 0];
  if (!state.compiled) Compile(state, counter < 0);
  return state;
}

void CompiledRule::Compile(SignState& state, bool negativeCounter) {
  // Marked compiled even when no program results, so a rule the direct evaluator refuses is not
  // read again for that sign.
  state.compiled = true;
  state.program = RuleProgram::Compile(pieces_, negativeCounter);
}

std::optional<std::int64_t> CompiledRule::EvaluateWhole(std::int64_t counter,
                                                        std::string_view counterText) {
  return WholeValue(StateFor(counter), counter, counterText);
}

// A text the direct evaluator does not compute has no whole value.
std::optional<std::int64_t> CompiledRule::WholeValue(SignState& state, std::int64_t counter,
                                                     std::string_view counterText) {
  if (!state.program || state.numbers != Numbers::kWhole) return std::nullopt;
  const std::optional<std::int64_t> whole = state.program->RunWhole(counter, counterText);
  if (!whole) {
    // The first counter that does not fit 64 bits moves its sign to the next kind of numbers for
    // good; later counters go straight there.
    state.numbers = state.program->EndsInQuotient() ? Numbers::kWholeQuotient : Numbers::kExact;
  }
  return whole;
}

void CompiledRule::AppendValue(std::string& out, std::int64_t counter,
                               std::string_view counterText) {
  SignState& state = StateFor(counter);
  if (!state.program) {
    // Without a program, the rule's text is filled with the counter and evaluated whole.
    AppendEvaluation(out, Fill(counterText), std::nullopt, cancellation_);
    return;
  }
  if (const std::optional<std::int64_t> whole = WholeValue(state, counter, counterText)) {
    WholeNumbers::AppendText(out, *whole);
    return;
  }
  EvaluationScope scope(kDefaultDivisionScale, cancellation_);
  if (state.numbers == Numbers::kWholeQuotient) {
    if (state.program->AppendWholeQuotient(out, counter, counterText, scope)) return;
    // A quotient that no longer fits falls through to exact decimals, here and for every later
    // counter of the sign.
    state.numbers = Numbers::kExact;
  }
  state.program->AppendExact(out, counter, counterText, scope);
}

}  // namespace kolvane
