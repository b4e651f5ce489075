#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolvane {

// `value` written from its text in the format `formatText`, nothing for a rule without one.
std::string Formatted(std::string_view value, std::optional<std::string_view> formatText);

// Writes `value` in `formatText` every way a value can arrive: as a number text alone, as
// one after text the line already holds, and as a 64-bit integer when it is one, after that
// text too. Each must give `expected`.
void CheckEveryWay(std::string_view value, std::optional<std::string_view> formatText,
                   std::string_view expected);

}  // namespace kolvane
