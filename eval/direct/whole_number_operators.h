#pragma once

#include <cstdint>
#include <optional>

namespace kolvane {

// One infix operation on whole numbers in 64 bits, exactly as the exact decimals would
// carry it out; nothing when the result needs them: a quotient, a reciprocal power, a
// zero divisor, or a result that does not fit.
std::optional<std::int64_t> ApplyWholeOperator(char op, std::int64_t left, std::int64_t right);

}  // namespace kolvane
