/*
 * Writes a whole value in Roman numerals by greedy subtraction over a table ordered from 1000
 * down, with subtractive pairs such as 900 and 4 among the steps.
 */
#include "gen/format/roman_numerals.h"

#include <cstdint>
#include <string_view>

#include "gen/format/whole_value.h"

namespace kolvane {

namespace {

struct RomanStep {
  std::uint64_t value;
  std::string_view capital;
  std::string_view small;
};

constexpr RomanStep kSteps[] = {
    {1000, "M", "m"}, {900, "CM", "cm"}, {500, "D", "d"},  {400, "CD", "cd"}, {100, "C", "c"},
    {90, "XC", "xc"}, {50, "L", "l"},    {40, "XL", "xl"}, {10, "X", "x"},    {9, "IX", "ix"},
    {5, "V", "v"},    {4, "IV", "iv"},   {1, "I", "i"},
};

}  // namespace

bool AppendRomanNumeral(std::string& out, const NumberParts& value, bool small) {
  const std::optional<std::uint64_t> magnitude = WholeMagnitudeBelow(value, 4000);
  // Zero and negatives are refused here, as is any value for which WholeMagnitudeBelow gives
  // nothing.
  if (!magnitude || *magnitude == 0 || value.negative) return false;
  std::uint64_t left = *magnitude;
  for (const RomanStep& step : kSteps) {
    // Each step repeats while it fits: 48 takes XL, V, I, I, I.
    for (; left >= step.value; left -= step.value) out += small ? step.small : step.capital;
  }
  return true;
}

}  // namespace kolvane
