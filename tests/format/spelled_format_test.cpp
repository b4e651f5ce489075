// Values spelled as letters, Roman and Chinese numerals, amounts, dates by example and list
// items. Formats and texts are written here in UTF-8 and given to the writer in GB18030.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "format/chinese_reference.h"
#include "format/every_way.h"
#include "format/spelled_reference.h"
#include "gen/format/format_plan.h"
#include "gen/format/number_format.h"
#include "gen/text/encoding.h"

namespace kolvane {
namespace {

// Every literal must convert, because value() is taken without a check.
std::string Engine(std::string_view utf8) {
  return ConvertEncoding(utf8, "UTF-8", kEngineEncoding).value();
}

// The value is plain ASCII and is passed as it is; the format and expected text are converted to
// the engine encoding.
struct Row {
  std::string_view value;
  std::string_view format;
  std::string_view expected;
};

void CheckRows(const std::vector<Row>& rows) {
  // Each row goes through every writer path at once, with the format and expected text converted
  // to the engine encoding first.
  for (const Row& row : rows) CheckEveryWay(row.value, Engine(row.format), Engine(row.expected));
}

TEST(SpelledFormatTest, LettersAndRomanNumerals) {
  // Letters count in bijective base 26, with no zero digit: 26 is Z, 27 is AA, 28 = 1 * 26 + 2 is
  // AB, and 702 = 26 * 26 + 26 is ZZ. Values run from 1 to 999999999999999999, and a zero fraction
  // is accepted. Roman numerals run from 1 to 3999. Zero, negatives and fractions are "ERR" for
  // both.
  CheckRows({
      {"1", "A", "A"},
      {"26", "A", "Z"},
      {"27", "A", "AA"},
      {"28", "A", "AB"},
      {"52", "A", "AZ"},
      {"53", "A", "BA"},
      {"702", "A", "ZZ"},
      {"703", "A", "AAA"},
      {"16384", "A", "XFD"},
      {"3", "a", "c"},
      {"3.000", "A", "C"},
      {"999999999999999999", "A", "JLKTWHMJDBNIM"},
      {"1000000000000000000", "A", "ERR"},
      {"0", "A", "ERR"},
      {"-1", "a", "ERR"},
      {"2.5", "A", "ERR"},
      {"4", "R", "IV"},
      {"9", "r", "ix"},
      {"14", "R", "XIV"},
      {"40", "R", "XL"},
      {"90", "R", "XC"},
      {"400", "R", "CD"},
      {"1994", "R", "MCMXCIV"},
      {"2026", "r", "mmxxvi"},
      {"3999", "R", "MMMCMXCIX"},
      {"4000", "R", "ERR"},
      {"0", "R", "ERR"},
      {"-4", "R", "ERR"},
      {"1.5", "R", "ERR"},
      {"ERR", "R", "ERR"},
      {"ERR", ">9A", "ERR"},
  });
}

// Fill, align and width as the number formats take them, the width in characters; a sign,
// "#", "0", grouping, a precision or "=" give ERR.
TEST(SpelledFormatTest, PadsToAWidthInCharacters) {
  // The width counts characters, not bytes. "12" with "*<6中文" writes two characters and four
  // fills, and "2026" spelled takes six characters, which is more than 5, so it gets no fill. The
  // amount row has 6 characters at width 9 and is centred with 1 fill before and 2 after.
  CheckRows({
      {"1", ">4A", "   A"},
      {"28", "4A", "  AB"},
      {"28", "<4A", "AB  "},
      {"4", "*^6R", "**IV**"},
      {"4", "0>5R", "000IV"},
      {"12", "*<6中文", "十二****"},
      {"12", "　>4中文", "　　十二"},
      {"2026", "*>5中文", "二千零二十六"},
      {"-3", "*>4大写", "**负叁"},
      {"100.05", "*^9金额", "*壹佰元零伍分**"},
      {"1", "+A", "ERR"},
      {"1", "-A", "ERR"},
      {"1", " A", "ERR"},
      {"1", "#R", "ERR"},
      {"1", "05A", "ERR"},
      {"1", ",中文", "ERR"},
      {"1", ".2中文", "ERR"},
      {"1", "=5R", "ERR"},
      {"1", "A ", "ERR"},
      {"1", "AA", "ERR"},
      {"1", "中", "ERR"},
  });
}

TEST(SpelledFormatTest, ChineseNumerals) {
  // Ten alone is "十", but inside a larger number it keeps its "一", as in 110. A run of zeros
  // between nonzero groups writes a single 零. Values may have at most 16 digits, so 10^16 is
  // "ERR". After 点 each fraction digit is spelled on its own, and trailing zeros are kept. "-0"
  // loses its sign. A leading full-width colon makes the format unrecognised.
  CheckRows({
      {"0", "中文", "零"},
      {"10", "中文", "十"},
      {"11", "中文", "十一"},
      {"15", "中文", "十五"},
      {"19", "中文", "十九"},
      {"20", "中文", "二十"},
      {"101", "中文", "一百零一"},
      {"110", "中文", "一百一十"},
      {"1010", "中文", "一千零一十"},
      {"2026", "中文", "二千零二十六"},
      {"10001", "中文", "一万零一"},
      {"100000", "中文", "十万"},
      {"101000", "中文", "十万一千"},
      {"1100000", "中文", "一百一十万"},
      {"100000000", "中文", "一亿"},
      {"100000001", "中文", "一亿零一"},
      {"100001000", "中文", "一亿零一千"},
      {"100010000", "中文", "一亿零一万"},
      {"1000100000", "中文", "十亿零一十万"},
      {"123456789", "中文", "一亿二千三百四十五万六千七百八十九"},
      {"1000000000000", "中文", "一万亿"},
      {"1000000000001", "中文", "一万亿零一"},
      {"1000010000000", "中文", "一万亿一千万"},
      {"1000000010000", "中文", "一万亿零一万"},
      {"5108005200", "中文", "五十一亿零八百万五千二百"},
      {"1000000000000001", "中文", "一千万亿零一"},
      {"1000500000000", "中文", "一万零五亿"},
      {"12345678901234", "中文", "十二万三千四百五十六亿七千八百九十万一千二百三十四"},
      {"9999999999999999", "中文",
       "九千九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九"},
      {"10000000000000000", "中文", "ERR"},
      {"-10000000000000000", "大写", "ERR"},
      {"3.14", "中文", "三点一四"},
      {"0.05", "中文", "零点零五"},
      {"-0.5", "中文", "负零点五"},
      {"-7", "中文", "负七"},
      {"-0", "中文", "零"},
      {"2.50", "中文", "二点五零"},
      {"007", "中文", "七"},
      {"ERR", "中文", "ERR"},
      {"0", "大写", "零"},
      {"10", "大写", "壹拾"},
      {"11", "大写", "壹拾壹"},
      {"20", "大写", "贰拾"},
      {"101", "大写", "壹佰零壹"},
      {"1100000", "大写", "壹佰壹拾万"},
      {"100000001", "大写", "壹亿零壹"},
      {"123456789", "大写", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖"},
      {"12345678901234", "大写", "壹拾贰万叁仟肆佰伍拾陆亿柒仟捌佰玖拾万壹仟贰佰叁拾肆"},
      {"3.14", "大写", "叁点壹肆"},
      {"10", "：中文", "ERR"},
  });
}

TEST(SpelledFormatTest, Amounts) {
  // Amounts are rounded to two places, half away from zero: 1000.456 keeps 46 fen, and 0.995
  // becomes one yuan. A result that rounds to zero drops its sign, while -0.005 rounds to one fen
  // below zero. Whole amounts end in 整. A zero jiao before a nonzero fen writes 零. The bound
  // applies after rounding, so .994 stays within it and .995 carries past it.
  CheckRows({
      {"123.45", "金额", "壹佰贰拾叁元肆角伍分"},
      {"100", "金额", "壹佰元整"},
      {"1680.32", "金额", "壹仟陆佰捌拾元叁角贰分"},
      {"100.5", "金额", "壹佰元伍角"},
      {"100.05", "金额", "壹佰元零伍分"},
      {"1000.456", "金额", "壹仟元肆角陆分"},
      {"-3", "金额", "负叁元整"},
      {"0.45", "金额", "肆角伍分"},
      {"0.05", "金额", "伍分"},
      {"0", "金额", "零元整"},
      {"0.004", "金额", "零元整"},
      {"-0.004", "金额", "零元整"},
      {"0.995", "金额", "壹元整"},
      {"-0.005", "金额", "负壹分"},
      {"10.2", "金额", "壹拾元贰角"},
      {"100000.1", "金额", "壹拾万元壹角"},
      {"9999999999999999.994", "金额",
       "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
      {"9999999999999999.995", "金额", "ERR"},
      {"10000000000000000", "金额", "ERR"},
      {"ERR", "金额", "ERR"},
  });
}

TEST(SpelledFormatTest, DatesAndTimesByExample) {
  // The value adds days to a full date, months to a year and month, and minutes to an hour and
  // minute, or seconds when the example has them. Separators and digit widths follow the example.
  // A bare time wraps without carrying: 960 minutes on 8:00 is 0:00. 10^20 minutes reduce exactly
  // to 640, that is 10:40, so 8:00 becomes 18:40. A fraction, a result before year 1 or after year
  // 9999, or an invalid example gives "ERR".
  CheckRows({
      {"0", "2026-01-01", "2026-01-01"},
      {"1", "2026-01-01", "2026-01-02"},
      {"31", "2026-01-01", "2026-02-01"},
      {"-1", "2026-01-01", "2025-12-31"},
      {"2.0", "2026-01-01", "2026-01-03"},
      {"0", "2026年1月30日", "2026年1月30日"},
      {"1", "2026年1月30日", "2026年1月31日"},
      {"2", "2026年1月30日", "2026年2月1日"},
      {"31", "2026/1/1", "2026/2/1"},
      {"365", "2026.01.01", "2027.01.01"},
      {"1", "2026-12-15", "2026-12-16"},
      {"20", "2026-12-15", "2027-01-04"},
      {"1", "2024-02-28", "2024-02-29"},
      {"2", "2024-02-28", "2024-03-01"},
      {"1", "1900-02-28", "1900-03-01"},
      {"1", "2000-02-28", "2000-02-29"},
      {"0", "2024-02-29", "2024-02-29"},
      {"1", "2024-01", "2024-02"},
      {"12", "2024-01", "2025-01"},
      {"11", "2026年1月", "2026年12月"},
      {"-1", "2026/1", "2025/12"},
      {"15", "08:00", "08:15"},
      {"960", "8:00", "0:00"},
      {"-1", "8:00", "7:59"},
      {"45", "23:30", "00:15"},
      {"1", "23:59:59", "00:00:00"},
      {"100000000000000000000", "8:00", "18:40"},
      {"30", "2026-01-31 23:30", "2026-02-01 00:00"},
      {"-1440", "2026-01-31 23:30", "2026-01-30 23:30"},
      {"1", "2026年1月1日 8:30:05", "2026年1月1日 8:30:06"},
      {"0", "0001-01-01", "0001-01-01"},
      {"-1", "0001-01-01", "ERR"},
      {"-1", "0001-01", "ERR"},
      {"1", "9999-12-31", "ERR"},
      {"1", "9999-12", "ERR"},
      {"1", "9999-12-31 23:59", "ERR"},
      {"1", "0999-01-01", "0999-01-02"},
      {"1000000000000000", "2026-01-01", "ERR"},
      {"1.5", "2026-01-01", "ERR"},
      {"1.5", "8:00", "ERR"},
      {"ERR", "2026-01-01", "ERR"},
      {"1", "2026-02-30", "ERR"},
      {"1", "2026-13-01", "ERR"},
      {"1", "0000-01-01", "ERR"},
      {"1", "24:00", "ERR"},
      {"1", "8:60", "ERR"},
      {"1", "8:0", "ERR"},
      {"1", "2026-01/01", "ERR"},
      {"1", "2026-1-01", "ERR"},
      {"1", "26-01-01", "ERR"},
      {"1", "2026-01 08:00", "ERR"},
      {"1", "2026-01-01  08:00", "ERR"},
  });
}

TEST(SpelledFormatTest, ListItemsInTurn) {
  // Items are chosen cyclically from 1: 4 wraps to the first item, 0 gives the last and -1 the
  // second. 10^23 + 1 reduces to 2, which gives b. Items may be split by ASCII commas, full-width
  // commas or 、, and spaces inside items are kept. An empty item or an empty list writes nothing.
  // Only the final ']' closes the list, so "[a]b]" gives "a]b", and a list with no ']' is "ERR".
  CheckRows({
      {"1", "[周一,周二,周三]", "周一"},
      {"3", "[周一,周二,周三]", "周三"},
      {"4", "[周一,周二,周三]", "周一"},
      {"0", "[周一,周二,周三]", "周三"},
      {"-1", "[周一,周二,周三]", "周二"},
      {"-3", "[周一,周二,周三]", "周三"},
      {"5.000", "[a，b、c]", "b"},
      {"100000000000000000000001", "[a,b,c]", "b"},
      {"1", "[ a, b ]", " a"},
      {"2", "[ a, b ]", " b "},
      {"2", "[a,,b]", ""},
      {"7", "[]", ""},
      {"1", "[a:b]", "a:b"},
      {"1.5", "[a,b]", "ERR"},
      {"ERR", "[a,b]", "ERR"},
      {"1", "[a,b", "ERR"},
      {"1", "[a]b]", "a]b"},
  });
}

// Everything that is a number format stays one.
TEST(SpelledFormatTest, NumberFormatsComeFirst) {
  // Each of these also parses as a number format, a fill and an align with a width, and is written
  // as one rather than as a list, letters or numerals.
  CheckRows({
      {"5", "[>3", "[[5"},
      {"5", "A>3", "AA5"},
      {"5", "中>3", "中中5"},
  });
}

TEST(SpelledFormatTest, SaysWhetherItMayWriteMarkerCharacters) {
  const struct {
    std::string_view format;
    bool may;
  } rows[] = {
      {"_>5A", true},    {"|^3中文", true},     {"[a_b,c]", true}, {"[a,|]", true}, {"A", false},
      {">5中文", false}, {"2026-01-01", false}, {"[a,b]", false},  {"_>5q", false},
  };
  // The rows show a fill of '_' or '|', or a list item that contains one, gives true. "_>5q" gives
  // false, because q is no spelled form.
  for (const auto& [format, may] : rows) {
    EXPECT_EQ(FormatPlan(Engine(format)).MayWriteMarkerCharacters(), may) << format;
  }
}

// A value with zeros in every kind of run, most of its digits, a sign and maybe a fraction.
std::string GeneratedValue(std::mt19937& random) {
  // chance(p) is true with probability p, and digit draws one character of choices uniformly.
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  const auto digit = [&random](std::string_view choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
  };
  // One value in five is negative.
  std::string value = chance(0.2) ? "-" : "";
  // Up to 17 digits, one more than the numerals and amounts accept, so the bound is crossed.
  const int length = std::uniform_int_distribution<int>(1, 17)(random);
  // Half the values draw from a set in which 0 has weight 7 in 16, so long zero runs inside and
  // between groups are common.
  const std::string_view choices = chance(0.5) ? "0000000123456789" : "0123456789";
  for (int i = 0; i < length; ++i) value += digit(choices);
  if (chance(0.3)) {
    value += '.';
    const int places = std::uniform_int_distribution<int>(1, 4)(random);
    // The third fraction digit comes from "0459", which puts amounts next to a half fen and both
    // ways around it.
    for (int i = 0; i < places; ++i) value += digit(i == 2 ? "0459" : "0123456789");
  }
  return value;
}

TEST(SpelledFormatTest, ChineseFormsMatchTheReferenceOnGeneratedValues) {
  // A fixed seed makes each run check the same 20000 values under all three forms.
  std::mt19937 random(24);
  const std::string common = Engine("中文");
  const std::string capital = Engine("大写");
  const std::string amount = Engine("金额");
  for (int i = 0; i < 20000; ++i) {
    const std::string value = GeneratedValue(random);
    CheckEveryWay(value, common, Engine(ReferenceChinese(value, false)));
    CheckEveryWay(value, capital, Engine(ReferenceChinese(value, true)));
    CheckEveryWay(value, amount, Engine(ReferenceAmount(value)));
  }
}

// Picks one element uniformly and returns a reference to it, for arrays as well as for a
// string_view of characters.
template <class Choices>
const auto& Pick(std::mt19937& random, const Choices& choices) {
  return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
}

// A spelled form with or without fill, align and width, now and then with a slip of the
// keyboard; a date or time example, real or not; or a list.
std::string GeneratedFormat(std::mt19937& random) {
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  // Several fills are multi-byte, and "<" is also an align character.
  static const std::string_view kFills[] = {"*", " ", "_", "0", "<", "　", "中", "😀"};
  static const std::string_view kNames[] = {"A", "a", "R", "r", "中文", "大写", "金额"};
  // Some examples are invalid, such as a day past the month's end or a one-digit month between
  // dashes, and must give "ERR".
  static const std::string_view kExamples[] = {
      "2026-01-31", "2024/2/28",        "1900.02.28",     "2026年1月30日",
      "2024-02",    "2026年12月",       "2026/1",         "8:00",
      "23:59:59",   "2026-12-31 23:30", "0001-01-01",     "9999-12-31 08:00:00",
      "2026-02-30", "2026-1-01",        "2026-12-15 8:05"};
  // The lists include empty items, an empty list and one left unclosed.
  static const std::string_view kLists[] = {
      "[a,b,c]", "[周一，周二、周三]", "[ x ,_y]", "[]", "[a,,]", "[a", "[,]"};
  std::string format;
  // Two draws in four make a spelled form; one makes a date or time example and one makes a list.
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
      format = Pick(random, kExamples);
      break;
    case 1:
      format = Pick(random, kLists);
      break;
    default:
      if (chance(0.4))
        format += std::string(chance(0.6) ? Pick(random, kFills) : "") +
                  Pick(random, std::string_view("<>^"));
      if (chance(0.5)) format += std::to_string(std::uniform_int_distribution<int>(1, 12)(random));
      format += Pick(random, kNames);
  }
  // The slip below is inserted at a byte offset after the conversion, so it can split a multi-byte
  // character.
  format = Engine(format);
  // One format in twenty gets a stray character that spelled forms reject, or that can turn the
  // format into a number format.
  if (chance(0.05)) {
    format.insert(std::uniform_int_distribution<std::size_t>(0, format.size())(random), 1,
                  Pick(random, std::string_view("+-#0,.=5")));
  }
  return format;
}

std::string GeneratedWholeOrNot(std::mt19937& random) {
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  if (chance(0.02)) return "ERR";
  // The lower and upper bounds are drawn on their own, so ranges are often lopsided. The widest
  // stays below the 64-bit limit.
  static const long long kSpans[] = {
      3, 30, 4000, 1'000'000, 100'000'000'000, 999'999'999'999'999'999};
  std::string value = std::to_string(std::uniform_int_distribution<long long>(
      -Pick(random, kSpans), Pick(random, kSpans))(random));
  // Six more zeros push values past the letter and numeral bounds.
  if (chance(0.05)) value += "000000";
  // ".0" must be taken as whole, while ".5" fails under forms that take only whole values.
  if (chance(0.15)) value += chance(0.5) ? ".0" : ".5";
  return value;
}

TEST(SpelledFormatTest, EveryFormMatchesTheReferenceOnGeneratedCases) {
  std::mt19937 random(2026);
  for (int i = 0; i < 20000; ++i) {
    const std::string format = GeneratedFormat(random);
    // A format that parses as a number format is written as one, so the spelled reference does not
    // apply to it.
    if (ParseNumberFormat(format)) continue;
    const std::string value = GeneratedWholeOrNot(random);
    // A format the reference does not recognise must give "ERR" for every value.
    CheckEveryWay(value, format, ReferenceSpelledFormat(value, format).value_or("ERR"));
  }
}

}  // namespace
}  // namespace kolvane
