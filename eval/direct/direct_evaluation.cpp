#include "eval/direct/direct_evaluation.h"

#include <array>
#include <optional>
#include <vector>

#include "eval/direct/number_kinds.h"
#include "gen/text/digit.h"
#include "gen/text/error_text.h"
#include "gen/text/number_parts.h"

namespace kolvane {
namespace {

bool IsSign(char c) {
  return c == '+' || c == '-';
}

// What validation needs to know of a byte.
enum CharacterClass : unsigned char {
  kRefused = 0,
  kAllowed = 1,
  kNotTwice = 2,  // no two of these may stand side by side
};

constexpr std::array<unsigned char, 256> ClassTable() {
  std::array<unsigned char, 256> table{};
  for (char c : std::string_view("0123456789+-()")) table[static_cast<unsigned char>(c)] = kAllowed;
  for (char c : std::string_view("*/^.~%")) {
    table[static_cast<unsigned char>(c)] = kAllowed | kNotTwice;
  }
  return table;
}
constexpr std::array<unsigned char, 256> kClasses = ClassTable();

unsigned char ClassOf(char c) {
  return kClasses[static_cast<unsigned char>(c)];
}

// The three levels, each left to right, a sign binding tightest, computing as it reads.
// Groups open and close on an explicit stack, so that no depth of nesting runs out of
// the thread's stack.
template <class Numbers>
class DirectEvaluator {
 public:
  using Value = typename Numbers::Value;

  DirectEvaluator(std::string_view text, EvaluationScope& scope, Numbers numbers = {})
      : text_(text),
        scope_(scope),
        numbers_(numbers),
        groups_(ThreadStacks().groups),
        pending_(ThreadStacks().pending) {}
  // Leaves the stacks empty, and lets go of the memory a deeply nested text took.
  ~DirectEvaluator() {
    pending_.clear();
    if (groups_.capacity() > kKeptDepth) {
      groups_ = {};
      pending_ = {};
    }
  }
  DirectEvaluator(const DirectEvaluator&) = delete;
  DirectEvaluator& operator=(const DirectEvaluator&) = delete;

  // Nothing for a shape it does not take, or when Numbers gives up.
  Value Run() {
    groups_.assign(1, Group{});
    pending_.clear();
    for (;;) {
      Value value = Operand();
      if (!value) return std::nullopt;
      // Folds the operand into the levels that wait for it, closing the groups that end
      // after it, until an operator asks for the next operand.
      for (;;) {
        const Step step = Fold(value);
        if (step == Step::kFailed) return std::nullopt;
        if (step == Step::kNextOperand) break;
        if (groups_.size() == 1) {
          if (pos_ != text_.size()) return HandOver(Handover::kUnmatchedClose);
          if (!computed_) return HandOver(Handover::kLoneNumber);
          return value;
        }
        if (!CloseGroup(value)) return std::nullopt;
      }
    }
  }

  // Whether Run gave nothing because an operation failed, not because of the shape.
  bool OperationFailed() const { return operationFailed_; }
  // Why Run gave nothing for the shape; kNone when the numbers gave up.
  Handover Why() const { return handover_; }

 private:
  // An open group: the operator each level waits to apply, its left operand on pending_.
  struct Group {
    bool negated = false;
    char sumOperator = '\0';
    char productOperator = '\0';
    char powerOperator = '\0';
  };
  enum class Step { kFailed, kNextOperand, kGroupEnds };

  // The stacks of this thread, kept from one evaluation to the next, so that a rule over
  // a million lines allocates them once.
  struct Stacks {
    std::vector<Group> groups;
    std::vector<Value> pending;
  };
  static constexpr std::size_t kKeptDepth = 4096;
  static Stacks& ThreadStacks() {
    thread_local Stacks stacks;
    return stacks;
  }

