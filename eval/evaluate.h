#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolvane {

// The value of a rule expression as a number text, or "ERR". Sets divisionScale to
// `scale`, or to 11 when none is given.
std::string Evaluate(std::string_view expression, std::optional<std::int32_t> scale = std::nullopt);

// Evaluate, appended to `out`.
void AppendEvaluation(std::string& out, std::string_view expression,
                      std::optional<std::int32_t> scale = std::nullopt);

// Evaluate by rewriting the text alone: the reference that every faster path must match.
std::string EvaluateByRewriting(std::string_view expression,
                                std::optional<std::int32_t> scale = std::nullopt);

// The steps of the rewriting evaluation, in the order Evaluate runs them.
bool ValidateExpression(std::string_view text);
std::string InsertImplicitMultiplication(std::string_view text);
std::string ReduceParentheses(std::string_view text);
std::string EvaluateFlat(std::string_view text);
bool IsNumberText(std::string_view text);

}  // namespace kolvane
