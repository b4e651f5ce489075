/*
 * Builds random expression texts from one seeded 64-bit Mersenne Twister, so the same seed gives
 * the same texts. Next picks a depth below 4 and calls Expression, which chains terms and
 * operators. Term may recurse into a parenthesised Expression one level shallower, so depth bounds
 * the nesting. Number, Exponent and SignPrefix supply the leaves, and Damaged sometimes inserts or
 * deletes characters to make ill-formed input. Every choice draws from Below, so the order of
 * calls fixes which text a seed gives.
 */
#include "expression_generator.h"

#include <array>
#include <string_view>

namespace kolvane::testing {

// Below(100) gives 0 to 99, so percent 25 holds for 25 of the 100 values; 0 never holds and 100
// always does.
bool ExpressionGenerator::Chance(int percent) {
  return Below(100) < percent;
}

// Takes the raw 64-bit draw modulo bound, so bound must be positive; the result lies in [0, bound)
// with the small bias a modulo brings.
int ExpressionGenerator::Below(int bound) {
  return static_cast<int>(random_() % static_cast<std::uint64_t>(bound));
}

std::string ExpressionGenerator::Digits(int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + Below(10)));
  return digits;
}

std::string ExpressionGenerator::Number() {
  // The 100 values of shape map to forms in bands: 0–14 a single digit, 15–19 zero, 20–24 a
  // leading zero, 25–29 20 to 59 digits, 30–34 17 to 19 digits, and the remaining 65 a plain
  // number.
  const int shape = Below(100);
  if (shape < 15) return std::string(1, static_cast<char>('0' + Below(10)));
  if (shape < 20) return "0";
  if (shape < 25) return "0" + Digits(1 + Below(3));  // leading zeros
  if (shape < 30) return Digits(20 + Below(40));      // long operand
  if (shape < 35) return Digits(17 + Below(3));       // about as long as 64 bits hold
  std::string number = Digits(1 + Below(6));
  if (Chance(45)) {
    // The fraction has 1 to 5 digits, or 1 to 25 in a fifth of cases; trailing zeros only ever
    // follow a fraction.
    number += "." + Digits(1 + Below(Chance(20) ? 25 : 5));
    if (Chance(25)) number += std::string(1 + Below(12), '0');  // trailing zeros
  }
  return number;
}

std::string ExpressionGenerator::Exponent() {
  static constexpr std::array<std::string_view, 16> kExponents = {
      "0", "1", "2", "3", "5", "-1", "-2", "-3", "0.5", "-0.5", "2.9", "-0", "13", "21", "40", "7"};
  return std::string(kExponents[static_cast<std::size_t>(Below(kExponents.size()))]);
}

std::string ExpressionGenerator::SignPrefix() {
  static constexpr std::array<std::string_view, 8> kPrefixes = {"-",  "+", "--", "-+",
                                                                "+-", "-", "-",  "+"};
  // Three in four terms carry no sign; the repeats in the table make a single "-" the likeliest
  // prefix, at 3 of 8.
  if (!Chance(25)) return "";
  return std::string(kPrefixes[static_cast<std::size_t>(Below(kPrefixes.size()))]);
}

std::string ExpressionGenerator::Term(int depth) {
  std::string term = SignPrefix();
  // At depth 0 no group is opened, which ends the recursion.
  if (depth > 0 && Chance(25)) {
    term += "(" + Expression(depth - 1) + ")";
  } else {
    term += Number();
  }
  // At depth above 0, 8% of terms are followed by a group with no operator between.
  if (depth > 0 && Chance(8)) term += "(" + Expression(depth - 1) + ")";  // implicit product
  return term;
}

std::string ExpressionGenerator::Expression(int depth) {
  // '+', '-' and '*' each appear twice, so each is twice as likely as '/', '%', '^' or '~'.
  static constexpr std::string_view kOperators = "+-*/%^~+-*";
  std::string expression = Term(depth);
  // Zero to three operators follow the first term, each with its own operand.
  const int operations = Below(4);
  for (int i = 0; i < operations; ++i) {
    const char op = kOperators[static_cast<std::size_t>(Below(kOperators.size()))];
    expression.push_back(op);
    if (op == '^') {
      // Computed exponents stay small: large ones only make the run slow.
      expression += Chance(85) ? Exponent() : "(" + Exponent() + "-" + Exponent() + ")";
    } else if ((op == '/' || op == '%') && Chance(10)) {
      // A tenth of divisions and remainders get a zero divisor, written as an integer or as a
      // decimal.
      expression += Chance(50) ? "0" : "0.000";
    } else {
      expression += Term(depth);
    }
  }
  return expression;
}

// Breaks a text the way hurried typing does.
std::string ExpressionGenerator::Damaged(std::string text) {
  static constexpr std::string_view kStray = "()()+-.*^/%~ a";
  // One or two edits; each one inserts a stray character 60% of the time and otherwise deletes
  // one.
  const int edits = 1 + Below(2);
  for (int i = 0; i < edits; ++i) {
    // at may equal the size, so an insert can append; a delete there is skipped because no
    // character lies at that position, which also covers empty text.
    const auto at = static_cast<std::size_t>(Below(static_cast<int>(text.size()) + 1));
    if (Chance(60)) {
      text.insert(at, 1, kStray[static_cast<std::size_t>(Below(kStray.size()))]);
    } else if (at < text.size()) {
      text.erase(at, 1);
    }
  }
  return text;
}

std::string ExpressionGenerator::Next() {
  std::string expression = Expression(Below(4));
  // The outer parentheses are added before any damage, so an edit can leave them unbalanced.
  if (Chance(10)) expression = "(" + expression + ")";
  return Chance(15) ? Damaged(std::move(expression)) : expression;
}

}  // namespace kolvane::testing
