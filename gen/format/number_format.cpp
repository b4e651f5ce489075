/*
 * Parses a format text in two stages. ReadFormat walks it once with a FormatReader cursor and
 * records each optional field as written in a WrittenFormat. It refuses any leftover character,
 * and any width or precision past its limit. ParseNumberFormat copies over the fields that need no
 * further reading. The type letter then chooses WholeFormat or FractionFormat, which apply the
 * rules tying the zero flag, fill and align together. ParseTextPadding uses the same reader for
 * fill, align and width alone.
 */
#include "gen/format/number_format.h"

#include "gen/text/character_length.h"
#include "gen/text/digit.h"

namespace kolvane {

namespace {

// The parts of a format as written, before the rules that tie them together.
struct WrittenFormat {
  std::optional<std::string> fill;
  std::optional<FormatAlign> align;
  FormatSign sign = FormatSign::NegativeOnly;
  bool basePrefix = false;
  bool zeroFlag = false;
  bool widthStartsWithZero = false;
  std::size_t width = 0;
  char groupSeparator = '\0';
  std::optional<std::size_t> precision;
  std::optional<char> type;
};

class FormatReader {
 public:
  explicit FormatReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  bool Peek(char c) const { return !AtEnd() && text_[at_] == c; }
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++at_;
    return true;
  }
  std::optional<char> TakeOneOf(std::string_view choices) {
    if (AtEnd() || choices.find(text_[at_]) == std::string_view::npos) return std::nullopt;
    return text_[at_++];
  }
  std::optional<FormatAlign> TakeAlign() {
    const std::optional<char> c = TakeOneOf("<>^=");
    if (!c) return std::nullopt;
    switch (*c) {
      case '<':
        return FormatAlign::Left;
      case '^':
        return FormatAlign::Center;
      case '=':
        return FormatAlign::AfterSign;
      default:
        return FormatAlign::Right;
    }
  }
  // A fill counts only when an align follows it.
  void TakeFillAndAlign(WrittenFormat& written) {
    if (AtEnd()) return;
    // The fill is one character as CharacterLength measures it, so a multibyte fill moves the
    // cursor over all its bytes.
    const std::size_t fillLength = CharacterLength(text_, at_);
    const std::size_t fillStart = at_;
    at_ += fillLength;
    if (const std::optional<FormatAlign> align = TakeAlign()) {
      written.fill = std::string(text_.substr(fillStart, fillLength));
      written.align = align;
      return;
    }
    // With no align after it, the first character is no fill, so rewind and let it be the align
    // itself. "<5" tries fill "<" before "5", fails, then takes "<" as align; "*<5" keeps "*" as
    // fill.
    at_ = fillStart;
    written.align = TakeAlign();
  }
  // Nothing when no digit comes; `tooLarge` when the number passes `limit`.
  std::optional<std::size_t> TakeNumber(std::size_t limit, bool& tooLarge) {
    std::optional<std::size_t> number;
    while (!AtEnd() && IsDigit(text_[at_])) {
      const std::size_t digit = static_cast<std::size_t>(text_[at_++] - '0');
      number = number.value_or(0) * 10 + digit;
      if (*number > limit) {
        tooLarge = true;
        // With limit 100000, the seventh digit of "1000000" sets 100001; each later digit gives at
        // most 1000019 before being reset, so the size_t never overflows.
        number = limit + 1;  // keeps the value bounded while the digits are skipped
      }
    }
    return number;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

std::optional<WrittenFormat> ReadFormat(std::string_view text) {
  FormatReader reader(text);
  WrittenFormat written;
  reader.TakeFillAndAlign(written);
  if (const std::optional<char> sign = reader.TakeOneOf("-+ ")) {
    written.sign = *sign == '+'   ? FormatSign::Always
                   : *sign == ' ' ? FormatSign::SpaceForPositive
                                  : FormatSign::NegativeOnly;
  }
  written.basePrefix = reader.Take('#');
  written.zeroFlag = reader.Take('0');
  // True only when the zero flag took a "0" and another follows, as in "00" or "005";
  // FractionFormat refuses that.
  written.widthStartsWithZero = reader.Peek('0');
  bool tooLarge = false;
  // tooLarge is shared by width and precision and is looked at only once the whole text is read.
  written.width = reader.TakeNumber(kMaxFormatWidth, tooLarge).value_or(0);
  written.groupSeparator = reader.TakeOneOf(",_").value_or('\0');
  if (reader.Take('.')) {
    written.precision = reader.TakeNumber(kMaxFormatPrecision, tooLarge);
    // A point with no digits after it, as in "8.f", is not a format.
    if (!written.precision) return std::nullopt;
  }
  written.type = reader.TakeOneOf("f%dxXob");
  // Any character left, such as the second letter of "ff", makes the text no format.
  if (!reader.AtEnd() || tooLarge) return std::nullopt;
  return written;
}

FormatType TypeOf(std::optional<char> written) {
  switch (written.value_or('\0')) {
    case 'f':
      return FormatType::Fixed;
    case '%':
      return FormatType::Percent;
    case 'd':
      return FormatType::Decimal;
    case 'x':
      return FormatType::Hex;
    case 'X':
      return FormatType::HexUpper;
    case 'o':
      return FormatType::Octal;
    case 'b':
      return FormatType::Binary;
    default:
      return FormatType::Exact;
  }
}

// As Python formats an int: "0" fills with zeros where no fill is given and aligns after the
// sign where no align is; zeros after the sign continue the groups.
std::optional<NumberFormat> WholeFormat(const WrittenFormat& written, NumberFormat format) {
  // Whole types take no precision: ".2d" fails.
  if (written.precision) return std::nullopt;
  if (written.groupSeparator == ',' && format.type != FormatType::Decimal) return std::nullopt;
  format.fill = written.fill.value_or(written.zeroFlag ? "0" : " ");
  format.align =
      written.align.value_or(written.zeroFlag ? FormatAlign::AfterSign : FormatAlign::Right);
  // For "08d" the fill is "0" and the align "=", so the zeros continue the groups, and a written
  // "0=8d" gets the same. "*<08d" keeps its own fill and align and pads plainly.
  format.groupedZeroPadding = format.fill == "0" && format.align == FormatAlign::AfterSign;
  return format;
}

// As Python formats a Decimal: "0" takes the place of fill and align, no width after it starts
// with another "0", and "#" has no meaning.
std::optional<NumberFormat> FractionFormat(const WrittenFormat& written, NumberFormat format) {
  if (written.basePrefix) return std::nullopt;
  // A fill is only read along with an align, so past this check a zero flag comes with neither.
  if (written.zeroFlag && (written.align || written.widthStartsWithZero)) return std::nullopt;
  // ".2" with no type thus means ".2f", while "%" keeps its precision optional.
  if (format.type == FormatType::Exact && format.precision) format.type = FormatType::Fixed;
  if (format.type == FormatType::Fixed && !format.precision) format.precision = 6;
  format.fill = written.zeroFlag ? "0" : written.fill.value_or(" ");
  format.align =
      written.zeroFlag ? FormatAlign::AfterSign : written.align.value_or(FormatAlign::Right);
  // Unlike WholeFormat, only the flag groups the zeros: a written "0=8f" pads with plain zeros.
  format.groupedZeroPadding = written.zeroFlag;
  return format;
}

}  // namespace

std::optional<NumberFormat> ParseNumberFormat(std::string_view formatText) {
  const std::optional<WrittenFormat> written = ReadFormat(formatText);
  if (!written) return std::nullopt;
  NumberFormat format;
  format.sign = written->sign;
  format.basePrefix = written->basePrefix;
  format.width = written->width;
  format.groupSeparator = written->groupSeparator;
  format.precision = written->precision;
  format.type = TypeOf(written->type);
  return format.IsWholeType() ? WholeFormat(*written, format) : FractionFormat(*written, format);
}

std::optional<TextPadding> ParseTextPadding(std::string_view text) {
  FormatReader reader(text);
  WrittenFormat written;
  reader.TakeFillAndAlign(written);
  // Checked before the width, so any width starting with "0" fails, "0" alone included.
  if (reader.Peek('0')) return std::nullopt;  // zero padding is for digits
  bool tooLarge = false;
  const std::optional<std::size_t> width = reader.TakeNumber(kMaxFormatWidth, tooLarge);
  // A sign, point or type letter is left unread here, so it fails too.
  if (!reader.AtEnd() || tooLarge || written.align == FormatAlign::AfterSign) return std::nullopt;
  TextPadding padding;
  padding.fill = written.fill.value_or(" ");
  padding.align = written.align.value_or(FormatAlign::Right);
  padding.width = width.value_or(0);
  return padding;
}

}  // namespace kolvane
