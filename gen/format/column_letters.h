#pragma once

#include <string>

#include "gen/text/number_parts.h"

namespace kolvane {

// A whole value from 1 up to 10^18 (not included) in letters as spreadsheet columns count:
// 1 is A, 26 Z, 27 AA, 703 AAA; in small letters when `small`. False, with nothing
// appended, for any other value.
bool AppendColumnLetters(std::string& out, const NumberParts& value, bool small);

}  // namespace kolvane
