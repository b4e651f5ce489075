#pragma once

#include <cstddef>
#include <string>

#include "gen/format/number_format.h"

namespace kolvane {

// Rewrites the number text `out` ends with, from `valueStart` on, in `format`, where it stands,
// giving the bytes FormatTrailingNumberGenerally (number_formatting.h) gives: the digits move
// at most once, in one block or group by group, and only the characters around them are
// written.
//
// Covers the formats and values nearly every line has: a one-byte fill; decimal digits and
// percentages, grouped or not, without zeros in groups; whole values below 10^18 in a base.
// False, with `out` untouched, for the rest, and for values whose result is "ERR", "-0" as a
// whole value, leading zeros, or a carry past the first digit.
//
// Inline, the choice among the kinds below: a few tests every value passes.
inline bool FormatInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format);

// The kinds. Each reads the text itself, so that the compiler leaves out what it does not use
// of the reading.
//
// Decimal digits, grouped in threes or not. Under "%" it takes the text as already multiplied
// by 100, as RewritePercentInPlace leaves it, and writes the "%".
bool RewriteDecimalInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format);
// A percentage: the point moved two digits right where the text stands, then as above.
bool RewritePercentInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format);
// A whole decimal value given separators and nothing else, as "," alone asks: one scan, the
// digits moved right group by group. False for anything but digits after an optional "-",
// and for leading zeros.
bool GroupWholeInPlace(std::string& out, std::size_t valueStart, char separator);
// A whole value below 10^18 in a base: read, then written over its text by WriteWholeValue.
bool RewriteInBaseInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format);

inline bool FormatInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format) {
  if (format.fill.size() != 1) return false;
  if (format.IsWholeType() && format.type != FormatType::Decimal) {
    return RewriteInBaseInPlace(out, valueStart, format);
  }
  const bool grouped = format.groupSeparator != '\0';
  if (grouped && format.width == 0 && format.sign == FormatSign::NegativeOnly &&
      format.type == FormatType::Exact &&
      GroupWholeInPlace(out, valueStart, format.groupSeparator)) {
    return true;
  }
  if (grouped && format.groupedZeroPadding) return false;
  return format.type == FormatType::Percent ? RewritePercentInPlace(out, valueStart, format)
                                            : RewriteDecimalInPlace(out, valueStart, format);
}

}  // namespace kolvane
