#include "gen/format/number_formatting.h"

#include <algorithm>
#include <optional>

#include "gen/format/digit_grouping.h"
#include "gen/format/fixed_point.h"
#include "gen/format/padding.h"
#include "gen/format/percent_scaling.h"
#include "gen/format/radix_digits.h"
#include "gen/format/rounding.h"
#include "gen/text/error_text.h"
#include "gen/text/number_parts.h"

namespace kolvane {

namespace {

bool IsZeros(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// A number cut into what padding goes around: sign and prefix, the integer digits (grouped
// later) and what follows them. Views into the number text or into FormattingBuffers.
struct NumberPieces {
  char sign = '\0';  // none
  std::string_view prefix;
  std::string_view integer;
  std::string_view tail;
};

// What the pieces of a value point into when they are not in its text, kept from value to
// value: once grown, formatting a value allocates nothing.
struct FormattingBuffers {
  std::string integer;
  std::string tail;
  FixedDigits fixed;
};

FormattingBuffers& Buffers() {
  thread_local FormattingBuffers buffers;
  return buffers;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
  if (digits[0] != '0') return digits;  // the evaluator writes no leading zero
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : digits.substr(first);
}

// As an int: a zero has no sign, and only a value without a fraction, and in a base only one
// of at most kMaxDecimalDigitsInBase digits, has digits.
std::optional<NumberPieces> WholePieces(const NumberParts& number, const NumberFormat& format,
                                        SmallDigitBuffer& smallDigits) {
  if (!IsZeros(number.fraction)) return std::nullopt;
  NumberPieces pieces;
  pieces.integer = WithoutLeadingZeros(number.integer);
  pieces.sign = SignOf(number.negative && pieces.integer != "0", format.sign);
  if (format.basePrefix) pieces.prefix = BasePrefix(format.type);
  if (format.type == FormatType::Decimal) return pieces;
  const int bits = BitsPerDigit(format.type);
  const bool upperCase = format.type == FormatType::HexUpper;
  if (pieces.integer.size() > kMaxDecimalDigitsInBase) return std::nullopt;
  if (pieces.integer.size() <= kMaxSmallDecimalDigits) {
    pieces.integer = SmallWholeDigitsInBase(pieces.integer, bits, upperCase, smallDigits);
    return pieces;
  }
  std::string& digits = Buffers().integer;
  digits.clear();
  AppendWholeDigitsInBase(digits, pieces.integer, bits, upperCase);
  pieces.integer = digits;
  return pieces;
}

// The fraction with its point, kept as written: a view into the number text.
std::string_view WrittenTail(const NumberParts& number) {
  if (number.fraction.empty()) return {};
  return {number.fraction.data() - 1, number.fraction.size() + 1};
}

// As a Decimal: the sign is the written one, "-0" included.
NumberPieces FractionPieces(const NumberParts& number, const NumberFormat& format) {
  NumberPieces pieces;
  pieces.sign = SignOf(number.negative, format.sign);
  // Digits that need no zero added, no digit moved and no rounding up are the number
  // text's own.
  if (format.type != FormatType::Percent) {
    const std::size_t places = format.precision.value_or(number.fraction.size());
    const std::size_t written = number.fraction.size();
    if (written >= places && !RoundsUp(number.fraction, places)) {
      pieces.integer = WithoutLeadingZeros(number.integer);
      pieces.tail = WrittenTail(number).substr(0, places == 0 ? 0 : places + 1);
      return pieces;
    }
  }
  const bool percent = format.type == FormatType::Percent;
  FormattingBuffers& buffers = Buffers();
  WriteFixedDigits(buffers.fixed, number.integer, number.fraction, format.precision);
  pieces.integer = buffers.fixed.integer;
  buffers.tail.clear();
  if (!buffers.fixed.fraction.empty()) buffers.tail.append(".").append(buffers.fixed.fraction);
  if (percent) buffers.tail += '%';
  pieces.tail = buffers.tail;
  return pieces;
}

// Appending nothing still costs a call, and most values have no sign, prefix, tail or fill.
void AppendIfAny(std::string& out, std::string_view text) {
  if (!text.empty()) out.append(text);
}

void AppendSign(std::string& out, char sign) {
  if (sign != '\0') out += sign;
}

void AppendFillCharacters(std::string& out, const NumberFormat& format, std::size_t count) {
  if (format.fill.size() == 1) {
    out.append(count, format.fill[0]);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) out += format.fill;
}

// Most values have no fill on at least two of their three sides: those cost one test.
void AppendFill(std::string& out, const NumberFormat& format, std::size_t count) {
  if (count > 0) AppendFillCharacters(out, format, count);
}

void AppendPadded(std::string& out, const NumberPieces& pieces, const NumberFormat& format) {
  const DigitGrouping grouping = GroupingOf(format);
  const std::size_t around =
      (pieces.sign != '\0' ? 1 : 0) + pieces.prefix.size() + pieces.tail.size();
  if (format.groupedZeroPadding) {
    AppendSign(out, pieces.sign);
    AppendIfAny(out, pieces.prefix);
    const std::size_t minWidth = format.width > around ? format.width - around : 0;
    AppendGroupedDigits(out, pieces.integer, grouping, minWidth);
    AppendIfAny(out, pieces.tail);
    return;
  }
  const std::size_t length = around + GroupedLength(pieces.integer.size(), grouping);
  const Padding padding =
      SplitPadding(format.align, format.width > length ? format.width - length : 0);
  AppendFill(out, format, padding.before);
  AppendSign(out, pieces.sign);
  AppendIfAny(out, pieces.prefix);
  AppendFill(out, format, padding.afterSign);
  AppendGroupedDigits(out, pieces.integer, grouping, 0);
  AppendIfAny(out, pieces.tail);
  AppendFill(out, format, padding.after);
}

// Any value in any format, appended piece by piece: the way for what FormatInPlace leaves.
// Under "%" `numberText` is first scaled where it stands.
void AppendFormattedGenerally(std::string& out, std::string& numberText,
                              const NumberFormat& format) {
  std::optional<NumberParts> number = ReadNumberParts(numberText, 0);
  if (number && format.type == FormatType::Percent) {
    ScaleByHundredInPlace(numberText, *number);
    number = ReadNumberParts(numberText, 0);
  }
  if (!number) {
    out += kErrorText;
    return;
  }
  SmallDigitBuffer smallDigits;
  const std::optional<NumberPieces> pieces = format.IsWholeType()
                                                 ? WholePieces(*number, format, smallDigits)
                                                 : FractionPieces(*number, format);
  if (!pieces) {
    out += kErrorText;
    return;
  }
  AppendPadded(out, *pieces, format);
}

std::string& AsideText() {
  thread_local std::string aside;
  return aside;
}

}  // namespace

void FormatTrailingNumberGenerally(std::string& out, std::size_t valueStart,
                                   const NumberFormat& format) {
  std::string& aside = AsideText();
  aside.assign(out, valueStart);
  out.resize(valueStart);
  AppendFormattedGenerally(out, aside, format);
}

void AppendFormattedNumber(std::string& out, std::string_view numberText,
                           const NumberFormat& format) {
  const std::size_t valueStart = out.size();
  out += numberText;
  FormatTrailingNumber(out, valueStart, format);
}

std::string FormatNumberText(std::string_view numberText, const NumberFormat& format) {
  std::string out;
  AppendFormattedNumber(out, numberText, format);
  return out;
}

}  // namespace kolvane
