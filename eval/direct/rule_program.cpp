#include "eval/direct/rule_program.h"

#include <type_traits>

#include "eval/direct/direct_evaluation.h"
#include "eval/direct/number_kinds.h"
#include "gen/text/error_text.h"
#include "gen/text/number_parts.h"

namespace kolvane {
namespace {

// Any counter of the sign stands for all: the steps do not depend on its digits.
constexpr std::string_view kNonNegativeProbe = "1";
constexpr std::string_view kNegativeProbe = "-1";

}  // namespace

std::optional<RuleProgram> RuleProgram::Compile(const std::vector<std::string_view>& pieces,
                                                bool negativeCounter) {
  const std::string_view probe = negativeCounter ? kNegativeProbe : kNonNegativeProbe;
  std::string text;
  std::vector<std::size_t> counterDigits;  // where the probe's digit stands in the text
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) {
      text.append(probe);
      counterDigits.push_back(text.size() - 1);
    }
    text.append(pieces[i]);
  }
  std::vector<EvaluationStep> steps;
  if (RecordDirectEvaluation(text, steps) != Handover::kNone) return std::nullopt;

  RuleProgram program;
  for (const EvaluationStep& step : steps) {
    switch (step.kind) {
      case EvaluationStep::Kind::kRead:
        program.instructions_.push_back(
            {Instruction::Kind::kRead, '\0', static_cast<std::uint32_t>(program.operands_.size())});
        program.operands_.push_back(MakeOperand(text, counterDigits, step.number));
        break;
      case EvaluationStep::Kind::kApply:
        program.instructions_.push_back({Instruction::Kind::kApply, step.op, 0});
        break;
      case EvaluationStep::Kind::kNegate:
        program.instructions_.push_back({Instruction::Kind::kNegate, '\0', 0});
        break;
    }
  }
  return program;
}

// The number's digits, from its first digit to its end, cut where the probe's digit stands.
RuleProgram::Operand RuleProgram::MakeOperand(std::string_view text,
                                              const std::vector<std::size_t>& counterDigits,
                                              const NumberParts& number) {
  Operand operand;
  operand.negative = number.negative;
  std::size_t from = static_cast<std::size_t>(number.integer.data() - text.data());
  const std::size_t end = number.end;
  for (const std::size_t digit : counterDigits) {
    if (digit < from || digit >= end) continue;
    operand.digitPieces.emplace_back(text.substr(from, digit - from));
    from = digit + 1;
  }
  if (operand.digitPieces.empty()) {
    operand.kind = Operand::Kind::kConstant;
    operand.wholeValue = WholeNumbers::Read(number);
    operand.exactValue.FromParts(number);
    return operand;
  }
  operand.digitPieces.emplace_back(text.substr(from, end - from));
  const bool counterAlone = operand.digitPieces.size() == 2 && operand.digitPieces[0].empty() &&
                            operand.digitPieces[1].empty();
  operand.kind = counterAlone ? Operand::Kind::kCounter : Operand::Kind::kJoined;
  return operand;
}

template <class Numbers>
typename Numbers::Value RuleProgram::Read(const Operand& operand, std::int64_t counter,
                                          std::string_view counterText) {
  if (operand.kind == Operand::Kind::kConstant) {
    if constexpr (std::is_same_v<Numbers, WholeNumbers>) {
      return operand.wholeValue;
    } else {
      return operand.exactValue;
    }
  }
  const std::string_view counterDigits = counterText.substr(counter < 0 ? 1 : 0);
  NumberParts number;
  if (operand.kind == Operand::Kind::kCounter) {
    number.integer = counterDigits;
    number.integerValue =
        counter < 0 ? 0 - static_cast<std::uint64_t>(counter) : static_cast<std::uint64_t>(counter);
  } else {
    joinedDigits_.assign(operand.digitPieces[0]);
    for (std::size_t i = 1; i < operand.digitPieces.size(); ++i) {
      joinedDigits_.append(counterDigits).append(operand.digitPieces[i]);
    }
    number = *ReadLeadingNumber(joinedDigits_, 0);  // the same characters make a number
  }
  number.negative = operand.negative;
  return Numbers::Read(number);
}

// The evaluator's values on a stack: an operator takes the two latest, as it takes its
// waiting left operand and the value just read.
template <class Numbers, class Stack>
bool RuleProgram::Run(std::int64_t counter, std::string_view counterText, EvaluationScope& scope,
                      Stack& stack) {
  stack.clear();
  for (const Instruction& instruction : instructions_) {
    typename Numbers::Value value;
    switch (instruction.kind) {
      case Instruction::Kind::kRead:
        value = Read<Numbers>(operands_[instruction.operand], counter, counterText);
        if (!value) return false;
        stack.push_back(std::move(*value));
        continue;
      case Instruction::Kind::kApply:
        value = Numbers::Apply(instruction.op, stack[stack.size() - 2], stack.back(), scope);
        stack.pop_back();
        break;
      case Instruction::Kind::kNegate:
        value = Numbers::Negate(stack.back());
        break;
    }
    if (!value) return false;
    stack.back() = std::move(*value);
  }
  return true;
}

std::optional<std::int64_t> RuleProgram::RunWhole(std::int64_t counter,
                                                  std::string_view counterText) {
  EvaluationScope unused;  // whole numbers spend nothing
  if (!Run<WholeNumbers>(counter, counterText, unused, wholeStack_)) return std::nullopt;
  return wholeStack_.back();
}

void RuleProgram::AppendExact(std::string& out, std::int64_t counter, std::string_view counterText,
                              EvaluationScope& scope) {
  if (Run<ExactNumbers>(counter, counterText, scope, exactStack_)) {
    exactStack_.back().AppendText(out);
  } else {
    out.append(kErrorText);
  }
}

}  // namespace kolvane
