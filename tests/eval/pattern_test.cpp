/*
 * Exercises Pattern, a compiled regular expression, and MatchResult, the spans of one match.
 * Compile reports failure for malformed text, and GroupCount counts capturing groups only. Search
 * finds the leftmost match from an optional start, and lookbehind still sees the text before that
 * start. FullMatch, ReplaceAll and SpliceMatch are checked alongside it. Compiled fails the test
 * when text does not compile, but it still returns the pattern.
 */
#include "eval/rewriting/pattern.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

Pattern Compiled(std::string_view text) {
  Pattern pattern;
  EXPECT_TRUE(pattern.Compile(text, false)) << text;
  return pattern;
}

TEST(PatternTest, CompileCountsCapturingGroupsOnly) {
  EXPECT_EQ(Compiled(R"(\(([^()]+)\))").GroupCount(), 1);
  // Non-capturing, lookahead and lookbehind groups are not counted, so only (a) and (f) make the
  // 2.
  EXPECT_EQ(Compiled(R"((a)(?:b)(?=c)(?<=d)(?<!e)(f))").GroupCount(), 2);
  Pattern broken;
  EXPECT_FALSE(broken.Compile("(unclosed"));
  EXPECT_FALSE(broken.Compile("a{2,1}"));
}

TEST(PatternTest, SearchFindsTheLeftmostMatchAndItsGroups) {
  const Pattern either = Compiled("(a)|(b)");
  const MatchResult match = either.Search("xb");
  ASSERT_FALSE(match.IsEmpty());
  EXPECT_EQ(match.GroupText("xb", 0), "b");
  // A group that took no part in the match gives empty text.
  EXPECT_EQ(match.GroupText("xb", 1), "");
  EXPECT_EQ(match.GroupText("xb", 2), "b");

  // A group that matched nothing also gives "", so GroupText cannot tell it from a group that took
  // no part.
  EXPECT_EQ(Compiled("(x?)y").Search("y").GroupText("y", 1), "");
  EXPECT_TRUE(Compiled("q").Search("abc").IsEmpty());
  EXPECT_TRUE(MatchResult().IsEmpty());
}

TEST(PatternTest, TheEmptyTextIsNeverSearchedButCanFullyMatch) {
  const Pattern xs = Compiled("x*");
  // Search finds no match in empty text even though "x*" matches empty, while FullMatch accepts
  // it.
  EXPECT_TRUE(xs.Search("").IsEmpty());
  EXPECT_TRUE(xs.FullMatch(""));
  EXPECT_TRUE(xs.FullMatch("xxx"));
  EXPECT_FALSE(xs.FullMatch("xxy"));
}

TEST(PatternTest, SearchesFromAStartWithTheTextBeforeItInSight) {
  const Pattern notAfterDigit = Compiled(R"((?<!\d)-\d)");
  const std::string text = "3-2 -5";
  // Starting at 1 skips "3", but the lookbehind still sees it, so "-2" is refused and "-5" at
  // position 4 is found.
  const MatchResult match = notAfterDigit.Search(text, 1);
  ASSERT_FALSE(match.IsEmpty());
  EXPECT_EQ(match.GroupText(text, 0), "-5");
  // Only the matched span, positions 4 and 5, is replaced.
  EXPECT_EQ(match.SpliceMatch(text, "X"), "3-2 X");
  EXPECT_TRUE(notAfterDigit.Search(text, 5).IsEmpty());
  // A start past the end, 7 for six characters, gives no match.
  EXPECT_TRUE(notAfterDigit.Search(text, 7).IsEmpty());
}

TEST(PatternTest, DollarAlsoMatchesBeforeALineBreak) {
  // "$" matches before the "\n", so the "5" that ends the first line is found.
  EXPECT_FALSE(Compiled("5$").Search("5\n3").IsEmpty());
}

TEST(PatternTest, ReplacesEveryMatchWithAFormat) {
  const Pattern digit = Compiled(R"(\d)");
  EXPECT_EQ(digit.ReplaceAll("1+2+3", "X"), "X+X+X");
  EXPECT_EQ(digit.ReplaceAll("abc", "X"), "abc");
  EXPECT_EQ(digit.ReplaceAll("", "X"), "");
  // The pattern matches only empty positions, so "*" goes between a digit and "(", between ")" and
  // a digit, and between ")(".
  EXPECT_EQ(Compiled(R"((?<=\d)(?=\()|(?<=\))(?=\d)|(?<=\))(?=\())").ReplaceAll("2(3)(4)5", "*"),
            "2*(3)*(4)*5");
  // An empty replacement deletes each match.
  EXPECT_EQ(digit.ReplaceAll("7", ""), "");
  // The replacement is a format: "$&" stands for the match.
  EXPECT_EQ(digit.ReplaceAll("1+2", "<$&>"), "<1>+<2>");
}

TEST(PatternTest, SpliceMatchReplacesTheFirstMatchOnly) {
  const Pattern product = Compiled(R"((\d+)\*(\d+))");
  const std::string text = "1+2*3-4*5";
  EXPECT_EQ(product.Search(text).SpliceMatch(text, "6"), "1+6-4*5");
}

}  // namespace
}  // namespace kolvane
