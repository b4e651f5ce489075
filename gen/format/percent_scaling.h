#pragma once

#include <string>

#include "gen/text/number_parts.h"

namespace kolvane {

// The one multiplication by 100 of "%": the number text that `text` ends with, read as `number`
// (views into `text`), becomes its value times 100 where it stands. The point moves two digits
// right, zeros standing in for missing digits, and the zeros it leaves before the integer
// digits go; the sign stays. `number`'s views are not valid after.
void ScaleByHundredInPlace(std::string& text, const NumberParts& number);

}  // namespace kolvane
