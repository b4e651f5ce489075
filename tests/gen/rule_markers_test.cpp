/*
 * Checks the reference marker filling against fixed answers: single rule values, the order and
 * reach of the two rules' replacements in one line, and whole runs from RunGeneration with each
 * line's values computed for its own counter.
 */
#include "gen/rule_markers_reference.h"

#include <gtest/gtest.h>

#include "gen/generation_run.h"

namespace kolvane {
namespace {

TEST(RuleMarkersTest, ComputeRuleValueSubstitutesOnlyTheRulesOwnMarker) {
  EXPECT_EQ(ComputeRuleValue("2*_||_", "_||_", 3), "6");
  EXPECT_EQ(ComputeRuleValue("_|||_*_|||_", "_|||_", 4), "16");
  EXPECT_EQ(ComputeRuleValue("_||_*2", "_||_", -1), "-2");
  // A marker that is not the rule's own stays in the expression and makes it fail, as does an
  // expression of blanks.
  EXPECT_EQ(ComputeRuleValue("_|_+1", "_||_", 1), "ERR");
  EXPECT_EQ(ComputeRuleValue("_||_+1", "_|||_", 1), "ERR");
  EXPECT_EQ(ComputeRuleValue("   ", "_||_", 1), "ERR");
}

TEST(RuleMarkersTest, FillsRuleOneThenRuleTwo) {
  struct Case {
    std::string line, rule1, rule2, expected;
  } cases[] = {
      {"_||_,_|||_,_|_", "2*_||_", "_|||_+1", "6,4,_|_"},
      {"_||_|_", "_||_*10", "", "30|_"},
      {"_||_|_", "", "", "_||_|_"},
      {"_|||_", "_||_", "", "_|||_"},
      {"_||_ _|||_", "_||_", "", "3 _|||_"},
      {"_||_ _|||_", "", "_|||_", "_||_ 3"},
      {"[_||_]", "abc", "", "[ERR]"},
      {"no markers", "1/0", "1/0", "no markers"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillRuleMarkers(c.line, 3, c.rule1, c.rule2), c.expected)
        << c.line << " | " << c.rule1 << " | " << c.rule2;
  }
}

TEST(RuleMarkersTest, EveryLineOfARunGetsItsOwnValues) {
  // Counting from -1 to 2, the second rule divides 10 by the counter, so at 0 it writes ERR while
  // the first rule still gives 0.
  GenerationInput input{"-1", "2", "_|_:_||_,_|||_;", "_||_^2", "10/_|||_", true};
  EXPECT_EQ(RunGeneration(input).output, "-1:1,-10;\r\n0:0,ERR;\r\n1:1,10;\r\n2:4,5;\r\n");
  // The start text reads as 0 here, as the first line x=0 shows, and the empty second rule leaves
  // the line untouched.
  input = {"_||_", "1", "x=_||_;", "_||_*10", "", true};
  EXPECT_EQ(RunGeneration(input).output, "x=0;\r\nx=10;\r\n");
}

}  // namespace
}  // namespace kolvane
