#include "eval/direct_evaluation.h"

#include <gtest/gtest.h>

#include "eval/evaluate.h"

namespace kolvane {
namespace {

// Texts the direct path answers itself, invalid ones included.
constexpr std::string_view kTaken[] = {
    "12345*3+1", "(12345^2)%7", "2(3+4)-10/4", "-5^2%7", "7/3", "2--3", "(1.50)*2", "2^-1",
    "1-(0-1)^2", "2~3", "-1/300000000000000+1", "abc", "5-", "2**3", "1++2", "1+++2", "1---2",
    "(-0)*1", "-0-0", "--5*2", "2*-+3.5", "(--2)^-+1", "-+0*1", "-+0.0-0", "2+--3",
    "9223372036854775807+1", "3037000500*3037000500", "2^-1*2",
    // A "-" before a group folds with the group's value.
    "-(2+3)", "2*-(1-4)", "2--(1-4)", "-(1-1)", "-(1-1)+1", "-(-1/300000000000000)*1", "-(5)*2",
    "-((-5))^2", "-((007))*1", "3^-(1+1)",
    // An operation that fails ends the evaluation.
    "1/0", "2+(1%0)*3", "0^-1", "2^99999999999"};

TEST(DirectEvaluationTest, TakesTheCommonShapes) {
  for (std::string_view expression : kTaken) {
    std::string out = "kept:";
    EXPECT_TRUE(TryEvaluateDirectly(expression, 11, out)) << expression;
    EXPECT_EQ(out, "kept:" + EvaluateByRewriting(expression)) << expression;
  }
}

TEST(DirectEvaluationTest, LeavesUnusualShapesToTheRewriting) {
  for (std::string_view expression :
       {"5", "+5", "(5)", "-(5)", "+(1-2)", "+(5)*2", "--(1+2)", "-(5).5", "--5", "+-5*2", "--+5*2",
        "()", "1+(2", "1)", "5.(3)", "(3).5", "2(+)3"}) {
    std::string out;
    EXPECT_FALSE(TryEvaluateDirectly(expression, 11, out)) << expression;
    EXPECT_EQ(out, "");
  }
}

TEST(DirectEvaluationTest, NestsAThousandGroupsDeep) {
  const auto nested = [](int depth) {
    std::string text(static_cast<std::size_t>(depth), '(');
    text += "1";
    for (int i = 0; i < depth; ++i) text += "+1)";
    return text;
  };
  std::string out;
  EXPECT_TRUE(TryEvaluateDirectly(nested(1000), 11, out));
  EXPECT_EQ(out, "1001");
  out.clear();
  EXPECT_FALSE(TryEvaluateDirectly(nested(1001), 11, out));
  EXPECT_EQ(Evaluate(nested(1001)), "1002");
}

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
