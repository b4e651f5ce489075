#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvane {

// The value of the common expression shapes in one reading of the text, byte for byte
// what the rewriting pipeline gives. Appends it to `out` and returns true; returns false,
// leaving `out` alone, for any shape it does not recognise (a lone number, unbalanced
// or empty parentheses, "+" or stacked signs before "(", deep nesting ...), which the
// rewriting pipeline then evaluates.
bool TryEvaluateDirectly(std::string_view expression, std::int32_t scale, std::string& out);

// The same verdict as ValidateExpression, without a regular expression.
bool IsValidExpression(std::string_view text);

}  // namespace kolvane
