#include "gen/generation_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "gen/line_writer.h"
#include "gen/rule_markers_reference.h"
#include "gen/text/replace_subtext.h"

namespace kolvane {
namespace {

GenerationInput Input(std::string start, std::string end, std::string templateText,
                      bool lineBreaks = false) {
  GenerationInput input;
  input.startText = std::move(start);
  input.endText = std::move(end);
  input.templateText = std::move(templateText);
  input.lineBreaks = lineBreaks;
  return input;
}

std::string Output(const GenerationInput& input) {
  const GenerationOutcome outcome = RunGeneration(input);
  EXPECT_TRUE(outcome.HasOutput());
  return outcome.output;
}

TEST(GenerationRunTest, RepeatsTheTemplateOverTheRange) {
  struct Case {
    GenerationInput input;
    std::string expected;
  } cases[] = {
      {Input("1", "3", "a_|_b"), "a1ba2ba3b"},
      {Input("1", "3", "a_|_b", true), "a1b\r\na2b\r\na3b\r\n"},
      {Input("-1", "1", "_|_,"), "-1,0,1,"},
      {Input("5", "4", "x"), ""},
      {Input("7", "7", "[_|_]"), "[7]"},
      {Input("abc", "2", "_|_"), "012"},
      {Input("  5", "5.9", "_|_"), "5"},
      {Input("   ", "1", "_|_;"), "0;1;"},
      {Input("1", "2", "plain", true), "plain\r\nplain\r\n"},
      {Input("5", "5", "_|_|_"), "5|_"},
      {Input("1", "1", "_||_ _|||_"), "_||_ _|||_"},
      {Input("\xA3\xB1", "2", "\xD6\xD0_|_"),
       "\xD6\xD0"
       "1\xD6\xD0"
       "2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Output(c.input), c.expected)
        << c.input.startText << ".." << c.input.endText << " '" << c.input.templateText << "'";
  }
}

TEST(GenerationRunTest, StopsAtTheEdgesOfTheIntegerRange) {
  EXPECT_EQ(Output(Input("2147483647", "2147483647", "_|_")), "2147483647");
  EXPECT_EQ(Output(Input("2147483645", "2147483647", "_|_ ")), "2147483645 2147483646 2147483647 ");
  EXPECT_EQ(Output(Input("-2147483648", "-2147483647", "_|_ ")), "-2147483648 -2147483647 ");
  // "2147483648" wraps to the smallest integer, so this range is empty.
  EXPECT_EQ(Output(Input("0", "2147483648", "_|_")), "");
}

TEST(GenerationRunTest, ReportsTheFirstMissingInputInOrder) {
  struct Case {
    GenerationInput input;
    InputBox box;
    std::string message;
  } cases[] = {
      {Input("", "", ""), InputBox::Start,
       "\xc7\xeb\xca\xe4\xc8\xeb\xc6\xf0\xca\xbc\xca\xfd\xd6\xb5\xa3\xa1"},
      {Input("", "2", "x"), InputBox::Start,
       "\xc7\xeb\xca\xe4\xc8\xeb\xc6\xf0\xca\xbc\xca\xfd\xd6\xb5\xa3\xa1"},
      {Input("1", "", ""), InputBox::End,
       "\xc7\xeb\xca\xe4\xc8\xeb\xd6\xd5\xd6\xb9\xca\xfd\xd6\xb5\xa3\xa1"},
      {Input("1", "2", ""), InputBox::Template,
       "\xc7\xeb\xd4\xda\xd7\xf3\xb2\xe0\xce\xc4\xb1\xbe\xbf\xf2\xca\xe4\xc8\xeb\xc4\xa3\xb0\xe5"
       "\xce\xc4\xb1\xbe\xa3\xa1"},
  };
  for (const auto& c : cases) {
    const GenerationOutcome outcome = RunGeneration(c.input);
    ASSERT_FALSE(outcome.HasOutput());
    EXPECT_EQ(outcome.missingInput->box, c.box);
    EXPECT_EQ(outcome.missingInput->message, c.message);
  }
}

TEST(GenerationRunTest, ASinkCanStopTheRun) {
  struct FirstTwoLines final : OutputSink {
    std::string text;
    int lines = 0;
    bool Append(std::string_view bytes) override {
      text.append(bytes);
      return true;
    }
    bool EndLine() override { return ++lines < 2; }
  } sink;
  EXPECT_FALSE(StreamGeneration(Input("1", "2147483647", "_|_;"), sink));
  EXPECT_EQ(sink.text, "1;2;");
}

// Keeps what a run gives it, with where each line ended and the longest piece.
struct RecordingSink final : OutputSink {
  std::string text;
  std::vector<std::size_t> lineEnds;
  std::size_t longestPiece = 0;
  bool Append(std::string_view bytes) override {
    text.append(bytes);
    longestPiece = std::max(longestPiece, bytes.size());
    return true;
  }
  bool EndLine() override {
    lineEnds.push_back(text.size());
    return true;
  }
};

GenerationInput WithRules(GenerationInput input, std::string rule1, std::string rule2 = "") {
  input.rule1Text = std::move(rule1);
  input.rule2Text = std::move(rule2);
  return input;
}

std::string Repeated(std::string_view unit, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

// Lines of megabytes reach the sink in pieces no longer than a block or a rule's value,
// the same bytes as the lines replaced whole, each line ended once.
TEST(GenerationRunTest, ALongLineComesInPiecesOfBoundedSize) {
  const std::size_t block = LineWriter::kBlockBytes;
  const struct {
    const char* what;
    GenerationInput input;
    std::size_t longestValue;
  } cases[] = {
      {"values in the template's slots",
       WithRules(Input("1", "2", "<" + Repeated("_||_,_|_", 300) + ">", true), "10^4999"), 5000},
      {"values that make markers with the template",
       WithRules(Input("1", "2", Repeated("_||_|_", 300)), "10^4999:_<5001"), 5001},
      {"values that make the other rule's marker",
       WithRules(Input("-1", "1", Repeated("_||_|||_ ", 200), true), "_||_+10^4999:_<5003",
                 "_|||_*2"),
       5003},
      {"values longer than a block",
       WithRules(Input("1", "1", Repeated("_||__|||_", 15)), "10^99999", "2^_|||_"), 100000},
      {"values longer than a block that make markers",
       WithRules(Input("3", "3", Repeated("_||_|_", 20)), "10^99998:_>100000"), 100000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingSink sink;
    ASSERT_TRUE(StreamGeneration(c.input, sink));
    std::string expected;
    std::vector<std::size_t> expectedEnds;
    for (std::int32_t i = std::stoi(c.input.startText); i <= std::stoi(c.input.endText); ++i) {
      expected += ReferenceLine(c.input, i);
      expectedEnds.push_back(expected.size());
    }
    EXPECT_GT(expected.size(), 1000000u);
    EXPECT_TRUE(sink.text == expected);
    EXPECT_EQ(sink.lineEnds, expectedEnds);
    EXPECT_LE(sink.longestPiece, std::max(block, c.longestValue));
  }
}

// The window's run keeps its output in memory up to a cap; a line that passes the cap stops
// the run where it passes, with nothing more offered to the sink.
TEST(GenerationRunTest, ACapStopsTheRunInTheMiddleOfALine) {
  struct WatchedSink final : OutputSink {
    StringSink& capped;
    bool refused = false;
    bool calledAfterRefusing = false;
    int lineEnds = 0;
    explicit WatchedSink(StringSink& target) : capped(target) {}
    bool Append(std::string_view bytes) override {
      calledAfterRefusing = calledAfterRefusing || refused;
      refused = !capped.Append(bytes);
      return !refused;
    }
    bool EndLine() override {
      calledAfterRefusing = calledAfterRefusing || refused;
      ++lineEnds;
      return true;
    }
  };
  const GenerationInput inputs[] = {
      WithRules(Input("1", "5", Repeated("_||_;", 200)), "10^999"),
      WithRules(Input("1", "5", Repeated("_||_|_", 200)), "10^999:_<1001"),
  };
  constexpr std::uint64_t kCap = 150000;
  for (const GenerationInput& input : inputs) {
    SCOPED_TRACE(input.rule1Text);
    std::string output;
    StringSink capped(output, kCap);
    WatchedSink sink(capped);
    EXPECT_FALSE(StreamGeneration(input, sink));
    EXPECT_FALSE(sink.calledAfterRefusing);
    // The first line, of 200 KB, passes the cap.
    EXPECT_EQ(sink.lineEnds, 0);
    EXPECT_LE(output.size(), kCap);
    EXPECT_TRUE(ReferenceLine(input, 1).starts_with(output));
    EXPECT_TRUE(RunGeneration(input, kCap).outputTooLarge);
  }
}

TEST(GenerationRunTest, ACappedRunKeepsItsOutputOnlyWhenItFits) {
  GenerationInput withRule = Input("1", "3", "<_||_>");
  withRule.rule1Text = "7";
  const std::nullopt_t tooLarge = std::nullopt;
  struct Case {
    GenerationInput input;
    std::uint64_t cap;
    std::optional<std::string> expected;
  } cases[] = {
      {Input("8", "10", "a_|_b"), 100, "a8ba9ba10b"},
      {Input("8", "10", "a_|_b"), 10, "a8ba9ba10b"},
      // The shortest lines would fit, so only the run itself finds out.
      {Input("8", "10", "a_|_b"), 9, tooLarge},
      {Input("1", "2", "_|_", true), 6, "1\r\n2\r\n"},
      {Input("1", "2", "_|_", true), 5, tooLarge},
      // Rule values count for nothing in the shortest line.
      {withRule, 9, "<7><7><7>"},
      {withRule, 8, tooLarge},
      {Input("5", "4", "x"), 0, ""},
      // Refused before the first line: the shortest lines alone pass the cap.
      {Input("-2147483648", "2147483647", "_|_"), 4294967295u, tooLarge},
      {Input("-2147483648", "2147483647", "x", true), 3 * 4294967296u - 1, tooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.startText + ".." + c.input.endText + " '" + c.input.templateText +
                 "' cap " + std::to_string(c.cap));
    const GenerationOutcome outcome = RunGeneration(c.input, c.cap);
    EXPECT_EQ(outcome.outputTooLarge, !c.expected);
    EXPECT_EQ(outcome.HasOutput(), c.expected.has_value());
    EXPECT_EQ(outcome.output, c.expected.value_or(""));
  }
  // Missing input is reported before anything is measured.
  const GenerationOutcome missing = RunGeneration(Input("1", "", "x"), 0);
  ASSERT_TRUE(missing.missingInput);
  EXPECT_EQ(missing.missingInput->box, InputBox::End);
  EXPECT_FALSE(missing.outputTooLarge);
}

TEST(GenerationRunTest, WritesRuleValuesInTheirFormats) {
  struct Case {
    std::string rule;  // with rule 1's marker
    std::string counter;
    std::string value;
  } cases[] = {
      {"_||_:03", "7", "007"},
      {"_||_:03", "-7", "-07"},
      {"_||_/3:.2f", "2", "0.67"},
      {"_||_/8:.2", "1", "0.13"},
      {"_||_*1000:,", "1234", "1,234,000"},
      {"_||_:x", "255", "ff"},
      {"_||_:#06x", "255", "0x00ff"},
      {"_||_:08b", "5", "00000101"},
      {"_||_:>6", "42", "    42"},
      {"_||_:*^7", "5", "***5***"},
      {"_||_:+", "5", "+5"},
      {"_||_/8:.1%", "1", "12.5%"},
      {"_||_*1.5\xA3\xBA.2f", "3", "4.50"},
      {"_||_/3:d", "1", "ERR"},
      {"_||_:q", "1", "ERR"},
      {"1/0:03", "5", "ERR"},
      {"_||_/3", "1", "0.33333333333"},
      // The marker stands for the counter before the colon only.
      {"_||_:_||_", "1", "ERR"},
      {"_||_:", "-4", "-4"},
      {"2:03\xA3\xBA"
       "5",
       "1", "ERR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule + " at " + c.counter);
    GenerationInput input = Input(c.counter, c.counter, "[_||_][_|||_]");
    input.rule1Text = c.rule;
    input.rule2Text = ReplaceSubtext(c.rule, "_||_", "_|||_");
    const std::string expected = "[" + c.value + "][" + c.value + "]";
    EXPECT_EQ(Output(input), expected);
    for (const RuleEvaluation evaluation :
         {RuleEvaluation::Direct, RuleEvaluation::RewritingOnly}) {
      std::string streamed;
      StringSink sink(streamed);
      ASSERT_TRUE(StreamGeneration(input, sink, evaluation));
      EXPECT_EQ(streamed, expected);
    }
  }
}

std::string Streamed(const GenerationInput& input, RuleEvaluation evaluation,
                     Cancellation cancellation = {}) {
  std::string streamed;
  StringSink sink(streamed);
  EXPECT_TRUE(StreamGeneration(input, sink, evaluation, cancellation));
  return streamed;
}

// The caller's flag reaches every rule value, on both evaluation paths and through a
// format: values that cost counted work are ERR while it is set, and only then.
TEST(GenerationRunTest, RuleValuesAreErrWhileTheRunIsCancelled) {
  std::atomic<bool> cancelled{true};
  GenerationInput input = Input("1", "2", "_|_=_||_,_|||_;");
  input.rule1Text = "7^500*0+_||_";
  input.rule2Text = "(7^500*0+_|||_)/2:.1f";
  for (const RuleEvaluation evaluation : {RuleEvaluation::Direct, RuleEvaluation::RewritingOnly}) {
    cancelled = true;
    EXPECT_EQ(Streamed(input, evaluation, Cancellation(cancelled)), "1=ERR,ERR;2=ERR,ERR;");
    cancelled = false;
    EXPECT_EQ(Streamed(input, evaluation, Cancellation(cancelled)), "1=1,0.5;2=2,1.0;");
  }
}

// A quotient of whole numbers spends counted work as well.
TEST(GenerationRunTest, QuotientsAreErrWhileTheRunIsCancelled) {
  std::atomic<bool> cancelled{true};
  GenerationInput input = Input("-1", "1", "_||_;");
  input.rule1Text = "_||_/7";
  EXPECT_EQ(Streamed(input, RuleEvaluation::Direct, Cancellation(cancelled)), "ERR;0;ERR;");
  cancelled = false;
  EXPECT_EQ(Streamed(input, RuleEvaluation::Direct, Cancellation(cancelled)),
            "-0.14285714285;0;0.14285714285;");
}

// Whole values known as integers (the counter alone, what the direct evaluator computes in 64
// bits) are formatted from them, the rest from their texts. "(_||_)" is the counter by the
// other way, and evaluation by rewriting always takes it: each must give the same lines, also
// where a rule's values stop being 64-bit integers partway through the run.
TEST(GenerationRunTest, FormatsWholeValuesAsTheirTexts) {
  const std::string formats[] = {"03", "x",   "#010X",   "_b", "+o",  "*^9",  "=+8",       ",",
                                 "_d", ".2f", " >7,.1f", "%",  ".1%", "012,", "\xA1\xA1>6"};
  for (const std::string& format : formats) {
    GenerationInput counterAlone = Input("-1100", "1100", "_||_;");
    counterAlone.rule1Text = "_||_:" + format;
    GenerationInput inGroup = counterAlone;
    inGroup.rule1Text = "(_||_):" + format;
    EXPECT_EQ(Output(counterAlone), Output(inGroup)) << format;
    for (const std::string rule : {"_||_*37-4000", "(_||_-1)/2", "2^_||_"}) {
      GenerationInput computed = Input("-40", "70", "_||_;");
      computed.rule1Text = rule + ":" + format;
      EXPECT_EQ(Streamed(computed, RuleEvaluation::Direct),
                Streamed(computed, RuleEvaluation::RewritingOnly))
          << computed.rule1Text;
    }
  }
  // 6209^5 is the first fifth power past 2^63.
  GenerationInput overflowing = Input("6200", "6215", "_||_;");
  overflowing.rule1Text = "_||_^5:,";
  EXPECT_EQ(Streamed(overflowing, RuleEvaluation::Direct),
            Streamed(overflowing, RuleEvaluation::RewritingOnly));
  GenerationInput extremes = Input("-2147483648", "-2147483647", "_||_;");
  extremes.rule1Text = "_||_:#x";
  EXPECT_EQ(Output(extremes), "-0x80000000;-0x7fffffff;");
  extremes.startText = extremes.endText = "2147483647";
  extremes.rule1Text = "_||_:_d";
  EXPECT_EQ(Output(extremes), "2_147_483_647;");
}

TEST(GenerationRunTest, FormatsAConstantRuleOnEveryLine) {
  GenerationInput input = Input("1", "3", "_||_,");
  input.rule1Text = "7:03";
  EXPECT_EQ(Output(input), "007,007,007,");
  input.rule1Text = "7:q";
  EXPECT_EQ(Output(input), "ERR,ERR,ERR,");
}

// A fill of "_" or "|" can make a marker with the template around the value; the markers
// are still replaced one after another.
TEST(GenerationRunTest, AFillMakingAMarkerIsReplacedInOrder) {
  GenerationInput counterMade = Input("7", "7", "_||_|_");
  counterMade.rule1Text = "_||_:_<3";
  EXPECT_EQ(Output(counterMade), "7_7");
  GenerationInput rule2Made = Input("1", "3", "_||_|||_");
  rule2Made.rule1Text = "_||_:_<2";
  rule2Made.rule2Text = "5";
  EXPECT_EQ(Output(rule2Made), "152535");
  // Six bytes fit although the template alone, markers cut out, keeps four bytes a line.
  EXPECT_EQ(RunGeneration(rule2Made, 6).output, "152535");
  EXPECT_TRUE(RunGeneration(rule2Made, 5).outputTooLarge);
}

TEST(GenerationRunTest, CountsLinesOverTheFullRange) {
  EXPECT_EQ(LineCount(Input("-2147483648", "2147483647", "x")), 4294967296u);
  EXPECT_EQ(LineCount(Input("3", "1", "x")), 0u);
}

}  // namespace
}  // namespace kolvane
