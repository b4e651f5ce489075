#pragma once

#include <string_view>

namespace kolvane {

// What a value that cannot be computed or written reads as, wherever it is written: the
// evaluator's answer and a number format's alike.
inline constexpr std::string_view kErrorText = "ERR";

}  // namespace kolvane
