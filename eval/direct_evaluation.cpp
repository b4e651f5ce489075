#include "eval/direct_evaluation.h"

#include <optional>

#include "eval/decimal.h"
#include "eval/evaluator_settings.h"
#include "eval/power.h"

namespace kolvane {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsSign(char c) {
  return c == '+' || c == '-';
}
// The characters of which no two may stand side by side.
bool IsDoubledForbidden(char c) {
  return c == '*' || c == '/' || c == '^' || c == '.' || c == '~' || c == '%';
}
bool IsExpressionCharacter(char c) {
  return IsDigit(c) || IsSign(c) || IsDoubledForbidden(c) || c == '(' || c == ')';
}

// Deeper nesting is left to the rewriting pipeline, which needs no stack for it.
constexpr int kMaxDepth = 64;

// A recursive descent over the three levels. Every value that an operation computes is
// made canonical, as writing it into the text and reading it back would make it.
class DirectEvaluator {
 public:
  DirectEvaluator(std::string_view text, std::int32_t scale) : text_(text), scale_(scale) {}

  std::optional<Decimal> Run() {
    auto value = Sum();
    if (!value || pos_ != text_.size() || !computed_) return std::nullopt;
    return value;
  }

 private:
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  char Previous() const { return pos_ > 0 ? text_[pos_ - 1] : '\0'; }

  std::optional<Decimal> Sum() {
    auto left = Product();
    while (left && IsSign(Peek())) {
      const char op = text_[pos_++];
      auto right = Product();
      if (!right) return std::nullopt;
      left = Canonical(op == '+' ? Decimal::Add(*left, *right) : Decimal::Subtract(*left, *right));
    }
    return left;
  }

  // An implicit product stands between a digit and "(", ")" and a digit, and ")" and "(".
  bool AtProductOperator() const {
    const char next = Peek();
    if (next == '*' || next == '/' || next == '%') return true;
    const char previous = Previous();
    return (next == '(' && (IsDigit(previous) || previous == ')')) ||
           (IsDigit(next) && previous == ')');
  }

  std::optional<Decimal> Product() {
    auto left = Power();
    while (left && AtProductOperator()) {
      const char op = Peek() == '(' || IsDigit(Peek()) ? '*' : text_[pos_++];
      auto right = Power();
      if (!right) return std::nullopt;
      left = ApplyProduct(op, *left, *right);
    }
    return left;
  }

  std::optional<Decimal> ApplyProduct(char op, const Decimal& left, const Decimal& right) {
    if (op == '*') return Canonical(Decimal::Multiply(left, right));
    if (right.IsZero()) return std::nullopt;
    if (op == '%') return Canonical(Decimal::Remainder(left, right));
    auto quotient = BoundedDivide(left, right, scale_);
    if (!quotient) return std::nullopt;
    return Canonical(*quotient);
  }

  std::optional<Decimal> Power() {
    auto left = Operand();
    while (left && (Peek() == '^' || Peek() == '~')) {
      const char op = text_[pos_++];
      auto right = Operand();
      if (!right) return std::nullopt;
      if (op == '^') {
        const double exponent =
            typedNumber_.empty() ? ExponentValue(*right) : ExponentValue(typedNumber_);
        left = RaisePower(*left, exponent, scale_);
        if (!left) return std::nullopt;
      }
      // "~" keeps its left operand.
      left = Canonical(*left);
    }
    return left;
  }

  // Sets typedNumber_ to the operand's text when it is a number, to nothing for a group.
  std::optional<Decimal> Operand() {
    if (Peek() == '(') {
      auto value = Group();
      typedNumber_ = {};
      return value;
    }
    const std::size_t start = pos_;
    if (IsSign(Peek())) ++pos_;
    if (!IsDigit(Peek())) return std::nullopt;
    while (IsDigit(Peek())) ++pos_;
    if (Peek() == '.') {
      ++pos_;
      if (!IsDigit(Peek())) return std::nullopt;
      while (IsDigit(Peek())) ++pos_;
      if (Peek() == '.') return std::nullopt;
    }
    std::string_view number = text_.substr(start, pos_ - start);
    if (number.front() == '+') number.remove_prefix(1);
    Decimal value;
    if (!value.FromText(number)) return std::nullopt;
    typedNumber_ = number;
    return value;
  }

  std::optional<Decimal> Group() {
    if (++depth_ > kMaxDepth) return std::nullopt;
    ++pos_;
    auto inner = Sum();
    if (!inner || Peek() != ')') return std::nullopt;
    ++pos_;
    --depth_;
    // A group closed before "." would run into the number after it.
    if (Peek() == '.') return std::nullopt;
    return inner;
  }

  Decimal Canonical(Decimal value) {
    computed_ = true;
    value.DropSurplusFraction();
    return value;
  }

  std::string_view text_;
  std::string_view typedNumber_;
  std::int32_t scale_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  bool computed_ = false;
};

}  // namespace

bool IsValidExpression(std::string_view text) {
  if (text.empty()) return true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!IsExpressionCharacter(c)) return false;
    if (i == 0) continue;
    const char before = text[i - 1];
    if (c == '+' && before == '+') return false;
    if (c == '-' && before == '-' && i >= 2 && text[i - 2] == '-') return false;
    if (IsDoubledForbidden(c) && IsDoubledForbidden(before)) return false;
  }
  return IsDigit(text.back()) || text.back() == ')';
}

bool TryEvaluateDirectly(std::string_view expression, std::int32_t scale, std::string& out) {
  if (!IsValidExpression(expression)) {
    out.append(kErrorText);
    return true;
  }
  // A sign before "(" folds with the group's value, or not, in ways best left to the
  // pipeline; so do stacked signs and a lone number's typed form.
  auto value = DirectEvaluator(expression, scale).Run();
  if (!value) return false;
  value->AppendText(out);
  return true;
}

}  // namespace kolvane
