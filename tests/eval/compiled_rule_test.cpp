#include "eval/compiled_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "gen/text/replace_subtext.h"

namespace kolvane {
namespace {

constexpr std::string_view kMarker = "_||_";

std::string ValueOf(CompiledRule& rule, std::int64_t counter) {
  std::string value;
  rule.AppendValue(value, counter, std::to_string(counter));
  return value;
}

// What writing the counter into the text implies: its sign meets the signs and operators
// before it, its digits run into the digits and points beside it.
TEST(CompiledRuleTest, KeepsWhatTheCounterWrittenIntoTheTextMeans) {
  struct Case {
    std::string_view rule;
    std::int64_t counter;
    std::string_view expected;
  } cases[] = {
      {"-_||_*1", -5, "5"},   {"5-_||_", -3, "8"},
      {"2_||_", 5, "25"},     {"2_||_", -3, "-1"},
      {"_||_.5", -3, "-3.5"}, {"_||_.5*2", 0, "1"},
      {"_||_(2)", 4, "8"},    {"(_||_)_||_", 3, "9"},
      {"-(_||_)+0", -4, "4"}, {"_||_/7", -1, "-0.14285714285"},
      {"1/_||_", 0, "ERR"},   {"_||_^2%7", 100000, "4"},
      {"0-_||_", 0, "0"},     {"_||_*-1", 0, "0"},
  };
  for (const Case& c : cases) {
    CompiledRule rule(SplitAtOccurrences(c.rule, kMarker));
    EXPECT_EQ(ValueOf(rule, c.counter), c.expected) << c.rule << " at " << c.counter;
  }
}

// Shapes the direct evaluator leaves to the rewriting, or refuses, go line by line as
// texts; a lone number comes back as typed.
TEST(CompiledRuleTest, EvaluatesTheShapesItDoesNotCompileAsTexts) {
  struct Case {
    std::string_view rule;
    std::int64_t counter;
    std::string_view expected;
  } cases[] = {
      {"_||_", -7, "-7"}, {"(+_||_)", 5, "+5"},  {"_||_++1", 1, "ERR"}, {"(_||_).5", 3, "3.5"},
      {"0_||_", 7, "07"}, {"1+(_||_", 2, "ERR"}, {"-+(_||_)", 3, "-3"},
  };
  for (const Case& c : cases) {
    CompiledRule rule(SplitAtOccurrences(c.rule, kMarker));
    EXPECT_EQ(ValueOf(rule, c.counter), c.expected) << c.rule << " at " << c.counter;
    EXPECT_FALSE(rule.EvaluateWhole(c.counter, std::to_string(c.counter))) << c.rule;
  }
}

// A rule whose value leaves 64 bits at one counter gives exact values from then on, the
// same as for each text alone, and no whole values.
TEST(CompiledRuleTest, MovesOnFromWholeNumbersForTheRestOfTheRun) {
  CompiledRule rule(SplitAtOccurrences("_||_*_||_*_||_", kMarker));
  EXPECT_EQ(rule.EvaluateWhole(2097151, "2097151"), 9223358842721533951);
  EXPECT_FALSE(rule.EvaluateWhole(2097152, "2097152"));
  EXPECT_EQ(ValueOf(rule, 2097152), "9223372036854775808");
  EXPECT_FALSE(rule.EvaluateWhole(2, "2"));
  EXPECT_EQ(ValueOf(rule, 2), "8");
  // The other sign has a program of its own, still in whole numbers.
  EXPECT_EQ(rule.EvaluateWhole(-2, "-2"), -8);
}

}  // namespace
}  // namespace kolvane
