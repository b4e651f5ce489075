/*
 * Tests the direct evaluator against evaluation by rewriting. Texts in kTaken must be answered
 * directly, returning Handover::kNone, and must append exactly the bytes EvaluateByRewriting
 * gives. Texts in kHandedOver must return their own Handover reason and write nothing. Deeply
 * nested groups must still be taken, and IsValidExpression must agree with ValidateExpression on
 * valid and invalid texts alike.
 */
#include "eval/direct/direct_evaluation.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "eval/evaluate.h"
#include "eval/rewriting/rewriting_pipeline.h"
#include "eval/shared/evaluation_scope.h"

namespace kolvane {
namespace {

// The direct evaluator alone, with a scope of its own.
Handover EvaluateAlone(std::string_view expression, std::string& out) {
  // Each call gets a new scope, so no expression's evaluation shares state with another's.
  EvaluationScope scope;
  return EvaluateDirectly(expression, scope, out);
}
bool EvaluatesDirectly(std::string_view expression, std::string& out) {
  return EvaluateAlone(expression, out) == Handover::kNone;
}

// Texts the direct evaluator answers itself, invalid ones included.
constexpr std::string_view kTaken[] = {
    "12345*3+1", "(12345^2)%7", "2(3+4)-10/4", "-5^2%7", "7/3", "2--3", "(1.50)*2", "2^-1",
    "1-(0-1)^2", "2~3", "-1/300000000000000+1", "abc", "5-", "2**3", "1++2", "1+++2", "1---2",
    "(-0)*1", "-0-0", "--5*2", "2*-+3.5", "(--2)^-+1", "-+0*1", "-+0.0-0", "2+--3",
    "9223372036854775807+1", "3037000500*3037000500", "2^-1*2",
    // A "-" before a group folds with the group's value.
    "-(2+3)", "2*-(1-4)", "2--(1-4)", "-(1-1)", "-(1-1)+1", "-(-1/300000000000000)*1", "-(5)*2",
    "-((-5))^2", "-((007))*1", "3^-(1+1)",
    // Two minus signs before a group cancel, whatever its value.
    "--(1+2)", "2*--(1-4)", "--(-0)+1", "--(2)^2", "--(+5)*2", "-(--(1+2))", "(--(-(1-1)))*1",
    "2---(3)",
    // An operation that fails ends the evaluation.
    "1/0", "2+(1%0)*3", "0^-1", "2^99999999999"};

TEST(DirectEvaluationTest, TakesTheCommonShapes) {
  for (std::string_view expression : kTaken) {
    // Starting the output with "kept:" checks that the evaluator appends its result and leaves
    // earlier content in place.
    std::string out = "kept:";
    EXPECT_TRUE(EvaluatesDirectly(expression, out)) << expression;
    EXPECT_EQ(out, "kept:" + EvaluateByRewriting(expression)) << expression;
  }
}

// Each row of the handover table, with the shapes that take it.
const std::pair<std::string_view, Handover> kHandedOver[] = {
    {"5", Handover::kLoneNumber},
    {"+5", Handover::kLoneNumber},
    {"(5)", Handover::kLoneNumber},
    {"-(5)", Handover::kLoneNumber},
    {"--5", Handover::kLoneNumber},
    {"+(1-2)", Handover::kSignsBeforeGroup},
    {"+(5)*2", Handover::kSignsBeforeGroup},
    {"-+(1+2)", Handover::kSignsBeforeGroup},
    {"--(5)", Handover::kLoneNumber},
    {"+-5*2", Handover::kStackedSigns},
    {"--+5*2", Handover::kStackedSigns},
    {"()", Handover::kNoOperand},
    {"2(+)3", Handover::kNoOperand},
    {"5.(3)", Handover::kMalformedNumber},
    {"1.2.3", Handover::kMalformedNumber},
    {"-(5).5", Handover::kGroupBeforePoint},
    {"(3).5", Handover::kGroupBeforePoint},
    {"1+(2", Handover::kUnclosedGroup},
    {"1)", Handover::kUnmatchedClose}};

// Handing over must happen before any byte is written, so the rewriting can start from an empty
// output.
TEST(DirectEvaluationTest, LeavesUnusualShapesToTheRewriting) {
  for (const auto& [expression, why] : kHandedOver) {
    std::string out;
    EXPECT_EQ(EvaluateAlone(expression, out), why) << expression;
    EXPECT_EQ(out, "");
  }
}

TEST(DirectEvaluationTest, NestsToAnyDepth) {
  // Builds depth copies of open, then 1, then depth copies of "+1)". With "-(" each level gives
  // -(v+1), alternating -2 and 1, so an odd depth ends at -2. With "-(-" each level gives -(-v+1)
  // = v-1, so 1 - 100000 = -99999.
  const auto nested = [](std::string_view open, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += "+1)";
    return text;
  };
  // Each level adds 1, then doubles or negates: 3 * 2^k - 2 after k doublings.
  const std::tuple<std::string_view, int, std::string> kDeep[] = {
      {"(", 100000, "100001"},
      {"2(", 1500, Evaluate("3*2^1500-2")},
      {"-(", 2001, "-2"},
      {"--(", 100000, "100001"},
      {"2*--(", 1500, Evaluate("3*2^1500-2")},
      {"-(-", 100000, "-99999"}};
  for (const auto& [open, depth, expected] : kDeep) {
    std::string out;
    EXPECT_TRUE(EvaluatesDirectly(nested(open, depth), out)) << open;
    EXPECT_EQ(out, expected) << open;
  }
}

// The first set mixes valid and invalid texts, so only agreement is checked; every text in the
// second set must also be refused.
TEST(DirectEvaluationTest, ValidatesLikeThePattern) {
  for (std::string_view text : {"", "1", "3--2", "(+1)", "-1", "1)", "((1", "1.5*2"}) {
    EXPECT_EQ(IsValidExpression(text), ValidateExpression(text)) << text;
  }
  for (std::string_view text : {"a", "1 2", "1++2", "1---2", "1*/2", "1..5", "5.", "1(", "\xD6\xD0",
                                "1\n", "5~%2", "1^^2"}) {
    EXPECT_FALSE(IsValidExpression(text)) << text;
    EXPECT_EQ(IsValidExpression(text), ValidateExpression(text)) << text;
  }
}

}  // namespace
}  // namespace kolvane
