#pragma once

#include <cstddef>
#include <string>

#include "gen/format/number_format.h"

namespace kolvane {

// Rewrites the number text `out` holds from `valueStart` on in `format`, where it stands: the
// digits move at most once, in one block or group by group, and only the characters around
// them are written. For a short value, about 100 instructions when the text is already its
// result (most values under "03"), up to about 250 in a base with fill: a fifth to a half less
// than building the result piece by piece.
//
// Covers the formats and values nearly every line has: a one-byte fill; decimal digits,
// grouped or not, without "%" and without zeros in groups; whole values below 10^18 in a base,
// without groups. False, with `out` untouched, for the rest, and for values whose result is
// "ERR", "-0" as a whole value, leading zeros, or a carry past the first digit.
//
// Inline, the choice between the two kinds below: a few tests every value passes.
inline bool FormatInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format);

// Decimal digits, grouped in threes or not; and whole values in a base, ungrouped. Each reads
// the text itself, so that the compiler leaves out what it does not use of the reading.
bool RewriteDecimalInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format);
bool RewriteInBaseInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format);

inline bool FormatInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format) {
  if (format.fill.size() != 1 || format.type == FormatType::Percent) return false;
  const bool grouped = format.groupSeparator != '\0';
  if (format.IsWholeType() && format.type != FormatType::Decimal) {
    return !grouped && RewriteInBaseInPlace(out, valueStart, format);
  }
  return !(grouped && format.groupedZeroPadding) && RewriteDecimalInPlace(out, valueStart, format);
}

}  // namespace kolvane
