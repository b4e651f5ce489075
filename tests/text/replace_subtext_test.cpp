#include "gen/text/replace_subtext.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

struct ReplaceCase {
  std::string source, sought, replacement, expected;
};

TEST(ReplaceSubtextTest, ReplacesLeftToRightWithoutOverlapOrRescan) {
  const ReplaceCase cases[] = {
      {"", "x", "y", ""},           {"a_|_b", "", "5", "a_|_b"},
      {"a_|_b", "_|_", "5", "a5b"}, {"aaa", "aa", "b", "ba"},
      {"_|_|_", "_|_", "5", "5|_"}, {"x", "x", "xx", "xx"},
      {"_|_ _|_", "_|_", "", " "},  {"AbAB", "ab", "x", "AbAB"},
      {"ab", "abc", "x", "ab"},     {"_|__|_", "_|_", "-12", "-12-12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceSubtext(c.source, c.sought, c.replacement), c.expected)
        << "source '" << c.source << "' sought '" << c.sought << "'";
  }
}

TEST(ReplaceSubtextTest, NeverMatchesAtTheSecondByteOfATwoByteCharacter) {
  // 0x81 0x5F is one character, so the marker that seems to start at 0x5F is not there.
  EXPECT_EQ(ReplaceSubtext("\x81\x5F|_", "_|_", "5"), "\x81\x5F|_");
  EXPECT_EQ(ReplaceSubtext("\x81\x5F_|_", "_|_", "5"),
            "\x81\x5F"
            "5");
  // A one-byte search steps over whole characters too.
  EXPECT_EQ(ReplaceSubtext("\xD6\x5F_", "_", "#"), "\xD6\x5F#");
  // Two-byte texts are found at character boundaries.
  EXPECT_EQ(ReplaceSubtext("\xD6\xD0\xCE\xC4\xD6\xD0", "\xD6\xD0", "z"), "z\xCE\xC4z");
}

TEST(ReplaceSubtextTest, NeverMatchesInsideAFourByteCharacter) {
  // U+008A then U+0080: their inner four bytes read as U+34A3, which is not in the text.
  const std::string twoCharacters = "\x81\x30\x82\x30\x81\x30\x81\x30";
  const std::string inner = "\x82\x30\x81\x30";
  EXPECT_EQ(ReplaceSubtext(twoCharacters, inner, "#"), twoCharacters);
  EXPECT_EQ(ReplaceSubtext(twoCharacters + inner, inner, "#"), twoCharacters + "#");
  EXPECT_EQ(ReplaceSubtext("\x81\x30\x82_|_", "_|_", "5"), "\x81\x30\x82_|_");
}

TEST(ReplaceSubtextTest, KeepsALeadByteCutShortAtTheEnd) {
  EXPECT_EQ(ReplaceSubtext("a_\x81", "_", "-"), "a-\x81");
  EXPECT_EQ(ReplaceSubtext("_|_\x81", "_|_", "1"), "1\x81");
}

TEST(ReplaceSubtextTest, AppendReplacedAddsToWhatIsThere) {
  std::string out = "head:";
  AppendReplaced(out, "a_|_", "_|_", "7");
  EXPECT_EQ(out, "head:a7");
}

}  // namespace
}  // namespace kolvane
