/*
 * Fills FixedDigits with a magnitude's digits, rounded to a number of places when one is given.
 * The integer part is then stripped of leading zeros, and both strings are reused in place.
 */
#include "gen/format/fixed_point.h"

#include "gen/format/rounding.h"

namespace kolvane {

namespace {

// Adds one to the last digit of `digits`, carrying; "99" becomes "100".
void IncrementDigits(std::string& digits) {
  // A carry out of every digit is taken as the case where a 1 must lead.
  if (IncrementDigitsBefore(digits.data(), digits.data() + digits.size())) {
    digits.insert(digits.begin(), '1');
  }
}

void RoundToPlaces(FixedDigits& digits, std::size_t places) {
  // A fraction no longer than `places` is only padded with zeros.
  if (digits.fraction.size() <= places) {
    digits.fraction.append(places - digits.fraction.size(), '0');
    return;
  }
  const bool roundUp = RoundsUp(digits.fraction, places);
  digits.fraction.resize(places);
  if (!roundUp) return;
  // Joins the integer and kept fraction so that one increment carries across the point. 9.996 to 2
  // places gives 999, then 1000, which splits into 10 and 00.
  digits.integer += digits.fraction;
  IncrementDigits(digits.integer);
  digits.fraction.assign(digits.integer, digits.integer.size() - places, places);
  digits.integer.resize(digits.integer.size() - places);
}

void StripLeadingZeros(std::string& digits) {
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  // All zeros, or no digits at all, leave "0".
  digits.erase(0, firstNonZero == std::string::npos ? digits.size() : firstNonZero);
  if (digits.empty()) digits += '0';
}

}  // namespace

void WriteFixedDigits(FixedDigits& digits, std::string_view integerDigits,
                      std::string_view fractionDigits, std::optional<std::size_t> places) {
  digits.integer.assign(integerDigits);
  digits.fraction.assign(fractionDigits);
  if (places) RoundToPlaces(digits, *places);
  StripLeadingZeros(digits.integer);
}

}  // namespace kolvane
