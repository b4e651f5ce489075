#include "gen/text/character_length.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kolvane {
namespace {

TEST(CharacterLengthTest, StepsOverWholeGb18030Characters) {
  struct Case {
    std::string_view text;
    std::size_t position, expected;
  } cases[] = {
      {"a", 0, 1},
      {"\xD6\xD0", 0, 2},
      {"\x81\x5F_", 0, 2},
      {"\x81\x30\x81\x30", 0, 4},
      {"\x81\x30\x81\x30", 2, 2},
      // A digit byte after a lead byte starts four bytes only when a lead byte follows.
      {"\x81\x30_|_", 0, 2},
      {"\x81\x30", 0, 2},
      // Cut short by the end.
      {"\x81\x30\x81", 0, 3},
      {"a\x81", 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharacterLength(c.text, c.position), c.expected)
        << testing::PrintToString(c.text) << " at " << c.position;
  }
}

}  // namespace
}  // namespace kolvane
