#include "gen/format/number_formatting.h"

#include <algorithm>
#include <optional>

#include "eval/evaluator_settings.h"
#include "gen/format/digit_grouping.h"
#include "gen/format/fixed_point.h"
#include "gen/format/radix_digits.h"

namespace kolvane {

namespace {

struct NumberParts {
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;
};

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<NumberParts> ReadNumberText(std::string_view text) {
  NumberParts parts;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    parts.negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  parts.integer = text.substr(0, point);
  if (point != std::string_view::npos) {
    parts.fraction = text.substr(point + 1);
    if (!IsDigits(parts.fraction)) return std::nullopt;
  }
  if (!IsDigits(parts.integer)) return std::nullopt;
  return parts;
}

bool IsZeros(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// A number cut into what padding goes around: sign and prefix, the integer digits (grouped
// later) and what follows them.
struct NumberPieces {
  std::string lead;
  std::string integer;
  std::string tail;
};

std::string_view SignText(bool negative, FormatSign sign) {
  if (negative) return "-";
  if (sign == FormatSign::Always) return "+";
  return sign == FormatSign::SpaceForPositive ? " " : "";
}

std::string_view BasePrefix(FormatType type) {
  switch (type) {
    case FormatType::Hex:
      return "0x";
    case FormatType::HexUpper:
      return "0X";
    case FormatType::Octal:
      return "0o";
    case FormatType::Binary:
      return "0b";
    default:
      return "";
  }
}

int BitsPerDigit(FormatType type) {
  switch (type) {
    case FormatType::Octal:
      return 3;
    case FormatType::Binary:
      return 1;
    default:
      return 4;
  }
}

// As an int: a zero has no sign, and only a value without a fraction has digits.
std::optional<NumberPieces> WholePieces(const NumberParts& number, const NumberFormat& format) {
  if (!IsZeros(number.fraction)) return std::nullopt;
  const bool zero = IsZeros(number.integer);
  NumberPieces pieces;
  pieces.lead = SignText(number.negative && !zero, format.sign);
  if (format.basePrefix) pieces.lead += BasePrefix(format.type);
  const std::string_view magnitude =
      zero ? "0" : number.integer.substr(number.integer.find_first_not_of('0'));
  pieces.integer = format.type == FormatType::Decimal
                       ? std::string(magnitude)
                       : WholeDigitsInBase(magnitude, BitsPerDigit(format.type),
                                           format.type == FormatType::HexUpper);
  return pieces;
}

// As a Decimal: the sign is the written one, "-0" included.
NumberPieces FractionPieces(const NumberParts& number, const NumberFormat& format) {
  const bool percent = format.type == FormatType::Percent;
  FixedDigits digits =
      ToFixedDigits(number.integer, number.fraction, percent ? 2 : 0, format.precision);
  NumberPieces pieces;
  pieces.lead = SignText(number.negative, format.sign);
  pieces.integer = std::move(digits.integer);
  if (!digits.fraction.empty()) pieces.tail = "." + digits.fraction;
  if (percent) pieces.tail += '%';
  return pieces;
}

std::size_t GroupSize(const NumberFormat& format) {
  if (format.groupSeparator == '\0') return 0;
  const bool baseDigits = format.IsWholeType() && format.type != FormatType::Decimal;
  return baseDigits ? 4 : 3;
}

void AppendFill(std::string& out, const NumberFormat& format, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out += format.fill;
}

void AppendPadded(std::string& out, const NumberPieces& pieces, const NumberFormat& format) {
  const std::size_t groupSize = GroupSize(format);
  const std::size_t around = pieces.lead.size() + pieces.tail.size();
  if (format.groupedZeroPadding) {
    out += pieces.lead;
    const std::size_t minWidth = format.width > around ? format.width - around : 0;
    AppendGroupedDigits(out, pieces.integer, groupSize, format.groupSeparator, minWidth);
    out += pieces.tail;
    return;
  }
  const std::size_t length = around + GroupedLength(pieces.integer.size(), groupSize);
  const std::size_t padding = format.width > length ? format.width - length : 0;
  const std::size_t before = format.align == FormatAlign::Right    ? padding
                             : format.align == FormatAlign::Center ? padding / 2
                                                                   : 0;
  AppendFill(out, format, before);
  out += pieces.lead;
  if (format.align == FormatAlign::AfterSign) AppendFill(out, format, padding);
  AppendGroupedDigits(out, pieces.integer, groupSize, format.groupSeparator, 0);
  out += pieces.tail;
  if (format.align == FormatAlign::Left || format.align == FormatAlign::Center) {
    AppendFill(out, format, padding - before);
  }
}

}  // namespace

void AppendFormattedNumber(std::string& out, std::string_view numberText,
                           const NumberFormat& format) {
  const std::optional<NumberParts> number = ReadNumberText(numberText);
  if (!number) {
    out += kErrorText;
    return;
  }
  const std::optional<NumberPieces> pieces =
      format.IsWholeType() ? WholePieces(*number, format) : FractionPieces(*number, format);
  if (!pieces) {
    out += kErrorText;
    return;
  }
  AppendPadded(out, *pieces, format);
}

std::string FormatNumberText(std::string_view numberText, const NumberFormat& format) {
  std::string out;
  AppendFormattedNumber(out, numberText, format);
  return out;
}

}  // namespace kolvane
