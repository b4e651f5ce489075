#include "gen/format/fixed_point.h"

#include <algorithm>

namespace kolvane {

namespace {

// Adds one to the last digit of `digits`, carrying; "99" becomes "100".
void IncrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Half away from zero: on the magnitude, a first dropped digit of 5 or more rounds up.
void RoundToPlaces(FixedDigits& digits, std::size_t places) {
  if (digits.fraction.size() <= places) {
    digits.fraction.append(places - digits.fraction.size(), '0');
    return;
  }
  const bool roundUp = digits.fraction[places] >= '5';
  digits.fraction.resize(places);
  if (!roundUp) return;
  digits.integer += digits.fraction;
  IncrementDigits(digits.integer);
  digits.fraction.assign(digits.integer, digits.integer.size() - places, places);
  digits.integer.resize(digits.integer.size() - places);
}

void StripLeadingZeros(std::string& digits) {
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  digits.erase(0, firstNonZero == std::string::npos ? digits.size() : firstNonZero);
  if (digits.empty()) digits += '0';
}

}  // namespace

void WriteFixedDigits(FixedDigits& digits, std::string_view integerDigits,
                      std::string_view fractionDigits, std::size_t shift,
                      std::optional<std::size_t> places) {
  const std::size_t movedDigits = std::min(shift, fractionDigits.size());
  digits.integer.assign(integerDigits);
  digits.integer.append(fractionDigits.substr(0, movedDigits));
  digits.integer.append(shift - movedDigits, '0');
  digits.fraction.assign(fractionDigits.substr(movedDigits));
  if (places) RoundToPlaces(digits, *places);
  StripLeadingZeros(digits.integer);
}

}  // namespace kolvane
