#include "gen/format/in_place_formatting.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "gen/format/digit_grouping.h"
#include "gen/format/padding.h"
#include "gen/format/percent_scaling.h"
#include "gen/format/radix_digits.h"
#include "gen/format/rounding.h"
#include "gen/format/whole_value_writing.h"
#include "gen/text/number_parts.h"

namespace kolvane {

namespace {

bool IsAll(std::string_view digits, char digit) {
  for (const char c : digits) {
    if (c != digit) return false;
  }
  return true;
}

// Makes `out` hold `length` characters from `valueStart` on: grown before the value is
// written, cut after.
void GrowTo(std::string& out, std::size_t valueStart, std::size_t length) {
  if (valueStart + length > out.size()) out.resize(valueStart + length);
}
void CutTo(std::string& out, std::size_t valueStart, std::size_t length) {
  if (valueStart + length < out.size()) out.resize(valueStart + length);
}

// What a decimal value keeps of its text, from where its integer digits start: those digits,
// `keptFraction` fraction digits with the point before them, then `zeros` zeros (with a
// point when no digit is kept), and a rounding up in the last place.
struct DecimalDigits {
  char sign = '\0';
  std::size_t integerAt = 0;
  std::size_t integerLength = 0;
  std::size_t keptFraction = 0;
  std::size_t zeros = 0;
  bool roundUp = false;
  bool percent = false;  // a "%" after the digits
};

// Nothing for what the general way does: a whole type given a fraction or "-0", leading
// zeros, or a carry that makes the integer part longer.
std::optional<DecimalDigits> DecimalDigitsOf(const char* text, const NumberParts& number,
                                             const NumberFormat& format) {
  const std::string_view integer = number.integer;
  if (integer.size() > 1 && integer[0] == '0') return std::nullopt;
  DecimalDigits digits;
  digits.sign = SignOf(number.negative, format.sign);
  digits.integerAt = static_cast<std::size_t>(integer.data() - text);
  digits.integerLength = integer.size();
  digits.keptFraction = number.fraction.size();
  digits.percent = format.type == FormatType::Percent;
  if (format.type == FormatType::Decimal) {
    if (!IsAll(number.fraction, '0') || (number.negative && integer == "0")) return std::nullopt;
    digits.keptFraction = 0;
  } else if (format.precision) {
    const std::size_t places = *format.precision;
    if (number.fraction.size() <= places) {
      digits.zeros = places - number.fraction.size();
      return digits;
    }
    digits.keptFraction = places;
    digits.roundUp = RoundsUp(number.fraction, places);
    if (digits.roundUp && IsAll(number.fraction.substr(0, places), '9') && IsAll(integer, '9')) {
      return std::nullopt;
    }
  }
  return digits;
}

// The point, the fraction digits and zeros after it, and the "%".
std::size_t TailLength(const DecimalDigits& digits) {
  const std::size_t places = digits.keptFraction + digits.zeros;
  return (places > 0 ? places + 1 : 0) + (digits.percent ? 1 : 0);
}

char* WriteZeros(char* at, const DecimalDigits& digits) {
  if (digits.zeros == 0) return at;
  if (digits.keptFraction == 0) *at++ = '.';
  return Fill(at, '0', digits.zeros);
}

// Ends the value that starts at `value` after the kept digits that end at `at`: its zeros, the
// rounding up, then the "%"; returns where it ends.
char* FinishDigits(char* value, char* at, const DecimalDigits& digits) {
  char* end = WriteZeros(at, digits);
  if (digits.roundUp) IncrementDigitsBefore(value, end);
  if (digits.percent) *end++ = '%';
  return end;
}

// Where the integer digits end once grouped in threes, or not grouped.
std::size_t GroupedIntegerLength(const DecimalDigits& digits, const DigitGrouping& grouping) {
  const std::size_t count = digits.integerLength;
  return grouping.groupSize == 0 || count == 0 ? count : count + (count - 1) / 3;
}

// The integer digits grouped in threes, from the text at `digits` to end at `end`.
char* WriteIntegerBefore(char* end, const char* digits, std::size_t count,
                         const DigitGrouping& grouping) {
  if (grouping.groupSize == 0) {
    end -= count;
    if (end != digits) std::memmove(end, digits, count);
    return end;
  }
  return WriteGroupsBefore<3>(end, {digits, count}, grouping.separator);
}

// The sign and digits where the text has them, as most values without fill leave them: only
// separators, zeros and a rounding up to write, the digits moving right for the separators.
void RewriteWhereTheyStand(std::string& out, std::size_t valueStart, const DecimalDigits& digits,
                           const DigitGrouping& grouping, std::size_t length) {
  GrowTo(out, valueStart, length);
  char* const value = out.data() + valueStart;
  if (digits.sign != '\0') value[0] = digits.sign;
  char* const integer = value + digits.integerAt;
  char* const integerEnd = integer + GroupedIntegerLength(digits, grouping);
  const std::size_t fractionBlock = digits.keptFraction > 0 ? digits.keptFraction + 1 : 0;
  if (grouping.groupSize != 0) {
    if (fractionBlock > 0) std::memmove(integerEnd, integer + digits.integerLength, fractionBlock);
    WriteIntegerBefore(integerEnd, integer, digits.integerLength, grouping);
  }
  FinishDigits(value, integerEnd + fractionBlock, digits);
  CutTo(out, valueStart, length);
}

// A memmove, byte by byte for the few bytes a value mostly has: a call to memmove for a move
// of a few bytes over themselves costs more than the move.
void MoveBytes(char* to, const char* from, std::size_t count) {
  if (to == from) return;
  if (count > 32) {
    std::memmove(to, from, count);
  } else if (to > from) {
    for (std::size_t i = count; i > 0; --i) to[i - 1] = from[i - 1];
  } else {
    for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
  }
}

// Moves the integer digits, and the point and kept fraction digits after them, so that the
// integer starts at `integerTo`; returns the end of what moved. Ungrouped, they move as one
// block either way; grouped, the fraction first and then the groups from the right, which
// the caller makes sure move right or stay.
char* MoveDigits(char* value, const DecimalDigits& digits, std::size_t integerTo,
                 const DigitGrouping& grouping) {
  const std::size_t fractionBlock = digits.keptFraction > 0 ? digits.keptFraction + 1 : 0;
  char* const integer = value + digits.integerAt;
  if (grouping.groupSize == 0) {
    const std::size_t block = digits.integerLength + fractionBlock;
    MoveBytes(value + integerTo, integer, block);
    return value + integerTo + block;
  }
  char* const integerEnd = value + integerTo + GroupedIntegerLength(digits, grouping);
  if (fractionBlock > 0) std::memmove(integerEnd, integer + digits.integerLength, fractionBlock);
  WriteIntegerBefore(integerEnd, integer, digits.integerLength, grouping);
  return integerEnd + fractionBlock;
}

// A value whose text is already its result, as most are in a format that only pads them once
// they fill the width: a number written without "+" or leading zeros, in the places the
// format asks for, with no sign to add and nothing to group.
bool IsAlreadyFormatted(const char* text, std::size_t textLength, const NumberParts& number,
                        const NumberFormat& format, const DigitGrouping& grouping) {
  if (textLength < format.width || grouping.groupSize != 0) return false;
  if (format.sign != FormatSign::NegativeOnly || number.integer.data() != text + number.negative) {
    return false;
  }
  const std::string_view integer = number.integer;
  if (integer.size() > 1 && integer[0] == '0') return false;
  switch (format.type) {
    case FormatType::Exact:
      return true;
    case FormatType::Fixed:
      return number.fraction.size() == *format.precision;
    case FormatType::Percent:
      return false;
    default:
      return number.fraction.empty() && !(number.negative && integer == "0");
  }
}

}  // namespace

// The text is kept aside, so that a value left to the general way is handed back unchanged.
bool RewritePercentInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format) {
  constexpr std::size_t kLongestKept = 40;
  const std::size_t textLength = out.size() - valueStart;
  const std::optional<NumberParts> number = ReadNumberParts(out, valueStart);
  if (!number || textLength > kLongestKept) return false;
  char kept[kLongestKept];
  std::memcpy(kept, out.data() + valueStart, textLength);
  ScaleByHundredInPlace(out, *number);
  if (RewriteDecimalInPlace(out, valueStart, format)) return true;
  out.resize(valueStart);
  out.append(kept, textLength);
  return false;
}

