#include "gen/format/chinese_numerals.h"

#include <string_view>

#include "gen/format/whole_value.h"

namespace kolvane {

namespace {

// 零一二三四五六七八九, 零壹贰叁肆伍陆柒捌玖.
constexpr std::string_view kCommonDigits[] = {"\xC1\xE3", "\xD2\xBB", "\xB6\xFE", "\xC8\xFD",
                                              "\xCB\xC4", "\xCE\xE5", "\xC1\xF9", "\xC6\xDF",
                                              "\xB0\xCB", "\xBE\xC5"};
constexpr std::string_view kCapitalDigits[] = {"\xC1\xE3", "\xD2\xBC", "\xB7\xA1", "\xC8\xFE",
                                               "\xCB\xC1", "\xCE\xE9", "\xC2\xBD", "\xC6\xE2",
                                               "\xB0\xC6", "\xBE\xC1"};
// 十百千, 拾佰仟: the units of a group's tens, hundreds and thousands.
constexpr std::string_view kCommonUnits[] = {"", "\xCA\xAE", "\xB0\xD9", "\xC7\xA7"};
constexpr std::string_view kCapitalUnits[] = {"", "\xCA\xB0", "\xB0\xDB", "\xC7\xAA"};
constexpr std::string_view kZero = "\xC1\xE3";            // 零
constexpr std::string_view kTenThousand = "\xCD\xF2";     // 万
constexpr std::string_view kHundredMillion = "\xD2\xDA";  // 亿
constexpr std::string_view kNegative = "\xB8\xBA";        // 负
constexpr std::string_view kPoint = "\xB5\xE3";           // 点

constexpr std::uint64_t kGroup = 10'000;
constexpr std::uint64_t kSection = kGroup * kGroup;

// Writes groups of four digits from the highest, carrying a group of zeros that no 万
// closes on to the next non-zero digit, which needs its 零.
class GroupWriter {
 public:
  GroupWriter(std::string& out, ChineseNumerals style) : out_(out), style_(style) {}

  // A value below 10^8, with 万 after its upper group.
  void Section(std::uint64_t section) {
    const std::uint64_t upper = section / kGroup;
    Group(upper);
    if (upper != 0) Close(kTenThousand);
    Group(section % kGroup);
  }
  // 万 or 亿 after the digits they count, which stands for the zeros that end them.
  void Close(std::string_view unit) {
    out_ += unit;
    zerosPending_ = false;
  }

 private:
  void Group(std::uint64_t group) {
    if (group == 0) {
      zerosPending_ = written_;
      return;
    }
    if (written_ && (zerosPending_ || group < 1000)) out_ += kZero;
    bool digitWritten = false;
    bool zeroInside = false;
    std::uint64_t place = 1000;
    for (unsigned position = 3; place != 0; --position, place /= 10) {
      const unsigned digit = static_cast<unsigned>(group / place % 10);
      if (digit == 0) {
        zeroInside = digitWritten;
        continue;
      }
      if (zeroInside) out_ += kZero;
      zeroInside = false;
      const bool leadingTen = !written_ && !digitWritten && position == 1 && digit == 1;
      if (!(leadingTen && style_ == ChineseNumerals::Common)) out_ += ChineseDigit(digit, style_);
      out_ += style_ == ChineseNumerals::Common ? kCommonUnits[position] : kCapitalUnits[position];
      digitWritten = true;
    }
    written_ = true;
    zerosPending_ = false;
  }

  std::string& out_;
  ChineseNumerals style_;
  bool written_ = false;
  bool zerosPending_ = false;
};

}  // namespace

std::string_view ChineseDigit(unsigned digit, ChineseNumerals style) {
  return style == ChineseNumerals::Common ? kCommonDigits[digit] : kCapitalDigits[digit];
}

void AppendChineseWhole(std::string& out, std::uint64_t magnitude, ChineseNumerals style) {
  if (magnitude == 0) {
    out += kZero;
    return;
  }
  GroupWriter writer(out, style);
  const std::uint64_t upper = magnitude / kSection;
  writer.Section(upper);
  if (upper != 0) writer.Close(kHundredMillion);
  writer.Section(magnitude % kSection);
}

bool AppendChineseNumeral(std::string& out, const NumberParts& value, ChineseNumerals style) {
  const std::optional<std::uint64_t> magnitude =
      IntegerMagnitudeBelow(value, kChineseNumeralsLimit);
  if (!magnitude) return false;
  if (value.negative && (*magnitude != 0 || HasFraction(value))) out += kNegative;
  AppendChineseWhole(out, *magnitude, style);
  if (!value.fraction.empty()) out += kPoint;
  for (const char digit : value.fraction) {
    out += ChineseDigit(static_cast<unsigned>(digit - '0'), style);
  }
  return true;
}

}  // namespace kolvane
