/*
 * Computes the expected formatted text on exact GMP integers. ReadExact splits the text into sign,
 * digits and scale. Whole types divide out the scale and convert with get_str in their base; other
 * types go through DecimalDigits for rounding and the percent shift. The sign, base prefix,
 * grouped digits, tail and fill are then put together to reach the width. No floating point is
 * used at any step, so ties round from the exact value.
 */
#include "format/format_reference.h"

#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>

namespace kolvane {

namespace {

// The most decimal digits a whole value may have under x, X, o or b. It is compared with the
// value's base-10 digits, so zeros leading the text do not count.
constexpr std::size_t kMostDigitsInBase = 100000;

// The value digits / 10^scale, negative or not, as the text wrote it.
struct ExactNumber {
  // This stays set when the digits are zero, so "-0" keeps its sign under decimal types.
  bool negative = false;
  mpz_class digits;
  // The count of fraction digits: "2.50" reads as digits 250 with scale 2.
  std::size_t scale = 0;
};

// Empty text fails, which rejects both "1." and ".5".
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// At most one sign is taken. A second '.' falls into the fraction and fails AllDigits. For
// example, "-007.50" reads as negative, digits 750, scale 2, with leading zeros lost in the
// integer.
std::optional<ExactNumber> ReadExact(std::string_view text) {
  ExactNumber number;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    number.negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  const std::string_view integer = text.substr(0, point);
  std::string_view fraction;
  if (point != std::string_view::npos) {
    fraction = text.substr(point + 1);
    if (!AllDigits(fraction)) return std::nullopt;
  }
  if (!AllDigits(integer)) return std::nullopt;
  number.scale = fraction.size();
  number.digits = mpz_class(std::string(integer) + std::string(fraction), 10);
  return number;
}

mpz_class PowerOfTen(std::size_t exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

// The digits of `number` as the point and digit strings a Decimal shows: exact, or rounded
// half away from zero to the format's places; "%" moves the point first.
void DecimalDigits(const ExactNumber& number, const NumberFormat& format, std::string& integer,
                   std::string& fraction) {
  mpz_class digits = number.digits;
  std::size_t scale = number.scale;
  if (format.type == FormatType::Percent) {
    // "%" moves the point two places right. It uses up to two fraction digits and then multiplies
    // by 10 for any shortfall: "0.125" becomes 125 at scale 1, which is 12.5, and "3" becomes 300
    // at scale 0.
    const std::size_t moved = std::min<std::size_t>(scale, 2);
    digits *= PowerOfTen(2 - moved);
    scale -= moved;
  }
  // Without a precision the number keeps all its fraction digits, so "1.50" with "" stays "1.50".
  const std::size_t places = format.precision.value_or(scale);
  mpz_class kept;
  if (places >= scale) {
    kept = digits * PowerOfTen(places - scale);
  } else {
    const mpz_class unit = PowerOfTen(scale - places);
    kept = digits / unit;
    // digits is the magnitude, so rounding up here rounds half away from zero. For 0.125 at two
    // places: unit 10, kept 12, remainder 5, and 10 >= 10 gives 13.
    if (2 * (digits % unit) >= unit) ++kept;
  }
  const mpz_class one = PowerOfTen(places);
  integer = mpz_class(kept / one).get_str();
  fraction = mpz_class(kept % one).get_str();
  // With no places, kept % 1 is "0", which must not show as a fraction.
  if (fraction == "0" && places == 0) fraction.clear();
  // Restores the zeros after the point that get_str drops: kept 50 at two places gives "50", and
  // kept 5 gives "05".
  fraction.insert(0, places - fraction.size(), '0');
}

// A whole type's base and the letter of its "#" prefix: 10 and none for d.
struct Radix {
  int base;
  char letter;
};

Radix RadixOf(FormatType type) {
  switch (type) {
    case FormatType::Hex:
      return {16, 'x'};
    case FormatType::HexUpper:
      return {16, 'X'};
    case FormatType::Octal:
      return {8, 'o'};
    case FormatType::Binary:
      return {2, 'b'};
    // Any type not listed gets base 10 and no prefix letter.
    default:
      return {10, '\0'};
  }
}

// Separators every `size` digits from the right.
std::string Grouped(const std::string& digits, std::size_t size, char separator) {
  // A '\0' separator means no grouping.
  if (separator == '\0') return digits;
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit whose count of remaining digits divides evenly by size:
    // "1234" with size 3 gives "1,234".
    if (i > 0 && (digits.size() - i) % size == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

std::size_t GroupedLength(std::size_t count, std::size_t size, char separator) {
  // The length Grouped would give for count digits, without building it: 7 digits in threes give 7
  // + 6 / 3 = 9 characters.
  return separator == '\0' ? count : count + (count - 1) / size;
}

// fill is a whole string, so a multi-byte fill is repeated as one unit and counts once toward the
// width.
std::string Repeated(const std::string& fill, std::size_t count) {
  std::string repeated;
  for (std::size_t i = 0; i < count; ++i) repeated += fill;
  return repeated;
}

}  // namespace

std::string ReferenceFormat(std::string_view numberText, const NumberFormat& format) {
  const std::optional<ExactNumber> number = ReadExact(numberText);
  if (!number) return "ERR";
  bool negative = number->negative;
  std::string integer;
  std::string tail;
  std::string prefix;
  std::size_t groupSize = 3;
  if (format.IsWholeType()) {
    const mpz_class unit = PowerOfTen(number->scale);
    // A nonzero fraction under a whole type is "ERR": "2.5" with x fails, while "3.000" gives 3.
    if (number->digits % unit != 0) return "ERR";
    const mpz_class whole = number->digits / unit;
    // A whole zero has no sign, so "-0" under d writes "0".
    negative = negative && whole != 0;
    const Radix radix = RadixOf(format.type);
    if (radix.base != 10) {
      if (whole.get_str().size() > kMostDigitsInBase) return "ERR";
      // Bases other than 10 group by four digits.
      groupSize = 4;
      if (format.basePrefix) prefix = {'0', radix.letter};
    }
    integer = whole.get_str(radix.base);
    if (format.type == FormatType::HexUpper) {
      std::transform(integer.begin(), integer.end(), integer.begin(),
                     [](char c) { return static_cast<char>(std::toupper(c)); });
    }
  } else {
    std::string fraction;
    DecimalDigits(*number, format, integer, fraction);
    if (!fraction.empty()) tail = "." + fraction;
    if (format.type == FormatType::Percent) tail += "%";
  }
  std::string sign;
  if (negative) {
    sign = "-";
  } else if (format.sign == FormatSign::Always) {
    sign = "+";
  } else if (format.sign == FormatSign::SpaceForPositive) {
    sign = " ";
  }
  // The width counts these bytes plus the digits. All of them are ASCII, so bytes and characters
  // agree.
  const std::size_t around = sign.size() + prefix.size() + tail.size();
  if (format.groupedZeroPadding) {
    // Zeros one at a time until the width is reached, grouped as the digits are.
    std::size_t count = integer.size();
    while (around + GroupedLength(count, groupSize, format.groupSeparator) < format.width) ++count;
    integer.insert(0, count - integer.size(), '0');
  }
  const std::string digits = Grouped(integer, groupSize, format.groupSeparator);
  const std::size_t length = around + digits.size();
  // A value already as wide as the width gets no fill.
  const std::size_t fills = format.width > length ? format.width - length : 0;
  std::size_t before = 0;
  std::size_t afterSign = 0;
  std::size_t after = 0;
  switch (format.align) {
    case FormatAlign::Left:
      after = fills;
      break;
    case FormatAlign::Right:
      before = fills;
      break;
    case FormatAlign::Center:
      // An odd fill count puts the extra fill after: "42" at "^5" has 3 fills, 1 before and 2
      // after.
      before = fills / 2;
      after = fills - before;
      break;
    case FormatAlign::AfterSign:
      afterSign = fills;
      break;
  }
  // Fill placed after the sign also follows the prefix: 255 with "*=#8x" gives "0x****ff".
  return Repeated(format.fill, before) + sign + prefix + Repeated(format.fill, afterSign) + digits +
         tail + Repeated(format.fill, after);
}

}  // namespace kolvane
