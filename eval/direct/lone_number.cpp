/*
 * Reads any run of "(", "-(" and "--(" openings, then one number with ReadLeadingNumber, and
 * accepts the text only when exactly as many ")" end it. It then writes the number's own
 * characters after a sign worked out from the count of "-" signs.
 */
#include "eval/direct/lone_number.h"

#include <algorithm>

#include "gen/text/number_parts.h"

namespace kolvane {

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
  const std::optional<NumberParts> number = ReadLeadingNumber(text, pos);
  if (!number) return false;
  const std::string_view closing = text.substr(number->end);
  if (closing.size() != groups ||
      !std::all_of(closing.begin(), closing.end(), [](char c) { return c == ')'; })) {
    return false;
  }
  const bool hasSign = text[pos] == '+' || text[pos] == '-';
  if (number->negative) ++minusSigns;
  // An even count cancels: "-(-(007))" holds two, so "007" is written bare; "+" survives only with
  // no "-" at all, so "-(+5)" gives "-5".
  if (minusSigns % 2 == 1) {
    out.push_back('-');
  } else if (minusSigns == 0 && text[pos] == '+') {
    out.push_back('+');
  }
  const std::size_t digits = pos + (hasSign ? 1 : 0);
  out.append(text.substr(digits, number->end - digits));
  return true;
}

}  // namespace kolvane
