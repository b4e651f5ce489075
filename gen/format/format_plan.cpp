#include "gen/format/format_plan.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

#include "gen/format/character_count.h"
#include "gen/format/list_items.h"
#include "gen/format/padding.h"
#include "gen/format/radix_digits.h"
#include "gen/format/rounding.h"
#include "gen/text/error_text.h"
#include "gen/text/number_parts.h"

namespace kolvane {

// What one value is written as, before fill and around the plan's prefix and suffix: views
// that never lie in the output, which is resized under them.
struct FormatPlan::Pieces {
  char sign = '\0';           // none
  std::string_view integer;   // digits in the output base, at least one
  std::string_view fraction;  // the fraction digits kept
  std::size_t zeros = 0;      // zeros after them
};

namespace {

// Holds a value's digits while the output is rewritten; kept from value to value as a cache,
// so that once grown, writing a value allocates nothing. No result depends on what it held.
std::string& Scratch() {
  thread_local std::string scratch;
  return scratch;
}

void WriteError(std::string& out, std::size_t valueStart) {
  out.resize(valueStart);
  out += kErrorText;
}

bool IsZeros(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  return digits.substr(first);
}

// A magnitude's decimal digits, the integer's and then the fraction's with no point between,
// in memory the writer may change: a rounding carries through them, and the byte before
// them takes a carry out of the first.
struct DecimalDigits {
  char* begin;
  std::size_t integerLength;
  std::size_t fractionLength;
};

// The digits copied with the point moved `shift` places right, zeros standing in for missing
// digits, into `local` when they fit, as nearly every value's do, else into Scratch(); the
// zeros left before the integer digits go.
template <std::size_t kLocalSize>
DecimalDigits GatherDigits(std::string_view integer, std::string_view fraction, std::size_t shift,
                           char (&local)[kLocalSize]) {
  const std::size_t fractionTaken = std::max(fraction.size(), shift);
  const std::size_t size = 1 + integer.size() + fractionTaken;
  char* room = local;
  if (size > kLocalSize) {
    Scratch().resize(size);
    room = Scratch().data();
  }
  DecimalDigits digits{room + 1, integer.size() + shift, fractionTaken - shift};
  std::memcpy(digits.begin, integer.data(), integer.size());
  char* const fractionAt = digits.begin + integer.size();
  if (!fraction.empty()) std::memcpy(fractionAt, fraction.data(), fraction.size());
  if (fractionTaken > fraction.size()) {
    std::memset(fractionAt + fraction.size(), '0', fractionTaken - fraction.size());
  }
  for (; digits.integerLength > 1 && digits.begin[0] == '0'; --digits.integerLength) {
    ++digits.begin;
  }
  return digits;
}

// Keeps `places` fraction digits, the magnitude rounded as rounding.h says; returns the
// zeros that must follow them.
std::size_t RoundTo(DecimalDigits& digits, std::size_t places) {
  if (digits.fractionLength <= places) return places - digits.fractionLength;
  const bool up = RoundsUp({digits.begin + digits.integerLength, digits.fractionLength}, places);
  digits.fractionLength = places;
  if (up && IncrementDigitsBefore(digits.begin, digits.begin + digits.integerLength + places)) {
    *--digits.begin = '1';
    ++digits.integerLength;
  }
  return 0;
}

}  // namespace

// The number formats come first, so that every text that is one is read as before.
FormatPlan::FormatPlan(std::optional<std::string_view> formatText) {
  if (!formatText) return;
  const std::optional<NumberFormat> format = ParseNumberFormat(*formatText);
  kind_ = format ? Kind::Number : Kind::Error;
  if (format) {
    SetNumberFormat(*format);
  } else if (!SetOtherFormat(*formatText)) {
    kind_ = Kind::Error;
  }
  mayWriteMarkerCharacters_ = kind_ != Kind::Error && (fill_ == "_" || fill_ == "|");
  for (const std::string& item : items_) {
    mayWriteMarkerCharacters_ |= item.find_first_of("_|") != std::string::npos;
  }
}

bool FormatPlan::SetOtherFormat(std::string_view formatText) {
  if (const std::optional<SpelledFormat> spelled = ParseSpelledFormat(formatText)) {
    kind_ = Kind::Spelled;
    spelled_ = spelled->form;
    fill_ = spelled->padding.fill;
    align_ = spelled->padding.align;
    width_ = spelled->padding.width;
  } else if (const std::optional<DateExample> date = ParseDateExample(formatText)) {
    kind_ = Kind::Date;
    date_ = *date;
  } else if (std::optional<std::vector<std::string>> items = ParseListItems(formatText)) {
    kind_ = Kind::List;
    items_ = std::move(*items);
  }
  return kind_ != Kind::Error;
}

void FormatPlan::SetNumberFormat(const NumberFormat& format) {
  fill_ = format.fill;
  align_ = format.align;
  sign_ = format.sign;
  width_ = format.width;
  grouping_ = GroupingOf(format);
  zeroLedGroups_ = format.groupedZeroPadding && grouping_.groupSize != 0;
  whole_ = format.IsWholeType();
  if (whole_ && format.type != FormatType::Decimal) {
    bitsPerDigit_ = BitsPerDigit(format.type);
    symbols_ = DigitSymbols(format.type == FormatType::HexUpper);
    if (format.basePrefix) prefix_ = BasePrefix(format.type);
  }
  places_ = whole_ ? 0 : format.precision;
  if (format.type == FormatType::Percent) {
    pointShift_ = 2;
    suffix_ = "%";
  }
}

void FormatPlan::AppendWhole(std::string& out, std::int64_t value) const {
  if (kind_ != Kind::Number) return AppendOtherWhole(out, value);
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  Pieces pieces;
  pieces.sign = SignOf(negative, sign_);
  // 64 binary digits, or 20 decimal ones and the zeros of the point's shift.
  char digits[64];
  char* const end = digits + sizeof digits;
  if (bitsPerDigit_ != 0) {
    const char* const begin = WriteDigitsInBaseBefore(end, magnitude, bitsPerDigit_, symbols_);
    pieces.integer = {begin, static_cast<std::size_t>(end - begin)};
  } else {
    char* digitsEnd = std::to_chars(digits, end, magnitude).ptr;
    if (magnitude != 0) digitsEnd = std::fill_n(digitsEnd, pointShift_, '0');
    pieces.integer = {digits, static_cast<std::size_t>(digitsEnd - digits)};
    pieces.zeros = places_.value_or(0);
  }
  WritePieces(out, out.size(), pieces);
}

// The digits the evaluator would write for `value`, read as its text would be. Written
// here digit by digit: a second use of to_chars in this file would take it out of line
// for the number formats too.
void FormatPlan::AppendOtherWhole(std::string& out, std::int64_t value) const {
  NumberParts number;
  number.negative = value < 0;
  number.integerValue =
      number.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char text[20];
  char* const end = text + sizeof text;
  char* begin = end;
  for (std::uint64_t left = number.integerValue; begin == end || left != 0; left /= 10) {
    *--begin = static_cast<char>('0' + left % 10);
  }
  number.integer = {begin, static_cast<std::size_t>(end - begin)};
  WriteOther(out, out.size(), number);
}

void FormatPlan::RewriteFormatted(std::string& out, std::size_t valueStart) const {
  if (kind_ != Kind::Number) return WriteOther(out, valueStart, ReadNumberParts(out, valueStart));
  RewriteNumberText(out, valueStart);
}

// Spells the value aside, in Scratch(), since `number` may lie in `out`; then pads it to the
// width in characters.
void FormatPlan::WriteOther(std::string& out, std::size_t valueStart,
                            const std::optional<NumberParts>& number) const {
  std::string& text = Scratch();
  text.clear();
  if (!number || !Spell(text, *number)) return WriteError(out, valueStart);
  const std::size_t characters = CountCharacters(text);
  const std::size_t fillCount = width_ > characters ? width_ - characters : 0;
  const Padding padding = SplitPadding(align_, fillCount);
  out.resize(valueStart + text.size() + fillCount * fill_.size());
  char* const at = WriteFill(out.data() + valueStart, padding.before);
  WriteFill(std::copy(text.begin(), text.end(), at), padding.after);
}

bool FormatPlan::Spell(std::string& text, const NumberParts& number) const {
  switch (kind_) {
    case Kind::Spelled:
      return AppendSpelled(text, spelled_, number);
    case Kind::Date:
      return AppendDateAfter(text, date_, number);
    case Kind::List:
      return AppendListItem(text, items_, number);
    case Kind::AsEvaluated:  // from AppendWhole alone: the integer as the evaluator writes it
      if (number.negative) text += '-';
      text += number.integer;
      return true;
    default:
      return false;  // a format that does not parse
  }
}

// The digits are taken out of `out`, onto the stack or into Scratch(), before it is written.
void FormatPlan::RewriteNumberText(std::string& out, std::size_t valueStart) const {
  const std::optional<NumberParts> number = ReadNumberParts(out, valueStart);
  if (!number || (whole_ && !IsZeros(number->fraction))) return WriteError(out, valueStart);
  if (bitsPerDigit_ != 0) return RewriteInBase(out, valueStart, *number);
  // Past the digit that decides the rounding, no digit changes the result.
  const std::string_view fraction =
      places_ ? number->fraction.substr(0, pointShift_ + *places_ + 1) : number->fraction;
  char local[64];
  DecimalDigits digits = GatherDigits(number->integer, fraction, pointShift_, local);
  Pieces pieces;
  if (places_) pieces.zeros = RoundTo(digits, *places_);
  pieces.integer = {digits.begin, digits.integerLength};
  pieces.fraction = {digits.begin + digits.integerLength, digits.fractionLength};
  // A whole value's zero has no sign; a decimal keeps the one written, "-0" too.
  pieces.sign = SignOf(number->negative && !(whole_ && pieces.integer == "0"), sign_);
  WritePieces(out, valueStart, pieces);
}

void FormatPlan::RewriteInBase(std::string& out, std::size_t valueStart,
                               const NumberParts& number) const {
  const std::string_view integer = WithoutLeadingZeros(number.integer);
  Pieces pieces;
  pieces.sign = SignOf(number.negative && integer != "0", sign_);
  char digits[64];
  if (integer.size() <= kMaxSmallDecimalDigits) {
    char* const end = digits + sizeof digits;
    const char* const begin =
        WriteDigitsInBaseBefore(end, SmallDecimalValue(integer), bitsPerDigit_, symbols_);
    pieces.integer = {begin, static_cast<std::size_t>(end - begin)};
  } else if (integer.size() <= kMaxDecimalDigitsInBase) {
    std::string& scratch = Scratch();
    scratch.clear();
    AppendWholeDigitsInBase(scratch, integer, bitsPerDigit_, symbols_);
    pieces.integer = scratch;
  } else {
    return WriteError(out, valueStart);
  }
  WritePieces(out, valueStart, pieces);
}

// Sizes the value with its fill, grows or cuts `out` to end there, and writes it left to
// right.
void FormatPlan::WritePieces(std::string& out, std::size_t valueStart, const Pieces& pieces) const {
  const std::size_t places = pieces.fraction.size() + pieces.zeros;
  const std::size_t around = (pieces.sign != '\0' ? 1 : 0) + prefix_.size() +
                             (places > 0 ? places + 1 : 0) + suffix_.size();
  const std::size_t digitCount =
      zeroLedGroups_ ? ZeroLedDigitCount(pieces.integer.size(),
                                         width_ > around ? width_ - around : 0, grouping_)
                     : pieces.integer.size();
  const std::size_t integerLength = GroupedLength(digitCount, grouping_);
  const std::size_t length = around + integerLength;
  const std::size_t fillCount = width_ > length ? width_ - length : 0;
  const Padding padding = SplitPadding(align_, fillCount);
  out.resize(valueStart + length + fillCount * fill_.size());
  char* at = WriteFill(out.data() + valueStart, padding.before);
  if (pieces.sign != '\0') *at++ = pieces.sign;
  at = std::copy(prefix_.begin(), prefix_.end(), at);
  at = WriteFill(at, padding.afterSign) + integerLength;
  WriteGroupedDigitsBefore(at, pieces.integer, digitCount, grouping_);
  if (places > 0) {
    *at++ = '.';
    at = std::copy(pieces.fraction.begin(), pieces.fraction.end(), at);
    at = std::fill_n(at, pieces.zeros, '0');
  }
  at = std::copy(suffix_.begin(), suffix_.end(), at);
  WriteFill(at, padding.after);
}

// Most values have no fill on at least two of their three sides: those cost a test, not a
// call to memset.
char* FormatPlan::WriteFill(char* at, std::size_t count) const {
  if (count == 0) return at;
  if (fill_.size() == 1) return std::fill_n(at, count, fill_[0]);
  for (std::size_t i = 0; i < count; ++i) at = std::copy(fill_.begin(), fill_.end(), at);
  return at;
}

}  // namespace kolvane
