#include "eval/direct/lone_number.h"

#include <algorithm>

#include "gen/text/digit.h"

namespace kolvane {
namespace {

bool IsDigitText(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsUnsignedNumber(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return IsDigitText(text);
  return IsDigitText(text.substr(0, point)) && IsDigitText(text.substr(point + 1));
}

}  // namespace

bool AppendLoneNumber(std::string_view text, std::string& out) {
  std::size_t groups = 0;
  std::size_t minusSigns = 0;
  std::size_t pos = 0;
  for (;;) {
    if (pos < text.size() && text[pos] == '(') {
      pos += 1;
    } else if (pos + 1 < text.size() && text[pos] == '-' && text[pos + 1] == '(') {
      pos += 2;
      ++minusSigns;
    } else if (pos + 2 < text.size() && text[pos] == '-' && text[pos + 1] == '-' &&
               text[pos + 2] == '(') {
      pos += 3;
      minusSigns += 2;
    } else {
      break;
    }
    ++groups;
  }
  char sign = '\0';
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) sign = text[pos++];
  if (sign == '-') ++minusSigns;
  if (text.size() - pos < groups) return false;
  const std::string_view closing = text.substr(text.size() - groups);
  const std::string_view number = text.substr(pos, text.size() - groups - pos);
  if (!IsUnsignedNumber(number) ||
      !std::all_of(closing.begin(), closing.end(), [](char c) { return c == ')'; })) {
    return false;
  }
  if (minusSigns % 2 == 1) {
    out.push_back('-');
  } else if (minusSigns == 0 && sign == '+') {
    out.push_back('+');
  }
  out.append(number);
  return true;
}

}  // namespace kolvane
