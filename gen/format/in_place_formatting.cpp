#include "gen/format/in_place_formatting.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "gen/format/digit_grouping.h"
#include "gen/format/number_parts.h"
#include "gen/format/padding.h"
#include "gen/format/radix_digits.h"

namespace kolvane {

namespace {

bool IsAll(std::string_view digits, char digit) {
  for (const char c : digits) {
    if (c != digit) return false;
  }
  return true;
}

char SignOf(bool negative, FormatSign sign) {
  if (negative) return '-';
  if (sign == FormatSign::Always) return '+';
  return sign == FormatSign::SpaceForPositive ? ' ' : '\0';
}

// Most values have no fill on at least two of their three sides: those cost one test.
char* Fill(char* at, char fill, std::size_t count) {
  if (count > 0) std::memset(at, fill, count);
  return at + count;
}

// The fill and sign before the digits; returns where the digits go.
char* WriteLead(char* at, char sign, const Padding& padding, char fill) {
  at = Fill(at, fill, padding.before);
  if (sign != '\0') *at++ = sign;
  return Fill(at, fill, padding.afterSign);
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
  if (format.type == FormatType::Decimal) {
    if (!IsAll(number.fraction, '0') || (number.negative && integer == "0")) return std::nullopt;
    digits.keptFraction = 0;
  } else if (format.type == FormatType::Fixed) {
    const std::size_t places = *format.precision;
    if (number.fraction.size() <= places) {
      digits.zeros = places - number.fraction.size();
      return digits;
    }
    digits.keptFraction = places;
    digits.roundUp = number.fraction[places] >= '5';
    if (digits.roundUp && IsAll(number.fraction.substr(0, places), '9') && IsAll(integer, '9')) {
      return std::nullopt;
    }
  }
  return digits;
}

// The point and the fraction digits and zeros after it.
std::size_t TailLength(const DecimalDigits& digits) {
  const std::size_t places = digits.keptFraction + digits.zeros;
  return places > 0 ? places + 1 : 0;
}

char* WriteZeros(char* at, const DecimalDigits& digits) {
  if (digits.zeros == 0) return at;
  if (digits.keptFraction == 0) *at++ = '.';
  return Fill(at, '0', digits.zeros);
}

// Adds one to the digits that end at `end`, passing over the point and separators.
void IncrementDigitsBefore(char* end) {
  for (char* at = end - 1;; --at) {
    if (*at == '9') {
      *at = '0';
    } else if (*at >= '0' && *at <= '8') {
      ++*at;
      return;
    }
  }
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
  char* const end = WriteZeros(integerEnd + fractionBlock, digits);
  if (digits.roundUp) IncrementDigitsBefore(end);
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
    default:
      return number.fraction.empty() && !(number.negative && integer == "0");
  }
}

// What writing in a base takes, gathered once by FormatType from Hex on: a load where asking
// the type would take a few branches a value.
struct Base {
  int bitsPerDigit;
  const char* symbols;
  std::string_view prefix;
};
constexpr Base BaseFacts(FormatType type) {
  return {BitsPerDigit(type), DigitSymbols(type == FormatType::HexUpper), BasePrefix(type)};
}
constexpr Base kBases[] = {
    BaseFacts(FormatType::Hex),
    BaseFacts(FormatType::HexUpper),
    BaseFacts(FormatType::Octal),
    BaseFacts(FormatType::Binary),
};

const Base& BaseOf(FormatType type) {
  return kBases[static_cast<int>(type) - static_cast<int>(FormatType::Hex)];
}

char* WritePrefix(char* at, std::string_view prefix) {
  std::memcpy(at, prefix.data(), 2);
  return at + 2;
}

char* WriteDigitsInBase(char* at, std::uint64_t whole, std::size_t digitCount, const Base& base) {
  WriteDigitsInBaseBefore(at + digitCount, whole, base.bitsPerDigit, base.symbols);
  return at + digitCount;
}

}  // namespace

bool RewriteDecimalInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format) {
  const DigitGrouping grouping = GroupingOf(format);
  const std::optional<NumberParts> number = ReadNumberParts(out, valueStart);
  if (!number) return false;
  const std::size_t textLength = out.size() - valueStart;
  if (IsAlreadyFormatted(out.data() + valueStart, textLength, *number, format, grouping)) {
    return true;
  }
  const std::optional<DecimalDigits> found =
      DecimalDigitsOf(out.data() + valueStart, *number, format);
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
  char* const end = WriteZeros(MoveDigits(value, digits, integerTo, grouping), digits);
  if (digits.roundUp) IncrementDigitsBefore(end);
  Fill(end, fill, padding.after);
  WriteLead(value, digits.sign, padding, fill);
  CutTo(out, valueStart, length);
  return true;
}

// Nothing is read from the text once the value is known: the result is written over it.
bool RewriteInBaseInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format) {
  const std::optional<NumberParts> read = ReadNumberParts(out, valueStart);
  if (!read) return false;
  const NumberParts& number = *read;
  if (number.integer.size() > kMaxSmallDecimalDigits || !IsAll(number.fraction, '0')) {
    return false;
  }
  const std::uint64_t whole = number.integerValue;
  const Base& base = BaseOf(format.type);
  const std::size_t digitCount = DigitCountInBase(whole, base.bitsPerDigit);
  const char sign = SignOf(number.negative && whole != 0, format.sign);
  const std::string_view prefix = format.basePrefix ? base.prefix : "";
  const std::size_t body = (sign != '\0' ? 1 : 0) + prefix.size() + digitCount;
  const std::size_t fillCount = format.width > body ? format.width - body : 0;
  const std::size_t length = body + fillCount;
  const Padding padding = SplitPadding(format.align, fillCount);
  const char fill = format.fill[0];
  GrowTo(out, valueStart, length);
  char* at = Fill(out.data() + valueStart, fill, padding.before);
  if (sign != '\0') *at++ = sign;
  if (!prefix.empty()) at = WritePrefix(at, prefix);
  at = WriteDigitsInBase(Fill(at, fill, padding.afterSign), whole, digitCount, base);
  Fill(at, fill, padding.after);
  CutTo(out, valueStart, length);
  return true;
}

}  // namespace kolvane
