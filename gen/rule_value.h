#pragma once

#include <string>
#include <string_view>

#include "eval/evaluate.h"
#include "gen/format/format_plan.h"

namespace kolvane {

// How rule values are computed: the same bytes either way, rewriting only far slower.
enum class RuleEvaluation { Direct, RewritingOnly };

// Appends a value to `out` as `format` writes it: `evaluate(out)` appends the value's text,
// unless the format does not read it, and the format rewrites it there, so the value is
// never copied.
template <class Evaluate>
void AppendFormattedValue(std::string& out, const FormatPlan& format, Evaluate&& evaluate) {
  const std::size_t valueStart = out.size();
  if (format.ReadsValues()) evaluate(out);
  format.RewriteTrailing(out, valueStart);
}

// The one way a rule's value is written in its format, for generation and for the command
// line's eval alike: appends the value of `expression` to `out`, written as `format` says;
// ERR once `cancellation` is requested.
// Inline, since every value of a line that is not written from an integer comes this way.
inline void AppendRuleValue(std::string& out, std::string_view expression, const FormatPlan& format,
                            RuleEvaluation evaluation = RuleEvaluation::Direct,
                            Cancellation cancellation = {}) {
  AppendFormattedValue(out, format, [&](std::string& value) {
    if (evaluation == RuleEvaluation::Direct) {
      AppendEvaluation(value, expression, std::nullopt, cancellation);
    } else {
      value.append(EvaluateByRewriting(expression, std::nullopt, cancellation));
    }
  });
}

}  // namespace kolvane
