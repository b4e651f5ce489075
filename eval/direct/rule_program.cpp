/*
 * Compiles a rule's text once by putting a probe counter, "1" or "-1", between the pieces and
 * recording the direct evaluator's steps on it. Each number read becomes an operand that is
 * constant, the counter alone, or digits joined around the counter. Each run replays the
 * instructions over stacks sized at compile time, in whole numbers or exact decimals. RunWhole,
 * AppendWholeQuotient and AppendExact all reuse the program's stacks and joined-digits buffer.
 */
#include "eval/direct/rule_program.h"

#include <algorithm>
#include <type_traits>

#include "eval/direct/direct_evaluation.h"
#include "eval/direct/number_kinds.h"
#include "eval/direct/whole_quotient.h"
#include "gen/text/error_text.h"
#include "gen/text/number_parts.h"

namespace kolvane {
namespace {

// Any counter of the sign stands for all: the steps do not depend on its digits.
constexpr std::string_view kNonNegativeProbe = "1";
constexpr std::string_view kNegativeProbe = "-1";

}  // namespace

std::unique_ptr<RuleProgram> RuleProgram::Compile(const std::vector<std::string_view>& pieces,
                                                  bool negativeCounter) {
  const std::string_view probe = negativeCounter ? kNegativeProbe : kNonNegativeProbe;
  std::string text;
  std::vector<std::size_t> counterDigits;  // where the probe's digit stands in the text
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) {
      text.append(probe);
      // The probe's last character is its single digit; for "-1" the "-" stays in the text, so the
      // evaluator folds it as a sign.
      counterDigits.push_back(text.size() - 1);
    }
    text.append(pieces[i]);
  }
  std::vector<EvaluationStep> steps;
  // Any handover, kRefusedText included, gives no program, and the caller evaluates each text
  // whole.
  if (RecordDirectEvaluation(text, steps) != Handover::kNone) return nullptr;

  auto program = std::unique_ptr<RuleProgram>(new RuleProgram);
  // A read adds a value, an apply turns two into one, and a negate keeps the count. "1+2*3" reads
  // three numbers before applying, so maxDepth is 3 and Run never grows the stacks.
  std::size_t depth = 0;
  std::size_t maxDepth = 0;
  for (const EvaluationStep& step : steps) {
    switch (step.kind) {
      case EvaluationStep::Kind::kRead:
        program->instructions_.push_back({Instruction::Kind::kRead, '\0',
                                          static_cast<std::uint32_t>(program->operands_.size())});
        program->operands_.push_back(MakeOperand(text, counterDigits, step.number));
        maxDepth = std::max(maxDepth, ++depth);
        break;
      case EvaluationStep::Kind::kApply:
        program->AddApply(step.op);
        --depth;
        break;
      case EvaluationStep::Kind::kNegate:
        program->instructions_.push_back({Instruction::Kind::kNegate, '\0', 0});
        break;
    }
  }
  program->wholeStack_.resize(maxDepth);
  program->exactStack_.resize(maxDepth);
  return program;
}

// An operator whose right operand is a number of the rule's takes it where it stands.
void RuleProgram::AddApply(char op) {
  // Fuses a constant right operand into the operator: "x+2" becomes kRead of x, then
  // kApplyConstant '+' holding the index of 2.
  Instruction& last = instructions_.back();
  if (last.kind == Instruction::Kind::kRead &&
      operands_[last.operand].kind == Operand::Kind::kConstant) {
    last.kind = Instruction::Kind::kApplyConstant;
    last.op = op;
  } else {
    instructions_.push_back({Instruction::Kind::kApply, op, 0});
  }
}

// The number's digits, from its first digit to its end, cut where the probe's digit stands.
RuleProgram::Operand RuleProgram::MakeOperand(std::string_view text,
                                              const std::vector<std::size_t>& counterDigits,
                                              const NumberParts& number) {
  Operand operand;
  operand.negative = number.negative;
  // The offset of the number's first digit, which holds because the parts view `text` itself.
  // Signs lie before it, so only digits are cut.
  std::size_t from = static_cast<std::size_t>(number.integer.data() - text.data());
  const std::size_t end = number.end;
  for (const std::size_t digit : counterDigits) {
    if (digit < from || digit >= end) continue;
    operand.digitPieces.emplace_back(text.substr(from, digit - from));
    from = digit + 1;
  }
  // No probe digit inside: both kinds' values are computed once here; wholeValue is empty for a
  // fraction, over 18 digits or "-0".
  if (operand.digitPieces.empty()) {
    operand.kind = Operand::Kind::kConstant;
    operand.wholeValue = WholeNumbers::Read(number);
    operand.exactValue.FromParts(number);
    return operand;
  }
  operand.digitPieces.emplace_back(text.substr(from, end - from));
  // Counter alone when the number is just the probe's digit: "_||_" cuts into "" and "".
  const bool counterAlone = operand.digitPieces.size() == 2 && operand.digitPieces[0].empty() &&
                            operand.digitPieces[1].empty();
  operand.kind = counterAlone ? Operand::Kind::kCounter : Operand::Kind::kJoined;
  return operand;
}