bool RewriteDecimalInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format) {
  const DigitGrouping grouping = GroupingOf(format);
  const std::optional<NumberParts> read = ReadNumberParts(out, valueStart);
  if (!read) return false;
  const NumberParts& number = *read;
  const std::size_t textLength = out.size() - valueStart;
  if (IsAlreadyFormatted(out.data() + valueStart, textLength, number, format, grouping)) {
    return true;
  }
  const std::optional<DecimalDigits> found =
      DecimalDigitsOf(out.data() + valueStart, number, format);
  if (!found) return false;
  const DecimalDigits& digits = *found;
  const std::size_t signLength = digits.sign != '\0' ? 1 : 0;
  const std::size_t body = signLength + GroupedIntegerLength(digits, grouping) + TailLength(digits);
  const std::size_t fillCount = format.width > body ? format.width - body : 0;
  if (fillCount == 0 && digits.integerAt == signLength) {
    RewriteWhereTheyStand(out, valueStart, digits, grouping, body);
    return true;
  }
  const Padding padding = SplitPadding(format.align, fillCount);
  const std::size_t integerTo = padding.before + signLength + padding.afterSign;
  if (grouping.groupSize != 0 && integerTo < digits.integerAt) return false;
  const std::size_t length = body + fillCount;
  const char fill = format.fill[0];
  GrowTo(out, valueStart, length);
  char* const value = out.data() + valueStart;
  char* const end = FinishDigits(value, MoveDigits(value, digits, integerTo, grouping), digits);
  Fill(end, fill, padding.after);
  WriteLead(value, digits.sign, "", padding, fill);
  CutTo(out, valueStart, length);
  return true;
}

bool GroupWholeInPlace(std::string& out, std::size_t valueStart, char separator) {
  const std::size_t first = valueStart + (out[valueStart] == '-' ? 1 : 0);
  const std::size_t count = out.size() - first;
  if (count == 0 || (out[first] == '0' && count > 1)) return false;
  for (std::size_t i = first; i < out.size(); ++i) {
    if (static_cast<unsigned char>(out[i] - '0') > 9) return false;
  }
  if (count <= 3) return true;
  out.resize(out.size() + (count - 1) / 3);
  WriteGroupsBefore<3>(out.data() + out.size(), {out.data() + first, count}, separator);
  return true;
}

bool RewriteInBaseInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format) {
  const std::optional<NumberParts> number = ReadNumberParts(out, valueStart);
  if (!number || number->integer.size() > kMaxSmallDecimalDigits ||
      number->fraction.find_first_not_of('0') != std::string_view::npos) {
    return false;
  }
  const auto magnitude = static_cast<std::int64_t>(number->integerValue);
  return WriteWholeValue(out, valueStart, number->negative ? -magnitude : magnitude, format);
}

}  // namespace kolvane
