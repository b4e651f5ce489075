#include "gen/format/rule_format_split.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace kolvane {
namespace {

TEST(RuleFormatSplitTest, CutsAtTheFirstColonBetweenCharacters) {
  struct Row {
    std::string_view rule;
    std::string_view expression;
    std::optional<std::string_view> format;
  };
  const Row rows[] = {
      {"_||_/3", "_||_/3", std::nullopt},
      {"", "", std::nullopt},
      {"_||_:03", "_||_", "03"},
      {":", "", ""},
      {"_||_*1.5\xA3\xBA.2f", "_||_*1.5", ".2f"},  // the full-width colon
      {"1:2\xA3\xBA"
       "3",
       "1",
       "2\xA3\xBA"
       "3"},
      {"1\xA3\xBA:x", "1", ":x"},
      // A3 BA across two characters is no colon: the second byte of one and a lone lead byte.
      {"\xB0\xA3\xBA", "\xB0\xA3\xBA", std::nullopt},
      {"\xB0\xA3\xBA\xA1:x", "\xB0\xA3\xBA\xA1", "x"},
      // Nor inside a four-byte character.
      {"\x81\x30\xA3\xBA:x", "\x81\x30\xA3\xBA", "x"},
      {"\x81\x30\x81\x30\xA3\xBAx", "\x81\x30\x81\x30", "x"},
  };
  for (const Row& row : rows) {
    const RuleParts parts = SplitRuleFormat(row.rule);
    EXPECT_EQ(parts.expression, row.expression) << row.rule;
    EXPECT_EQ(parts.formatText, row.format) << row.rule;
  }
}

}  // namespace
}  // namespace kolvane
