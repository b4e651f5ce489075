#include "gen/format/whole_value_writing.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#include "gen/format/digit_grouping.h"
#include "gen/format/padding.h"
#include "gen/format/radix_digits.h"

namespace kolvane {

namespace {

// What writing in a base takes, gathered once by FormatType from Hex on: a load where asking
// the type would take a few branches a value.
struct Base {
  int bitsPerDigit;
  const char* symbols;
};
constexpr Base BaseFacts(FormatType type) {
  return {BitsPerDigit(type), DigitSymbols(type == FormatType::HexUpper)};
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

// The digits of `magnitude` in the format's base, somewhere in `buffer`.
using WholeDigitBuffer = std::array<char, 64>;
std::string_view WholeDigits(std::uint64_t magnitude, const NumberFormat& format,
                             WholeDigitBuffer& buffer) {
  if (!format.IsWholeType() || format.type == FormatType::Decimal) {
    const char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
  }
  const Base& base = BaseOf(format.type);
  char* const end = buffer.data() + buffer.size();
  const char* const start =
      WriteDigitsInBaseBefore(end, magnitude, base.bitsPerDigit, base.symbols);
  return {start, static_cast<std::size_t>(end - start)};
}

// `digits` grouped, or not, from `at` on; returns where they end.
char* WriteWholeDigits(char* at, std::string_view digits, const DigitGrouping& grouping) {
  char* const end = at + GroupedLength(digits.size(), grouping);
  switch (grouping.groupSize) {
    case 3:
      WriteGroupsBefore<3>(end, digits, grouping.separator);
      break;
    case 4:
      WriteGroupsBefore<4>(end, digits, grouping.separator);
      break;
    default:
      std::memcpy(at, digits.data(), digits.size());
  }
  return end;
}

}  // namespace

bool WriteWholeValue(std::string& out, std::size_t valueStart, std::int64_t value,
                     const NumberFormat& format) {
  const DigitGrouping grouping = GroupingOf(format);
  if (format.fill.size() != 1 || format.type == FormatType::Percent ||
      (grouping.groupSize != 0 && format.groupedZeroPadding)) {
    return false;
  }
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  WholeDigitBuffer buffer;
  const std::string_view digits = WholeDigits(magnitude, format, buffer);
  const char sign = SignOf(negative, format.sign);
  const std::string_view prefix =
      format.basePrefix && format.IsWholeType() ? BasePrefix(format.type) : "";
  const std::size_t places = format.type == FormatType::Fixed ? *format.precision : 0;
  const std::size_t body = (sign != '\0' ? 1 : 0) + prefix.size() +
                           GroupedLength(digits.size(), grouping) + (places > 0 ? places + 1 : 0);
  const std::size_t fillCount = format.width > body ? format.width - body : 0;
  const Padding padding = SplitPadding(format.align, fillCount);
  const char fill = format.fill[0];
  out.resize(valueStart + body + fillCount);
  char* at = WriteLead(out.data() + valueStart, sign, prefix, padding, fill);
  at = WriteWholeDigits(at, digits, grouping);
  if (places > 0) {
    *at++ = '.';
    at = Fill(at, '0', places);
  }
  Fill(at, fill, padding.after);
  return true;
}

}  // namespace kolvane
