#pragma once

#include <cstddef>
#include <string>

#include "gen/format/number_format.h"

namespace kolvane {

// Rewrites the number text `out` holds from `valueStart` on in `format`, where it stands: the
// digits move at most once, in one block or group by group, and only the characters around them are
// written. About a hundred instructions for a short value, against several hundred for building the
// result piece by piece.
//
// Covers the formats and values nearly every line has: a one-byte fill; decimal digits,
// grouped or not, without "%" and without zeros in groups; whole values below 10^18 in a base,
// without groups. False, with `out` untouched, for the rest, and for values whose result is
// "ERR", "-0" as a whole value, leading zeros, or a carry past the first digit.
bool FormatInPlace(std::string& out, std::size_t valueStart, const NumberFormat& format);

}  // namespace kolvane
