#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gen/format/number_format.h"

namespace kolvane {

// Writes the whole number `value` in `format` over what `out` holds from `valueStart` on, which
// it does not read: a caller that knows the value as an integer (the counter, what the
// evaluator computed in 64 bits, or a value read from its text) skips writing and reading back
// digits. The bytes are those FormatNumberText (number_formatting.h) gives for the value's text.
//
// Covers every type but "%", with a one-byte fill; not zero padding that continues the digit
// groups. False, with `out` untouched, for those.
bool WriteWholeValue(std::string& out, std::size_t valueStart, std::int64_t value,
                     const NumberFormat& format);

// Whether WriteWholeValue writes values in `format`.
bool CanWriteWholeValues(const NumberFormat& format);

}  // namespace kolvane