  std::nullopt_t HandOver(Handover why) {
    handover_ = why;
    return std::nullopt;
  }

  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  char Previous() const { return pos_ > 0 ? text_[pos_ - 1] : '\0'; }
  char Next() const { return pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0'; }
  char AfterNext() const { return pos_ + 2 < text_.size() ? text_[pos_ + 2] : '\0'; }

  Value Apply(char op, const Value& left, const Value& right) {
    computed_ = true;
    Value result = numbers_.Apply(op, *left, *right, scope_);
    operationFailed_ = !result && Numbers::kFailureIsFinal;
    return result;
  }

  // Applies `waiting`, if set, to the pending left operand and `value`.
  bool Complete(char& waiting, Value& value) {
    if (waiting == '\0') return true;
    value = Apply(waiting, pending_.back(), value);
    pending_.pop_back();
    waiting = '\0';
    return value.has_value();
  }

  // Holds `value` as the left operand of `op` at `level`.
  Step Wait(char& level, char op, Value& value) {
    level = op;
    pending_.push_back(std::move(value));
    return Step::kNextOperand;
  }

  // An implicit product stands between a digit and "(", ")" and a digit, and ")" and "(".
  bool AtProductOperator() const {
    const char next = Peek();
    if (next == '*' || next == '/' || next == '%') return true;
    const char previous = Previous();
    return (next == '(' && (IsDigit(previous) || previous == ')')) ||
           (IsDigit(next) && previous == ')');
  }

  Step Fold(Value& value) {
    Group& group = groups_.back();
    if (!Complete(group.powerOperator, value)) return Step::kFailed;
    if (Peek() == '^' || Peek() == '~') return Wait(group.powerOperator, text_[pos_++], value);
    if (!Complete(group.productOperator, value)) return Step::kFailed;
    if (AtProductOperator()) {
      const char op = Peek() == '(' || IsDigit(Peek()) ? '*' : text_[pos_++];
      return Wait(group.productOperator, op, value);
    }
    if (!Complete(group.sumOperator, value)) return Step::kFailed;
    if (IsSign(Peek())) {
      const char op = text_[pos_++];
      // "++" is no valid text, though it reads as adding a signed number.
      if (op == '+' && Peek() == '+') {
        HandOver(Handover::kRefusedText);
        return Step::kFailed;
      }
      return Wait(group.sumOperator, op, value);
    }
    return Step::kGroupEnds;
  }

  // Ends the innermost group at its ")"; the group's value becomes an operand.
  bool CloseGroup(Value& value) {
    if (Peek() != ')') {
      HandOver(Handover::kUnclosedGroup);
      return false;
    }
    ++pos_;
    const bool negated = groups_.back().negated;
    groups_.pop_back();
    // A group closed before "." would run into the number after it.
    if (Peek() == '.') {
      HandOver(Handover::kGroupBeforePoint);
      return false;
    }
    if (negated) value = numbers_.Negate(*value);
    return value.has_value();
  }

  // Opens the groups that start here, then reads the number after them.
  Value Operand() {
    for (;;) {
      if (Peek() == '(') {
        ++pos_;
        groups_.push_back(Group{});
      } else if (Peek() == '-' && Next() == '(') {
        ++pos_;
        if (std::optional<NumberParts> lone = LoneNumberGroup()) {
          lone->negative = !lone->negative;
          return numbers_.Read(*lone);
        }
        ++pos_;
        groups_.push_back(Group{.negated = true});
      } else if (Peek() == '-' && Next() == '-' && AfterNext() == '(') {
        // The two signs fold with the group's value and cancel, whatever it is; after a
        // subtraction they would make "---", which is no valid text.
        if (Previous() == '-') return HandOver(Handover::kRefusedText);
        pos_ += 2;
      } else {
        return Number();
      }
    }
  }

  Value Number() {
    NumberParts number;
    // A "-" before another sign folds with it: "--5" is 5, "-+5" is -5; after a
    // subtraction that would make "---", which is no valid text.
    if (Peek() == '-' && IsSign(Next())) {
      if (Previous() == '-') return HandOver(Handover::kRefusedText);
      number.negative = Next() == '+';
      pos_ += 2;
    } else if (IsSign(Peek())) {
      number.negative = text_[pos_++] == '-';
    }
    if (const Handover why = ReadDigits(number); why != Handover::kNone) return HandOver(why);
    return numbers_.Read(number);
  }

  // The digits of a number and its fraction; why the text is handed over when no number
  // stands here.
  // The signs before them stay as `number.negative` has them.
  Handover ReadDigits(NumberParts& number) {
    if (!IsDigit(Peek())) return WhyNoNumber();
    const bool negative = number.negative;
    number = *ReadLeadingNumber(text_, pos_);  // a digit stands here, so a number does
    number.negative = negative;
    pos_ = number.end;
    // "5." and "1.2.3" are no numbers; the rewriting pipeline says what they give.
    return Peek() == '.' ? Handover::kMalformedNumber : Handover::kNone;
  }

  // Where a number should start, after any signs its reader took.
  Handover WhyNoNumber() const {
    if (Peek() == '(') return Handover::kSignsBeforeGroup;
    if (IsSign(Peek())) return Handover::kStackedSigns;
    return Handover::kNoOperand;
  }

  // "(5)", "((-5))", ...: the number, when the group at the position holds nothing else.
  // After "-", the group's text once reduced stands after the "-" and the two signs fold,
  // leaving the number as it was typed.
  std::optional<NumberParts> LoneNumberGroup() {
    const std::size_t start = pos_;
    std::size_t opened = 0;
    for (; Peek() == '('; ++pos_) ++opened;
    NumberParts number;
    if (IsSign(Peek())) number.negative = text_[pos_++] == '-';
    std::size_t closed = 0;
    if (ReadDigits(number) == Handover::kNone) {
      for (; closed < opened && Peek() == ')'; ++pos_) ++closed;
    }
    // A group closed before "." would run into the number after it.
    if (closed < opened || Peek() == '.') {
      pos_ = start;
      return std::nullopt;
    }
    return number;
  }

  std::string_view text_;
  EvaluationScope& scope_;
  Numbers numbers_;
  std::size_t pos_ = 0;
  std::vector<Group>& groups_;   // the whole text first, the innermost open group last
  std::vector<Value>& pending_;  // left operands waiting for their right ones, in order
  bool computed_ = false;
  bool operationFailed_ = false;
  Handover handover_ = Handover::kNone;
};

// Numbers that are only written down: each step the evaluator takes, whatever the values.
struct StepRecorder {
  using Value = std::optional<std::size_t>;

