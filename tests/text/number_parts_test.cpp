/*
 * Checks the number reader on a sign, digits and an optional fraction: ReadLeadingNumber takes
 * what starts at a position, while ReadWholeNumber and ReadNumberParts accept only a number that
 * runs to the end of the text.
 */
#include "gen/text/number_parts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolvane {
namespace {

// A text, where reading starts, and what is read: the parts and where the number ends, or
// nothing when no number starts there.
struct ReadCase {
  // end is the position just after the last byte read; the fields after read count only when read
  // is true.
  std::string text;
  std::size_t start;
  bool read;
  bool negative = false;
  std::string integer = {};
  std::string fraction = {};
  std::size_t end = 0;
};

TEST(NumberPartsTest, ReadsTheNumberThatStartsWhereAsked) {
  // Leading zeros stay in the integer digits, a fraction needs a digit on each side of the point,
  // and a start at the text's end reads nothing.
  const ReadCase cases[] = {
      {"5", 0, true, false, "5", "", 1},
      {"-12.50", 0, true, true, "12", "50", 6},
      {"+007", 0, true, false, "007", "", 4},
      {"x=3.25*2", 2, true, false, "3", "25", 6},
      // A point with no digit after it ends the number before it.
      {"5.", 0, true, false, "5", "", 1},
      {"5.x", 0, true, false, "5", "", 1},
      {"1.2.3", 0, true, false, "1", "2", 3},
      {"7)", 0, true, false, "7", "", 1},
      {"", 0, false, false, "", "", 0},
      {"-", 0, false, false, "", "", 0},
      {".5", 0, false, false, "", "", 0},
      {"--5", 0, false, false, "", "", 0},
      {"+-5", 0, false, false, "", "", 0},
      {"ERR", 0, false, false, "", "", 0},
      {"5", 1, false, false, "", "", 0},
  };
  for (const ReadCase& c : cases) {
    const std::optional<NumberParts> parts = ReadLeadingNumber(c.text, c.start);
    ASSERT_EQ(parts.has_value(), c.read) << c.text;
    if (!parts) continue;
    EXPECT_EQ(parts->negative, c.negative) << c.text;
    EXPECT_EQ(parts->integer, c.integer) << c.text;
    EXPECT_EQ(parts->fraction, c.fraction) << c.text;
    EXPECT_EQ(parts->end, c.end) << c.text;
  }
}

TEST(NumberPartsTest, WholeNumberIsAllOfTheText) {
  for (const std::string text : {"0", "-0.5", "+12", "123456789012345678901234567890.5"}) {
    EXPECT_TRUE(ReadWholeNumber(text)) << text;
    EXPECT_TRUE(ReadNumberParts("x=" + text, 2)) << text;
  }
  // No exponent and no trailing text: 1e5 and "5 " fail though each starts with a number.
  for (const std::string text : {"5.", "5 ", "1.2.3", "5)", "-", "ERR", "1e5"}) {
    EXPECT_FALSE(ReadWholeNumber(text)) << text;
    EXPECT_FALSE(ReadNumberParts("x=" + text, 2)) << text;
  }
}

TEST(NumberPartsTest, IntegerValueIsExactUpToNineteenDigits) {
  // The sign is kept apart, so -0 gives 0, and integerValue holds only the digits before the
  // point; the largest nineteen-digit value still comes back exact.
  EXPECT_EQ(ReadWholeNumber("-0")->integerValue, 0u);
  EXPECT_EQ(ReadWholeNumber("42.9")->integerValue, 42u);
  EXPECT_EQ(ReadWholeNumber("9999999999999999999")->integerValue, 9999999999999999999u);
}

}  // namespace
}  // namespace kolvane
