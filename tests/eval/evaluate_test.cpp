#include "eval/evaluate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <utility>

#include "eval/decimal/decimal.h"
#include "eval/rewriting/level_reduction.h"
#include "eval/rewriting/rewriting_pipeline.h"
#include "eval/shared/evaluation_scope.h"
#include "eval/shared/evaluator_constants.h"
#include "eval/shared/operation_cost.h"

namespace kolvane {
namespace {

struct EvaluateCase {
  std::string expression;
  std::string expected;
};

const EvaluateCase kEvaluateCases[] = {
    // Precedence, left to right within a level, signs binding tightest.
    {"1+2*3", "7"},
    {"2*-3^2", "18"},
    {"1-2-3", "-4"},
    {"8/2/2", "2"},
    {"7%4%2", "1"},
    {"2^3^2", "64"},
    {"-2^2", "4"},
    {"5-2^2", "1"},
    {"2--2^2", "-2"},
    {"+2*3", "6"},
    {"2*+3", "6"},
    {"2*3-4*5", "-14"},
    // Parentheses and implicit products.
    {"2(3)", "6"},
    {"2(3)(4)5", "120"},
    {"(1+2)*(3+4)", "21"},
    {"((1+2)*(3+4))", "21"},
    {"(2)(3)", "6"},
    {"2.5(2)", "5"},
    {"-(-4)", "4"},
    {"-(1-2)", "1"},
    {"2-(1-2)", "3"},
    // Sign pairs.
    {"3--2", "5"},
    {"3-+2", "1"},
    {"3+-2", "1"},
    {"--5", "5"},
    {"-+5", "-5"},
    {"-(+5)", "-5"},
    {"-(5)", "-5"},
    {"3*-(-2)", "6"},
    {"+-5", "ERR"},
    {"---5", "ERR"},
    // Quotients, remainders and powers.
    {"10/4", "2.5"},
    {"1/3", "0.33333333333"},
    {"2/3", "0.66666666666"},
    {"-7/2", "-3.5"},
    {"7%3", "1"},
    {"-7%3", "-1"},
    {"5.5%2", "1.5"},
    // An exponent within 1e-7 of zero gives 1; beyond it, the base at least once.
    {"2^0.0000001", "1"},
    {"2^-0.0000001", "1"},
    {"2^0.0000002", "2"},
    {"2^-0.0000002", "0.5"},
    // A lone number, in groups or not, stays as it was typed.
    {"007", "007"},
    {"+5", "+5"},
    {"-1.50", "-1.50"},
    {"((+5))", "+5"},
    {"-(+1.50)", "-1.50"},
    {"-(-(007))", "007"},
    {"--(5)", "5"},
    {"--(+5)", "5"},
    {"--((-5))", "-5"},
    {"-(--(-1.50))", "1.50"},
    {"(-(0.0))", "-0.0"},
    {"-(-0)", "0"},
    {"2^-2", "0.25"},
    {"2^0", "1"},
    {"0^0", "1"},
    {"2^0.5", "2"},
    {"2^2.9", "4"},
    {"2^-0.5", "0.5"},
    {"2^2^-1", "0.25"},
    {"2^-1+3^2", "9.5"},
    {"2^-1*4^2", "8"},
    {"1.5^2", "2.25"},
    {"-2^3", "-8"},
    {"2~3", "2"},
    {"12345*3+1", "37036"},
    {"(12345^2)%7", "2"},
    {"2(3+4)-10/4", "11.5"},
    // A lone number keeps its typed form; a computed one is canonical.
    {"+5", "+5"},
    {"007", "007"},
    {"1.50", "1.50"},
    {"(5)", "5"},
    {"+(5)", "+5"},
    {"-0", "-0"},
    {"2.50*1", "2.5"},
    {"007+0", "7"},
    // Negative operands with a leading zero are numbers.
    {"-0+1", "1"},
    {"3*-0", "0"},
    {"2^-0", "1"},
    {"-05+1", "-4"},
    {"-0.5+1", "0.5"},
    {"-1/300000000000000", "-0"},
    {"-1/300000000000000+1", "1"},
    // Division by zero fails.
    {"1/0", "ERR"},
    {"7%0", "ERR"},
    {"0^-1", "ERR"},
    {"2*(1/0)", "ERR"},
    {"1/0.000", "ERR"},
    {"0/5", "0"},
    // Powers are exact, never wrap and stay bounded.
    {"(-1)^4294967296", "1"},
    {"(-1)^4294967297", "-1"},
    {"1^99999999999999999999", "1"},
    {"0^99999999999", "0"},
    {"2^99999999999", "ERR"},
    {"10^100000", "ERR"},
    {"0.1^100000", "ERR"},
    {"2^64", "18446744073709551616"},
    // Products are not: only the work allowance bounds them, as it bounds sums.
    {"10^50000*10^49999", "1" + std::string(99999, '0')},
    {"10^99999*10", "1" + std::string(100000, '0')},
    {"(10^99999)(10)", "1" + std::string(100000, '0')},
    {"10^50000*10^50000", "1" + std::string(100000, '0')},
    {"0.1^99999*0.1", "0." + std::string(99999, '0') + "1"},
    {"10^99999+10^99999*9", "1" + std::string(100000, '0')},
    // Validation.
    {"", "ERR"},
    {"abc", "ERR"},
    {"5-", "ERR"},
    {"2 3", "ERR"},
    {"2**3", "ERR"},
    {"1e5", "ERR"},
    {"\xA3\xB1", "ERR"},
    // Texts that pass validation but never reduce.
    {".5", "ERR"},
    {"5+*3", "ERR"},
    {"()", "ERR"},
    {"(5*)", "ERR"},
    {"1+(2", "ERR"},
    {"2(+)3", "ERR"},
    // Unbalanced parentheses next to a number stay.
    {"((1)", "(1"},
    {"1)", "1)"},
    {"(1+(2)", "(3"},
};

TEST(EvaluateTest, Table) {
  for (const auto& [expression, expected] : kEvaluateCases) {
    EXPECT_EQ(Evaluate(expression), expected) << "expression: " << expression;
    EXPECT_EQ(EvaluateByRewriting(expression), expected) << "by rewriting: " << expression;
  }
}

// A caller may write a whole value from the integer instead of the text: the two must agree,
// and the usual rules over a counter must give one.
TEST(EvaluateTest, GivesTheWholeValuesItComputesAsIntegers) {
  const std::pair<std::string_view, std::optional<std::int64_t>> rows[] = {
      {"12345*3+1", 37036},
      {"-7*1000", -7000},
      {"(7-10)*2^3", -24},
      {"2^62", 4611686018427387904},
      {"9223372036854775807+1", std::nullopt},  // past 64 bits: exact decimals
      {"7/3", std::nullopt},
      {"4/2", std::nullopt},  // a quotient is a decimal
      {"(-0)*1", std::nullopt},
      {"7", std::nullopt},  // a lone number is written as typed
      {"+7", std::nullopt},
      {"1/0", std::nullopt},
      {"1+(2", std::nullopt},
      {"1++2", std::nullopt},
  };
  for (const auto& [expression, expected] : rows) {
    EXPECT_EQ(EvaluateAsWhole(expression), expected) << expression;
  }
  for (const auto& [expression, unused] : kEvaluateCases) {
    if (const auto whole = EvaluateAsWhole(expression)) {
      EXPECT_EQ(std::to_string(*whole), Evaluate(expression)) << expression;
    }
  }
}

TEST(EvaluateTest, BoundsAreInclusive) {
  // 10^99999 writes exactly the largest allowed number of digits.
  const std::string power = Evaluate("10^99999");
  ASSERT_EQ(power.size(), kMaxResultDigits);
  EXPECT_EQ(power.front(), '1');
  EXPECT_EQ(power.find_first_not_of('0', 1), std::string::npos);

  // The quotient keeps as many fractional digits as its dividend has.
  const std::string longFraction = "0." + std::string(kMaxResultDigits - 10, '3') + "1";
  EXPECT_EQ(Evaluate(longFraction + "/1"), longFraction);
  EXPECT_EQ(Evaluate(longFraction + "0000000000/3"), "ERR");
}

std::string Repeated(std::string_view term, int count, std::string_view separator) {
  std::string text(term);
  for (int i = 1; i < count; ++i) (text += separator) += term;
  return text;
}

TEST(EvaluateTest, LimitsTheWorkOfOneEvaluation) {
  // A few long powers, or one long remainder, are fine; a rule of a few hundred bytes
  // repeating the remainder would take seconds.
  EXPECT_EQ(Evaluate(Repeated("2^99999", 5, "+")).substr(0, 12), "249750523253");
  EXPECT_EQ(Evaluate("9^99999%7^50000").substr(0, 12), "335483156713");
  const std::string remainders = Repeated("9^99999%7^50000", 40, "+");
  EXPECT_EQ(Evaluate(remainders), "ERR");
  EXPECT_EQ(EvaluateByRewriting(remainders), "ERR");
  // Products have no bound on their digits; a chain of long factors runs out of work.
  const std::string products = Repeated("9^99999", 20, "*");
  EXPECT_EQ(Evaluate(products), "ERR");
  EXPECT_EQ(EvaluateByRewriting(products), "ERR");

  // A text only rewriting takes costs the square of its length: short ones answer, long
  // ones give up instead of running for hours.
  EXPECT_EQ(Evaluate("(" + Repeated("1", 500, "+")), "(500");
  EXPECT_EQ(Evaluate("(" + Repeated("1", 100000, "+")), "ERR");

  // Each evaluation starts with the whole allowance.
  EXPECT_EQ(Evaluate("(" + Repeated("1", 500, "+")), "(500");
}

TEST(EvaluateTest, NegativePowersOfBasesBelowOneAreExact) {
  const std::string twoToThe99999 = Evaluate("2^99999");
  ASSERT_EQ(twoToThe99999.size(), 30103u);
  const std::pair<std::string_view, std::string> kPowers[] = {
      {"0.5^-99999", twoToThe99999},
      {"0.1^-27505", "1" + std::string(27505, '0')},
      {"0.0001^-17409", "1" + std::string(4 * 17409, '0')}};
  for (const auto& [expression, expected] : kPowers) {
    EXPECT_EQ(Evaluate(expression), expected) << expression;
    EXPECT_EQ(EvaluateByRewriting(expression), expected) << expression;
  }
  EXPECT_EQ(Evaluate("1/0.5^99999"), twoToThe99999);
}

TEST(EvaluateTest, TakesAnyDepthAndAnyLengthOfNumber) {
  const auto wrapped = [](std::string_view open, int depth, std::string_view inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    return text + std::string(static_cast<std::size_t>(depth), ')');
  };
  EXPECT_EQ(Evaluate(wrapped("(", 10000, "1")), "1");
  EXPECT_EQ(Evaluate(wrapped("-(", 2000, "5")), "5");
  EXPECT_EQ(Evaluate(wrapped("2(", 1500, "1")), Evaluate("2^1500"));
  EXPECT_EQ(Evaluate(wrapped("--(", 100000, "5")), "5");
  EXPECT_EQ(Evaluate(wrapped("-(-", 100000, "5")), "5");
  EXPECT_EQ(Evaluate(wrapped("2*--(", 1500, "1")), Evaluate("2^1500"));
  const std::string longNumber(10'000'000, '7');
  EXPECT_EQ(Evaluate(longNumber), longNumber);
}

Decimal PowerOf(const char* base, std::uint64_t count) {
  Decimal value;
  value.FromText(base);
  return *Decimal::Power(value, count, kMaxResultDigits);
}

// 9^99999/3^99999: much work for the bytes that rewriting writes and searches.
constexpr std::string_view kCostlyTerm = "(9^99999/3^99999)";
std::uint64_t CostlyTermCost() {
  const Decimal nine = PowerOf("9", 1);
  const Decimal three = PowerOf("3", 1);
  const Decimal dividend = PowerOf("9", 99999);
  const Decimal divisor = PowerOf("3", 99999);
  return PowerCost(nine, 99999, kMaxResultDigits) + PowerCost(three, 99999, kMaxResultDigits) +
         QuotientCost(dividend, divisor, Decimal::QuotientFractionDigits(dividend, divisor, 11));
}

TEST(EvaluateTest, GivesOneAllowanceToAnEvaluation) {
  // Over half an allowance: an unclosed "(" is only found at the end, after the direct
  // evaluator did the work, and rewriting then has too little left to do it again.
  const auto terms = static_cast<int>(kArithmeticWorkLimit / 2 / CostlyTermCost()) + 1;
  ASSERT_LE(terms * CostlyTermCost(), kArithmeticWorkLimit);
  const std::string sum = Repeated(kCostlyTerm, terms, "+");
  EXPECT_NE(Evaluate("(" + sum + ")"), "ERR");
  EXPECT_NE(EvaluateByRewriting("(" + sum), "ERR");
  EXPECT_EQ(Evaluate("(" + sum), "ERR");
}

TEST(EvaluateTest, PowersCountTheirWork) {
  // Each 9^99999 costs as much as the allowance spread over these terms.
  const Decimal nine = PowerOf("9", 1);
  const auto terms =
      static_cast<int>(kArithmeticWorkLimit / PowerCost(nine, 99999, kMaxResultDigits));
  EXPECT_NE(Evaluate(Repeated("9^99999%7", terms - 1, "+")), "ERR");
  EXPECT_EQ(Evaluate(Repeated("9^99999%7", terms + 1, "+")), "ERR");
}

TEST(EvaluateTest, StopsWhileCancelledOnly) {
  std::atomic<bool> flag{false};
  const Cancellation cancellation(flag);
  EXPECT_EQ(Evaluate("2^10+1", std::nullopt, cancellation), "1025");
  flag = true;
  // Both paths give up at their first counted step; small values are too cheap to count.
  EXPECT_EQ(Evaluate("7^500+1", std::nullopt, cancellation), "ERR");
  EXPECT_EQ(EvaluateByRewriting("7^500+1", std::nullopt, cancellation), "ERR");
  EXPECT_EQ(Evaluate("(" + Repeated("1", 500, "+"), std::nullopt, cancellation), "ERR");
  // An evaluation not given the flag is not stopped by it.
  EXPECT_EQ(Evaluate("7^5+1"), "16808");
}

TEST(EvaluateTest, SetsTheDivisionScale) {
  EXPECT_EQ(Evaluate("1/3", 2), "0.33");
  EXPECT_EQ(Evaluate("1/3"), "0.33333333333");
  EvaluationScope scope(2);
  EXPECT_EQ(EvaluateFlat("1/3", scope), "0.33");
}

TEST(EvaluateTest, ReduceLevelTellsItsFailureAndKeepsTheText) {
  struct Case {
    std::string_view text, operatorClass;
    bool reduced;
    std::string_view after;
  } cases[] = {
      {"1+2*3-4*5", kProductClass, true, "1+6-20"},
      {"1+2*3", kPowerClass, true, "1+2*3"},
      {"2^3^2", kPowerClass, true, "64"},
      {"", kSumClass, true, ""},
      {"7-1/0*2", kProductClass, false, "7-1/0*2"},
      {"1+10^100000", kPowerClass, false, "1+10^100000"},
  };
  for (const Case& c : cases) {
    EvaluationScope scope;
    std::string text(c.text);
    EXPECT_EQ(ReduceLevel(text, c.operatorClass, scope), c.reduced) << c.text;
    EXPECT_EQ(text, c.after) << c.text;
  }
  // A failed level does not stay failed: the same scope reduces the next text.
  EvaluationScope scope;
  EXPECT_EQ(EvaluateFlat("1/0", scope), "ERR");
  EXPECT_EQ(EvaluateFlat("1+2", scope), "3");
}

TEST(EvaluateTest, StepsOnTheirOwn) {
  EXPECT_EQ(InsertImplicitMultiplication("2.5(3)"), "2.5*(3)");
  EXPECT_EQ(InsertImplicitMultiplication("2.(3)"), "2.(3)");
  EvaluationScope scope;
  EXPECT_EQ(ReduceParentheses("((1+2)*(3+4))", scope), "21");
  EXPECT_EQ(ReduceParentheses("(1+(2)", scope), "(1+2");
  for (std::string_view number : {"(5", "5)", "(5)", "+5", "-0", "1.25"}) {
    EXPECT_TRUE(IsNumberText(number)) << number;
  }
  for (std::string_view notNumber : {"", ".5", "5.", "(5))", "--5", "1.2.3"}) {
    EXPECT_FALSE(IsNumberText(notNumber)) << notNumber;
  }
  EXPECT_TRUE(ValidateExpression("3--2"));
  EXPECT_TRUE(
      ValidateExpression("(+"
                         "1)"));
  EXPECT_FALSE(ValidateExpression("1+++1"));
  EXPECT_EQ(EvaluateFlat("5+*3", scope), "5+*3");
}

}  // namespace
}  // namespace kolvane
