#pragma once

// Exact expectations for Decimal operations, computed with GMP integers.

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace kolvane::oracle {

// An operand: its text, and its value as digits / 10^fractionDigits kept by GMP.
struct Operand {
  std::string text;
  bool negative = false;
  mpz_class digits;  // the magnitude without the point
  int fractionDigits = 0;

  int Width() const { return (fractionDigits + 8) / 9 * 9; }
  // Position of the leading digit; only for non-zero values.
  long Leading() const { return static_cast<long>(digits.get_str().size()) - fractionDigits; }
};

mpz_class PowerOfTen(long exponent);

// The operand whose text has `fractionDigits` of the digits `all` after the point.
Operand MakeOperand(bool negative, std::string all, int fractionDigits);
// The operand that a text Decimal::FromText takes stands for.
Operand ParseOperand(std::string_view text);

bool IsOne(const Operand& x);

// The canonical text of (negative ? -1 : 1) * magnitude / 10^fractionDigits.
std::string Canonical(bool negative, const mpz_class& magnitude, long fractionDigits);

// The text and fraction width an operation must give.
struct Expected {
  std::string text;
  int width;
};

Expected ExpectedSum(const Operand& a, const Operand& b, bool subtract);
Expected ExpectedProduct(const Operand& a, const Operand& b);
// `kept` receives the fraction digits a true division keeps, 0 otherwise.
Expected ExpectedQuotient(const Operand& a, const Operand& b, int scale, long* kept);
Expected ExpectedRemainder(const Operand& a, const Operand& b);

// W of the text: its fraction digits rounded up to a multiple of nine.
int TextWidth(const std::string& text);

}  // namespace kolvane::oracle
