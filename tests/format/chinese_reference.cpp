#include "format/chinese_reference.h"

#include <cstddef>
#include <regex>
#include <vector>

namespace kolvane {

namespace {

const char* const kDigits[2][10] = {{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"},
                                    {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"}};
const char* const kPlaceUnits[2][4] = {{"", "十", "百", "千"}, {"", "拾", "佰", "仟"}};

struct Parsed {
  bool valid = false;
  bool negative = false;
  std::string integer;  // no leading zeros, "0" for none
  std::string fraction;
};

Parsed Parse(std::string_view text) {
  static const std::regex kNumber(R"(([+-]?)(\d+)(?:\.(\d+))?)");
  std::match_results<std::string_view::const_iterator> match;
  Parsed parsed;
  if (!std::regex_match(text.begin(), text.end(), match, kNumber)) return parsed;
  parsed.valid = true;
  parsed.negative = match[1] == "-";
  parsed.integer = match[2].str();
  parsed.integer.erase(0,
                       std::min(parsed.integer.find_first_not_of('0'), parsed.integer.size() - 1));
  parsed.fraction = match[3].str();
  return parsed;
}

bool AnyNonZero(const std::string& digits) {
  return digits.find_first_not_of('0') != std::string::npos;
}

// Each non-zero digit with the unit of its place; 万 or 亿 where a place of 10^4, 10^8 or
// 10^12 closes a group that holds a digit; one 零 for a run of zeros between two digits,
// unless the run ends at such a place and a unit is written there.
std::string WholeReference(const std::string& digits, bool capital) {
  if (digits == "0") return "零";
  const std::size_t count = digits.size();
  const auto digitAt = [&](std::size_t place) {
    return place < count ? digits[count - 1 - place] - '0' : 0;
  };
  std::string result;
  std::vector<std::size_t> zeros;
  bool started = false;
  for (std::size_t place = count; place-- > 0;) {
    const int digit = digitAt(place);
    if (digit == 0) {
      if (started) zeros.push_back(place);
    } else {
      // A run that ends a group is one 万 or 亿 stands for, unless no 万 is written: the
      // run holds all of the 万's group.
      const bool endsGroup = !zeros.empty() && zeros.back() % 4 == 0;
      const bool holdsTenThousands = !zeros.empty() && zeros.front() >= 7 && zeros.back() <= 4;
      if (!zeros.empty() && (!endsGroup || holdsTenThousands)) result += "零";
      zeros.clear();
      const bool leadingTen = !started && place % 4 == 1 && digit == 1;
      if (!(leadingTen && !capital)) result += kDigits[capital][digit];
      result += kPlaceUnits[capital][place % 4];
      started = true;
    }
    if (place == 4 || place == 12) {
      if (digitAt(place) + digitAt(place + 1) + digitAt(place + 2) + digitAt(place + 3) > 0) {
        result += "万";
      }
    } else if (place == 8 && count > 8) {
      result += "亿";
    }
  }
  return result;
}

}  // namespace

std::string ReferenceChinese(std::string_view numberText, bool capital) {
  const Parsed number = Parse(numberText);
  if (!number.valid || number.integer.size() > 16) return "ERR";
  std::string result;
  if (number.negative && (AnyNonZero(number.integer) || AnyNonZero(number.fraction))) {
    result += "负";
  }
  result += WholeReference(number.integer, capital);
  if (!number.fraction.empty()) result += "点";
  for (const char digit : number.fraction) result += kDigits[capital][digit - '0'];
  return result;
}

std::string ReferenceAmount(std::string_view numberText) {
  const Parsed number = Parse(numberText);
  if (!number.valid || number.integer.size() > 16) return "ERR";
  // The amount in 分 as a decimal text, rounded half away from zero by the third place.
  std::string cents = number.integer + (number.fraction + "000").substr(0, 2);
  if (number.fraction.size() > 2 && number.fraction[2] >= '5') {
    std::size_t at = cents.size();
    while (at > 0 && cents[at - 1] == '9') cents[--at] = '0';
    if (at == 0) {
      cents.insert(0, "1");
    } else {
      ++cents[at - 1];
    }
  }
  std::string yuan = cents.substr(0, cents.size() - 2);
  yuan.erase(0, std::min(yuan.find_first_not_of('0'), yuan.size() - 1));
  if (yuan.size() > 16) return "ERR";
  const int jiao = cents[cents.size() - 2] - '0';
  const int fen = cents[cents.size() - 1] - '0';
  std::string result = number.negative && AnyNonZero(cents) ? "负" : "";
  if (yuan != "0" || jiao + fen == 0) result += WholeReference(yuan, true) + "元";
  if (jiao + fen == 0) return result + "整";
  if (jiao > 0) result += std::string(kDigits[1][jiao]) + "角";
  if (jiao == 0 && yuan != "0") result += "零";
  if (fen > 0) result += std::string(kDigits[1][fen]) + "分";
  return result;
}

}  // namespace kolvane
