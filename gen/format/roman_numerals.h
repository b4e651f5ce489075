#pragma once

#include <string>

#include "gen/text/number_parts.h"

namespace kolvane {

// A whole value from 1 to 3999 in Roman numerals (1994 is MCMXCIV), in small letters when
// `small`. False, with nothing appended, for any other value.
bool AppendRomanNumeral(std::string& out, const NumberParts& value, bool small);

}  // namespace kolvane
