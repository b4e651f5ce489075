#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eval/decimal/decimal.h"
#include "eval/shared/evaluation_scope.h"
#include "gen/text/number_parts.h"

namespace kolvane {

// A rule read once: the steps the direct evaluator takes on the rule's text with a counter
// in it, kept as a program that each counter value only runs. The text with any counter of
// one sign has the same characters but for the counter's digits, so the evaluator takes
// the same steps on all of them; only the numbers the counter's digits belong to change.
// Running the program gives, byte for byte, what EvaluateDirectly gives for the text with
// that counter in it, and spends the same work from the scope.
class RuleProgram {
 public:
  // The program for the text made of `pieces` with a counter of the sign of
  // `negativeCounter` between each two; nothing when the direct evaluator would not compute
  // that text (it is a lone number, refused, or a shape handed to the rewriting), so that
  // the caller evaluates each text as a whole instead.
  static std::unique_ptr<RuleProgram> Compile(const std::vector<std::string_view>& pieces,
                                              bool negativeCounter);

  // The value in 64-bit whole numbers for `counter`, written `counterText`; nothing when it
  // needs exact decimals.
  std::optional<std::int64_t> RunWhole(std::int64_t counter, std::string_view counterText);
  // Whether the last step divides: the value may then be a quotient of whole numbers.
  bool EndsInQuotient() const;
  // Appends the value when everything before the last step, a quotient, computes in 64-bit
  // whole numbers, as AppendExact would; false, appending nothing, when it does not.
  bool AppendWholeQuotient(std::string& out, std::int64_t counter, std::string_view counterText,
                           EvaluationScope& scope);
  // Appends the value in exact decimals, or ERR when an operation fails.
  void AppendExact(std::string& out, std::int64_t counter, std::string_view counterText,
                   EvaluationScope& scope);

 private:
  // A number of the text: one the rule holds as typed, the counter alone, or digits that
  // run across the counter and the rule's text ("2_||_", "_||_.5").
  struct Operand {
    enum class Kind : unsigned char { kConstant, kCounter, kJoined };
    Kind kind = Kind::kConstant;
    bool negative = false;
    std::optional<std::int64_t> wholeValue;  // kConstant's
    Decimal exactValue;                      // kConstant's
    // kJoined's digits: the counter's digits stand between each two pieces.
    std::vector<std::string> digitPieces;
  };
  // kApplyConstant is a kRead of a kConstant and the kApply after it, in one step.
  struct Instruction {
    enum class Kind : unsigned char { kRead, kApply, kApplyConstant, kNegate };
    Kind kind;
    char op;
    std::uint32_t operand;
  };

  void AddApply(char op);
  static Operand MakeOperand(std::string_view text, const std::vector<std::size_t>& counterDigits,
                             const NumberParts& number);
  // Runs the program's first `steps` instructions with the values on `stack`, sized to the
  // deepest the program goes, so that a value's place keeps its memory from counter to
  // counter. Returns how many values the stack then holds, the last value last; 0 when the
  // numbers give up.
  template <class Numbers, class Value>
  std::size_t Run(std::int64_t counter, std::string_view counterText, EvaluationScope& scope,
                  std::vector<Value>& stack, std::size_t steps);
  // Reads the operand into `place`, `counter` being the counter's digits; false when the
  // numbers give up.
  template <class Numbers, class Value>
  bool Read(const Operand& operand, const NumberParts& counter, Value& place);
  NumberParts ReadJoined(const Operand& operand, const NumberParts& counter);

  std::vector<Instruction> instructions_;
  std::vector<Operand> operands_;
  // Reused from counter to counter.
  EvaluationScope wholeScope_;  // whole numbers spend nothing
  std::vector<std::int64_t> wholeStack_;
  std::vector<Decimal> exactStack_;
  std::string joinedDigits_;
};

}  // namespace kolvane
