/*
 * Runs RunGeneration on random templates built from marker fragments and stray high bytes, and
 * compares it with ReferenceOutput, which replaces markers in turn over each whole line. A fixed
 * template then shows which slots a plan reports as used, and what WriteLine writes when no rule
 * is set.
 */
#include "gen/line_plan.h"

#include <gtest/gtest.h>

#include <random>

#include "gen/generation_run.h"
#include "gen/rule_markers_reference.h"

namespace kolvane {
namespace {

TEST(LinePlanTest, MatchesReplacingMarkersOneAfterAnother) {
  // Pieces that make markers overlap, run into each other and hide behind lead bytes.
  const std::string_view pieces[] = {"_",    "|",        "_|_",   "_||_", "_|||_", "x",
                                     "\x81", "\xD6\xD0", "\x81_", "||",   "\xA3"};
  const std::string_view rules[] = {"",
                                    "_||_*2",
                                    "_|||_+1",
                                    "abc",
                                    "1/_||_",
                                    "_|||_^2",
                                    "_|_",
                                    "_||_:03",
                                    "1:x",
                                    "_||_:_<4",
                                    "_|||_/3\xA3\xBA.2f",
                                    "_|||_:|^5",
                                    "_||_:_||_",
                                    "_|||_:q"};
  // The fixed seed makes every round repeat from run to run, so a failure printed with its
  // template and rules can be reproduced.
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    GenerationInput input;
    input.startText = "-2";
    input.endText = "2";
    const int length = static_cast<int>(random() % 10);
    for (int i = 0; i < length; ++i) input.templateText += pieces[random() % std::size(pieces)];
    // An empty template gives no output, because RunGeneration reports it as missing input, so
    // those rounds are skipped.
    if (input.templateText.empty()) continue;
    input.rule1Text = rules[random() % std::size(rules)];
    input.rule2Text = rules[random() % std::size(rules)];
    input.lineBreaks = random() % 2 == 0;
    ASSERT_EQ(RunGeneration(input).output, ReferenceOutput(input))
        << "template '" << input.templateText << "' rule 1 '" << input.rule1Text << "' rule 2 '"
        << input.rule2Text << "'";
  }
}

TEST(LinePlanTest, KnowsWhichSlotsTheTemplateHas) {
  // With rule 1 set, "_||_" is taken first and leaves only "|_", so no counter slot is left.
  const LinePlan plan("_||_|_", true, true);
  EXPECT_TRUE(plan.Uses(Slot::Rule1));
  EXPECT_FALSE(plan.Uses(Slot::Rule2));
  EXPECT_FALSE(plan.Uses(Slot::Counter));
  const LinePlan unset("_||_|_", false, false);
  EXPECT_FALSE(unset.Uses(Slot::Rule1));
  EXPECT_TRUE(unset.Uses(Slot::Counter));
  std::string line;
  StringSink sink(line);
  LineWriter writer(sink);
  // With neither rule set, "_||_" stays as text, and the counter marker overlaps its last byte:
  // "_||_|_" keeps "_||" and the final "_|_" becomes "7".
  EXPECT_TRUE(unset.WriteLine({"r1", "r2", "7"}, writer) && writer.EndLine());
  EXPECT_EQ(line, "_||7");
}

}  // namespace
}  // namespace kolvane
