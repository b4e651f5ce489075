/*
 * Multiplies a number text by 100 where it stands, by shifting digits across the point, then
 * strips the leading zeros the shift leaves.
 */
#include "gen/format/percent_scaling.h"

#include "gen/text/digit.h"

namespace kolvane {

void ScaleByHundredInPlace(std::string& text, const NumberParts& number) {
  const auto integerAt = static_cast<std::size_t>(number.integer.data() - text.data());
  char* const point = text.data() + integerAt + number.integer.size();
  switch (number.fraction.size()) {
    case 0:
      text.append("00");
      break;
    case 1:
      point[0] = point[1];
      point[1] = '0';
      break;
    case 2:
      point[0] = point[1];
      point[1] = point[2];
      text.pop_back();
      break;
    default:
      point[0] = point[1];
      point[1] = point[2];
      point[2] = '.';
  }
  std::size_t zeros = 0;
  // A zero goes only when a digit follows it, so "000.5" becomes "0.5" and "000" becomes "0".
  while (text[integerAt + zeros] == '0' && IsDigit(text[integerAt + zeros + 1])) {
    ++zeros;
  }
  if (zeros > 0) text.erase(integerAt, zeros);
}

}  // namespace kolvane
