#include "gen/format/whole_value_writing.h"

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

// Nothing for decimal digits.
const Base* BaseOf(FormatType type) {
  if (type < FormatType::Hex) return nullptr;
  return &kBases[static_cast<int>(type) - static_cast<int>(FormatType::Hex)];
}

// How many digits `magnitude` takes in `base`, or in decimal.
std::size_t DigitCount(std::uint64_t magnitude, const Base* base) {
  if (base != nullptr) return DigitCountInBase(magnitude, base->bitsPerDigit);
  std::size_t count = 1;
  for (; magnitude >= 10; magnitude /= 10) ++count;
  return count;
}

// Writes the `count` digits of `magnitude` in `base`, or in decimal, from `at` on, then spreads
// them right into groups, which the group writer does from the right over the digits
// themselves; returns where they end.
char* WriteDigits(char* at, std::uint64_t magnitude, std::size_t count, const Base* base,
                  const DigitGrouping& grouping) {
  if (base != nullptr) {
    WriteDigitsInBaseBefore(at + count, magnitude, base->bitsPerDigit, base->symbols);
  } else {
    std::to_chars(at, at + count, magnitude);
  }
  char* const end = at + GroupedLength(count, grouping);
  if (grouping.groupSize == 3) WriteGroupsBefore<3>(end, {at, count}, grouping.separator);
  if (grouping.groupSize == 4) WriteGroupsBefore<4>(end, {at, count}, grouping.separator);
  return end;
}

}  // namespace

bool CanWriteWholeValues(const NumberFormat& format) {
  const bool grouped = format.groupSeparator != '\0';
  return format.fill.size() == 1 && format.type != FormatType::Percent &&
         !(grouped && format.groupedZeroPadding);
}

bool WriteWholeValue(std::string& out, std::size_t valueStart, std::int64_t value,
                     const NumberFormat& format) {
  if (!CanWriteWholeValues(format)) return false;
  const DigitGrouping grouping = GroupingOf(format);
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const Base* const base = BaseOf(format.type);
  const std::size_t digitCount = DigitCount(magnitude, base);
  const char sign = SignOf(negative, format.sign);
  // BasePrefix's texts are constants, which compile to a store where a table's would be a copy.
  const std::string_view prefix = format.basePrefix ? BasePrefix(format.type) : "";
  const std::size_t places = format.type == FormatType::Fixed ? *format.precision : 0;
  const std::size_t body = (sign != '\0' ? 1 : 0) + prefix.size() +
                           GroupedLength(digitCount, grouping) + (places > 0 ? places + 1 : 0);
  const std::size_t fillCount = format.width > body ? format.width - body : 0;
  const Padding padding = SplitPadding(format.align, fillCount);
  const char fill = format.fill[0];
  out.resize(valueStart + body + fillCount);
  char* at = WriteLead(out.data() + valueStart, sign, prefix, padding, fill);
  at = WriteDigits(at, magnitude, digitCount, base, grouping);
  if (places > 0) {
    *at++ = '.';
    at = Fill(at, '0', places);
  }
  Fill(at, fill, padding.after);
  return true;
}

}  // namespace kolvane
