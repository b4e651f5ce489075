/*
 * Checks the byte text helpers where counts and positions fall out of range.
 */
#include "gen/text/byte_text.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(ByteTextTest, TextLeftCountsBytes) {
  EXPECT_EQ(TextLeft("+5", 1), "+");
  EXPECT_EQ(TextLeft("", 1), "");
  EXPECT_EQ(TextLeft("abc", 0), "");
  EXPECT_EQ(TextLeft("abc", -3), "");
  EXPECT_EQ(TextLeft("abc", 3), "abc");
  EXPECT_EQ(TextLeft("abc", 99), "abc");
  // Bytes, not characters: a count of 1 keeps only the first byte of a two-byte character.
  EXPECT_EQ(TextLeft("\xD6\xD0x", 1), "\xD6");
}

// Positions count from 1 and lower ones act as 1, so -7 with count 2 removes "ab"; past the end,
// or with a count of 0 or less, nothing goes.
TEST(ByteTextTest, RemoveAtClampsThePosition) {
  struct Case {
    std::string text;
    int position, count;
    std::string expected;
  } cases[] = {
      {"+5", 1, 1, "5"},     {"", 1, 1, ""},      {"abc", 4, 1, "abc"}, {"abc", 99, 5, "abc"},
      {"abc", 0, 1, "bc"},   {"abc", -7, 2, "c"}, {"abc", 2, 99, "a"},  {"abc", 2, 0, "abc"},
      {"abc", 2, -1, "abc"}, {"abc", 3, 1, "ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RemoveAt(c.text, c.position, c.count), c.expected)
        << c.text << " at " << c.position << " count " << c.count;
  }
}

}  // namespace
}  // namespace kolvane
