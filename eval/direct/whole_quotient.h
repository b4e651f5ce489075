#pragma once

#include <cstdint>
#include <string>

#include "eval/shared/evaluation_scope.h"

namespace kolvane {

// The quotient of two 64-bit whole numbers, in 128 bits, as the exact decimals compute and
// write it: kept to the scope's divisionScale digits or more, truncated, with the same
// work spent from the scope; ERR for a zero divisor or refused work. Appends it and returns
// true; false, appending nothing, for a quotient whose digits do not fit in 128 bits.
bool AppendWholeQuotient(std::string& out, std::int64_t dividend, std::int64_t divisor,
                         EvaluationScope& scope);

}  // namespace kolvane
