#pragma once

#include <cstddef>
#include <cstdint>

// kErrorText, for the callers that still take it from here.
#include "gen/text/error_text.h"

namespace kolvane {

// The bounds every evaluation path shares.

inline constexpr std::int32_t kDefaultDivisionScale = 11;

// No power writes, and no quotient keeps after the point, more digits than this: beyond it
// a short rule could take minutes and gigabytes. Other results are bounded by the work
// allowance alone.
inline constexpr std::size_t kMaxResultDigits = 100000;

}  // namespace kolvane
