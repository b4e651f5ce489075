/*
 * Computes exact expected results for decimal arithmetic with GMP integers, treating each value as
 * a digit integer over a power of ten. Operands come from MakeOperand or ParseOperand; Align
 * scales two operands to a common fraction length so that sums, quotients and remainders become
 * plain integer operations. Canonical turns each integer result back into text, and every Expected
 * pairs that text with a fraction width that is a multiple of nine.
 */
#include "decimal_oracle.h"

#include <algorithm>

namespace kolvane::oracle {
namespace {

// The two operands brought to a common number of fraction digits.
struct Aligned {
  mpz_class a;
  mpz_class b;
  int fractionDigits;
};

// Example: 1.5 (15, one digit) and 2.25 (225, two digits) align to 150 and 225 at two fraction
// digits.
Aligned Align(const Operand& a, const Operand& b) {
  const int common = std::max(a.fractionDigits, b.fractionDigits);
  return {a.digits * PowerOfTen(common - a.fractionDigits),
          b.digits * PowerOfTen(common - b.fractionDigits), common};
}

}  // namespace

// The exponent must not be negative; it is cast to unsigned long.
mpz_class PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

Operand MakeOperand(bool negative, std::string all, int fractionDigits) {
  const auto fraction = static_cast<std::size_t>(fractionDigits);
  // Pads with leading zeros so at least one integer digit remains, e.g. "5" with two fraction
  // digits becomes "005", giving text "0.05".
  if (all.size() <= fraction) all.insert(0, fraction + 1 - all.size(), '0');
  Operand operand;
  operand.negative = negative;
  operand.text = (negative ? "-" : "") + all.substr(0, all.size() - fraction);
  if (fraction > 0) operand.text += "." + all.substr(all.size() - fraction);
  operand.digits = mpz_class(all, 10);
  operand.fractionDigits = fractionDigits;
  return operand;
}

std::string Canonical(bool negative, const mpz_class& magnitude, long fractionDigits) {
  std::string digits = magnitude.get_str();
  if (static_cast<long>(digits.size()) <= fractionDigits) {
    digits.insert(0, static_cast<std::size_t>(fractionDigits + 1) - digits.size(), '0');
  }
  std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(fractionDigits));
  std::string fraction = digits.substr(text.size());
  // When the fraction is all zeros, find_last_not_of yields npos and npos + 1 wraps to 0, erasing
  // it all; e.g. 1500 at three digits gives "1.5".
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (!fraction.empty()) text += "." + fraction;
  return (negative ? "-" : "") + text;
}

bool IsOne(const Operand& x) {
  // Ignores the sign, so -1.00 also counts as one.
  return x.digits == PowerOfTen(x.fractionDigits);
}

Expected ExpectedSum(const Operand& a, const Operand& b, bool subtract) {
  const bool bNegative = b.negative != subtract;
  const Aligned aligned = Align(a, b);
  const mpz_class sum =
      (a.negative ? -aligned.a : aligned.a) + (bNegative ? -aligned.b : aligned.b);
  const int width = std::max(a.Width(), b.Width());
  if (sum != 0) return {Canonical(sum < 0, abs(sum), aligned.fractionDigits), width};
  // A zero from two like-signed zeros keeps the sign and width; cancelling opposite signs gives
  // unsigned "0" with width 0.
  if (a.negative == bNegative) return {a.negative ? "-0" : "0", width};
  return {"0", 0};
}

Expected ExpectedProduct(const Operand& a, const Operand& b) {
  if (a.digits == 0 || b.digits == 0) return {"0", 0};
  // Multiplying by one keeps the other operand's width; otherwise the widths add.
  const int width = IsOne(a) ? b.Width() : IsOne(b) ? a.Width() : a.Width() + b.Width();
  return {
      Canonical(a.negative != b.negative, a.digits * b.digits, a.fractionDigits + b.fractionDigits),
      width};
}

Expected ExpectedQuotient(const Operand& a, const Operand& b, int scale, long* kept) {
  *kept = 0;
  const bool negative = a.negative != b.negative;
  if (scale < 0 || a.digits == 0 || b.digits == 0) return {"0", 0};
  if (IsOne(b)) return {Canonical(negative, a.digits, a.fractionDigits), a.Width()};
  const Aligned aligned = Align(a, b);
  // Only a positive quotient of equal operands takes this shortcut; a negative one goes through
  // the general division.
  if (!negative && aligned.a == aligned.b) return {"1", (scale + 8) / 9 * 9};
  *kept = std::max({static_cast<long>(scale), static_cast<long>(a.Width() - b.Width()),
                    b.Leading() - a.Leading()});
  const mpz_class quotient = aligned.a * PowerOfTen(*kept) / aligned.b;
  if (quotient == 0) return {negative ? "-0" : "0", 0};
  return {Canonical(negative, quotient, *kept), static_cast<int>((*kept + 8) / 9 * 9)};
}

Expected ExpectedRemainder(const Operand& a, const Operand& b) {
  if (a.digits == 0) return {a.negative ? "-0" : "0", a.negative ? a.Width() : 0};
  if (b.digits == 0) return {Canonical(a.negative, a.digits, a.fractionDigits), a.Width()};
  const Aligned aligned = Align(a, b);
  const mpz_class rest = aligned.a % aligned.b;
  if (rest == 0) return {"0", 0};
  // When |a| < |b| or b is one, the remainder keeps a's own width.
  const int width = IsOne(b) || aligned.a < aligned.b ? a.Width() : std::max(a.Width(), b.Width());
  return {Canonical(a.negative, rest, aligned.fractionDigits), width};
}

int TextWidth(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::size_t digits = point == std::string::npos ? 0 : text.size() - point - 1;
  return static_cast<int>((digits + 8) / 9 * 9);
}

Operand ParseOperand(std::string_view text) {
  // The text must not be empty.
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  return MakeOperand(negative, std::string(text.substr(0, point)) + std::string(fraction),
                     static_cast<int>(fraction.size()));
}

}  // namespace kolvane::oracle
