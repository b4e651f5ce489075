#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "gen/format/in_place_formatting.h"
#include "gen/format/number_format.h"

namespace kolvane {

// `numberText`, a number as Evaluate writes it (an optional sign, digits, an optional "." and
// digits), written in `format`. "ERR" for "ERR" or any other text, for a value with a
// non-zero fraction under a whole type, and for one of more than kMaxDecimalDigitsInBase
// digits (radix_digits.h) under x, X, o or b; "ERR" is never padded.
std::string FormatNumberText(std::string_view numberText, const NumberFormat& format);

// The same, appended to `out`: lets a caller reuse one buffer across many lines.
void AppendFormattedNumber(std::string& out, std::string_view numberText,
                           const NumberFormat& format);

// The way for the values FormatInPlace leaves: the text copied aside, then formatted piece by
// piece.
void FormatTrailingNumberGenerally(std::string& out, std::size_t valueStart,
                                   const NumberFormat& format);

// The same for the number text `out` ends with, from `valueStart`, rewritten where it stands:
// a caller that evaluates into `out` saves a copy, and most values cost a read and a move.
// Inline, so that those values cost FormatInPlace's few tests and one call.
inline void FormatTrailingNumber(std::string& out, std::size_t valueStart,
                                 const NumberFormat& format) {
  if (!FormatInPlace(out, valueStart, format)) {
    FormatTrailingNumberGenerally(out, valueStart, format);
  }
}

}  // namespace kolvane