template <class Numbers, class Value>
bool RuleProgram::Read(const Operand& operand, const NumberParts& counter, Value& place) {
  if (operand.kind == Operand::Kind::kConstant) {
    if constexpr (std::is_same_v<Numbers, WholeNumbers>) {
      if (!operand.wholeValue) return false;
      place = *operand.wholeValue;
    } else {
      place.Copy(operand.exactValue);
    }
    return true;
  }
  NumberParts number =
      operand.kind == Operand::Kind::kCounter ? counter : ReadJoined(operand, counter);
  // The sign always comes from the operand, since the counter's parts hold only its magnitude.
  number.negative = operand.negative;
  return Numbers::ReadInto(number, place);
}

// The digits of the rule's text and the counter's, written out and read as one number.
NumberParts RuleProgram::ReadJoined(const Operand& operand, const NumberParts& counter) {
  // Pieces "2" and ".5" with counter 34 give "234.5". The returned parts view joinedDigits_, so
  // they must be read before the next call.
  joinedDigits_.assign(operand.digitPieces[0]);
  for (std::size_t i = 1; i < operand.digitPieces.size(); ++i) {
    joinedDigits_.append(counter.integer).append(operand.digitPieces[i]);
  }
  return *ReadLeadingNumber(joinedDigits_, 0);  // the same characters make a number
}

// The evaluator's values on a stack: an operator takes the two latest, as it takes its
// waiting left operand and the value just read.
template <class Numbers, class Value>
[[gnu::always_inline]] inline std::size_t RuleProgram::Run(std::int64_t counter,
                                                           std::string_view counterText,
                                                           EvaluationScope& scope,
                                                           std::vector<Value>& stack,
                                                           std::size_t steps) {
  NumberParts counterDigits;
  // The counter's "-" is dropped, and its magnitude is taken as unsigned, so the lowest int64
  // negates without overflow.
  counterDigits.integer = counterText.substr(counter < 0 ? 1 : 0);
  counterDigits.integerValue =
      counter < 0 ? 0 - static_cast<std::uint64_t>(counter) : static_cast<std::uint64_t>(counter);
  std::size_t top = 0;  // the values on the stack
  for (std::size_t i = 0; i < steps; ++i) {
    const Instruction& instruction = instructions_[i];
    typename Numbers::Value result;
    switch (instruction.kind) {
      case Instruction::Kind::kRead:
        // Reads into the slot in place; any value that gives up ends the run with 0.
        if (!Read<Numbers>(operands_[instruction.operand], counterDigits, stack[top])) return 0;
        ++top;
        continue;
      case Instruction::Kind::kApply:
        // The right operand sits at top after the decrement, and the result overwrites the left
        // one below it.
        --top;
        result = Numbers::Apply(instruction.op, stack[top - 1], stack[top], scope);
        break;
      case Instruction::Kind::kApplyConstant: {
        const Operand& right = operands_[instruction.operand];
        if constexpr (std::is_same_v<Numbers, WholeNumbers>) {
          if (!right.wholeValue) return 0;
          result = Numbers::Apply(instruction.op, stack[top - 1], *right.wholeValue, scope);
        } else {
          result = Numbers::Apply(instruction.op, stack[top - 1], right.exactValue, scope);
        }
        break;
      }
      case Instruction::Kind::kNegate:
        result = Numbers::Negate(stack[top - 1]);
        break;
    }
    if (!result) return 0;
    stack[top - 1] = std::move(*result);
  }
  return top;
}

std::optional<std::int64_t> RuleProgram::RunWhole(std::int64_t counter,
                                                  std::string_view counterText) {
  if (Run<WholeNumbers>(counter, counterText, wholeScope_, wholeStack_, instructions_.size()) ==
      0) {
    return std::nullopt;
  }
  return wholeStack_[0];
}

bool RuleProgram::EndsInQuotient() const {
  return instructions_.back().kind != Instruction::Kind::kRead &&
         instructions_.back().kind != Instruction::Kind::kNegate && instructions_.back().op == '/';
}

bool RuleProgram::AppendWholeQuotient(std::string& out, std::int64_t counter,
                                      std::string_view counterText, EvaluationScope& scope) {
  const std::size_t top =
      Run<WholeNumbers>(counter, counterText, wholeScope_, wholeStack_, instructions_.size() - 1);
  const Instruction& quotient = instructions_.back();
  // Everything before the division ran: a kApply needs dividend and divisor on the stack, a
  // kApplyConstant only the dividend. Any give-up leaves top at 0 and returns false.
  if (quotient.kind == Instruction::Kind::kApply) {
    return top == 2 && kolvane::AppendWholeQuotient(out, wholeStack_[0], wholeStack_[1], scope);
  }
  const std::optional<std::int64_t>& divisor = operands_[quotient.operand].wholeValue;
  return top == 1 && divisor && kolvane::AppendWholeQuotient(out, wholeStack_[0], *divisor, scope);
}

void RuleProgram::AppendExact(std::string& out, std::int64_t counter, std::string_view counterText,
                              EvaluationScope& scope) {
  // Spends from the caller's scope; in exact decimals a failure is final and writes ERR.
  if (Run<ExactNumbers>(counter, counterText, scope, exactStack_, instructions_.size()) != 0) {
    exactStack_[0].AppendText(out);
  } else {
    out.append(kErrorText);
  }
}

}  // namespace kolvane
