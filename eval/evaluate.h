#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "eval/shared/cancellation.h"
#include "gen/text/error_text.h"

namespace kolvane {

// The evaluator's entry: the value of a rule expression as a number text, or kErrorText. Each
// call is one evaluation with its own scope (eval/shared/evaluation_scope.h): its
// divisions keep `scale` digits, or 11 when none is given, its work is bounded, and it
// gives kErrorText soon after `cancellation` is requested.
// The direct evaluator takes the common shapes; the rewriting pipeline the rest.
std::string Evaluate(std::string_view expression, std::optional<std::int32_t> scale = std::nullopt,
                     Cancellation cancellation = {});

// Evaluate, appended to `out`.
void AppendEvaluation(std::string& out, std::string_view expression,
                      std::optional<std::int32_t> scale = std::nullopt,
                      Cancellation cancellation = {});

// The value of `expression` when the direct evaluator computes it as a 64-bit integer, as it
// does most whole-number rules over a counter, without writing it: Evaluate would write exactly
// its digits. Nothing otherwise, and then Evaluate tells the value. A caller that writes whole
// values in another form saves writing the digits and reading them back.
std::optional<std::int64_t> EvaluateAsWhole(std::string_view expression,
                                            Cancellation cancellation = {});

// Evaluate by rewriting the text alone: the reference that the direct evaluator must match.
std::string EvaluateByRewriting(std::string_view expression,
                                std::optional<std::int32_t> scale = std::nullopt,
                                Cancellation cancellation = {});

}  // namespace kolvane
