#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kolvane {

// The scale of every division in the evaluation under way; set by each Evaluate.
inline thread_local std::int32_t divisionScale = 11;
// Raised by ReduceLevel when an operation cannot be carried out; cleared by EvaluateFlat.
inline thread_local bool evaluationFailed = false;

inline constexpr std::string_view kErrorText = "ERR";
inline constexpr std::int32_t kDefaultDivisionScale = 11;

// No power or product writes, and no quotient keeps, more digits than this: beyond it a
// short rule could take minutes and gigabytes.
inline constexpr std::size_t kMaxResultDigits = 100000;

}  // namespace kolvane
