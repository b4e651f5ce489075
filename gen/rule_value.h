#pragma once

#include <string>
#include <string_view>

#include "eval/evaluate.h"
#include "gen/format/format_plan.h"

namespace kolvane {

// How rule values are computed: the same bytes either way, rewriting only far slower.
enum class RuleEvaluation { Direct, RewritingOnly };

// The one way a rule's value is written in its format, for generation and for the command
// line's eval alike: appends the value of `expression` to `out`, written as `format` says;
// ERR once `cancellation` is requested.
// Evaluated where the value is to stand and formatted there, so the value is never copied;
// inline, since every value of a line that is not written from an integer comes this way.
inline void AppendRuleValue(std::string& out, std::string_view expression, const FormatPlan& format,
                            RuleEvaluation evaluation = RuleEvaluation::Direct,
                            Cancellation cancellation = {}) {
  const std::size_t valueStart = out.size();
  if (format.ReadsValues()) {
    if (evaluation == RuleEvaluation::Direct) {
      AppendEvaluation(out, expression, std::nullopt, cancellation);
    } else {
      out.append(EvaluateByRewriting(expression, std::nullopt, cancellation));
    }
  }
  format.RewriteTrailing(out, valueStart);
}

}  // namespace kolvane