  Value Read(const NumberParts& number) {
    steps->push_back({EvaluationStep::Kind::kRead, '\0', number});
    return 0;
  }
  Value Apply(char op, std::size_t, std::size_t, EvaluationScope&) {
    steps->push_back({EvaluationStep::Kind::kApply, op, {}});
    return 0;
  }
  Value Negate(std::size_t) {
    steps->push_back({EvaluationStep::Kind::kNegate, '\0', {}});
    return 0;
  }
  static constexpr bool kFailureIsFinal = false;

  std::vector<EvaluationStep>* steps;
};

// True when it wrote the value or ERR; else `why` tells what stopped it.
template <class Numbers>
bool TryEvaluateWith(std::string_view expression, EvaluationScope& scope, std::string& out,
                     Handover& why) {
  DirectEvaluator<Numbers> evaluator(expression, scope);
  auto value = evaluator.Run();
  if (value) {
    Numbers::AppendText(out, *value);
    return true;
  }
  why = evaluator.Why();
  if (!evaluator.OperationFailed()) return false;
  out.append(kErrorText);
  return true;
}

}  // namespace

std::optional<std::int64_t> EvaluateWholeDirectly(std::string_view expression,
                                                  EvaluationScope& scope) {
  DirectEvaluator<WholeNumbers> evaluator(expression, scope);
  return evaluator.Run();
}

Handover RecordDirectEvaluation(std::string_view expression, std::vector<EvaluationStep>& steps) {
  steps.clear();
  EvaluationScope scope;
  DirectEvaluator<StepRecorder> evaluator(expression, scope, StepRecorder{&steps});
  if (evaluator.Run()) return Handover::kNone;
  // Only the shape stops a recording; a text refused while reading is refused by validation.
  return evaluator.Why() == Handover::kNone ? Handover::kRefusedText : evaluator.Why();
}

bool IsValidExpression(std::string_view text) {
  if (text.empty()) return true;
  unsigned char previous = kRefused;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char current = ClassOf(text[i]);
    if (current == kRefused || (current & previous & kNotTwice) != 0) return false;
    if (text[i] == '+' && i > 0 && text[i - 1] == '+') return false;
    if (text[i] == '-' && i >= 2 && text[i - 1] == '-' && text[i - 2] == '-') return false;
    previous = current;
  }
  return IsDigit(text.back()) || text.back() == ')';
}

Handover EvaluateDirectly(std::string_view expression, EvaluationScope& scope, std::string& out) {
  // Every text the readers take is valid, so validation waits until they give up.
  Handover why = Handover::kNone;
  if (TryEvaluateWith<WholeNumbers>(expression, scope, out, why) ||
      TryEvaluateWith<ExactNumbers>(expression, scope, out, why)) {
    return Handover::kNone;
  }
  if (IsValidExpression(expression)) return why;
  out.append(kErrorText);
  return Handover::kNone;
}

}  // namespace kolvane
