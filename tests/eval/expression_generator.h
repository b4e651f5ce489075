#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace kolvane::testing {

// Random rule expressions, well-formed and not: numbers with leading and trailing
// zeros, long operands, signs and sign pairs, every operator, zero divisors, small and
// negative exponents, nested and unbalanced parentheses, stray characters.
class ExpressionGenerator {
 public:
  explicit ExpressionGenerator(std::uint64_t seed) : random_(seed) {}
  std::string Next();

 private:
  bool Chance(int percent);
  int Below(int bound);
  std::string Number();
  std::string Digits(int count);
  std::string Exponent();
  std::string SignPrefix();
  std::string Term(int depth);
  std::string Expression(int depth);
  std::string Damaged(std::string text);

  std::mt19937_64 random_;
};

}  // namespace kolvane::testing
