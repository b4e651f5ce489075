/*
 * Builds the expected output the plain way: on each line, rule 1's marker, then rule 2's, then the
 * counter's are replaced over the whole text, with values from the reference formatters.
 * ReferenceOutput joins these lines over the range.
 */
#include "gen/rule_markers_reference.h"

#include "eval/evaluate.h"
#include "format/format_reference.h"
#include "format/spelled_reference.h"
#include "gen/format/number_format.h"
#include "gen/format/rule_format_split.h"
#include "gen/markers.h"
#include "gen/text/error_text.h"
#include "gen/text/number_text.h"
#include "gen/text/replace_subtext.h"

namespace kolvane {

// Puts the counter's text for the marker into the expression only, evaluates it, and then applies
// a parsed number format, else a spelled format, else the error text.
std::string ComputeRuleValue(std::string_view ruleText, std::string_view marker,
                             std::int32_t counter) {
  const RuleParts parts = SplitRuleFormat(ruleText);
  const std::string value =
      Evaluate(ReplaceSubtext(parts.expression, marker, IntegerToText(counter)));
  if (!parts.formatText) return value;
  const std::optional<NumberFormat> format = ParseNumberFormat(*parts.formatText);
  if (format) return ReferenceFormat(value, *format);
  return ReferenceSpelledFormat(value, *parts.formatText).value_or(std::string(kErrorText));
}

std::string FillRuleMarkers(std::string_view line, std::int32_t counter, std::string_view rule1Text,
                            std::string_view rule2Text) {
  std::string filled(line);
  // An empty rule text leaves its marker in the line as it stands.
  if (!rule1Text.empty()) {
    filled =
        ReplaceSubtext(filled, kRule1Marker, ComputeRuleValue(rule1Text, kRule1Marker, counter));
  }
  if (!rule2Text.empty()) {
    filled =
        ReplaceSubtext(filled, kRule2Marker, ComputeRuleValue(rule2Text, kRule2Marker, counter));
  }
  return filled;
}

std::string ReferenceLine(const GenerationInput& input, std::int32_t counter) {
  const std::string line =
      FillRuleMarkers(input.templateText, counter, input.rule1Text, input.rule2Text);
  return ReplaceSubtext(line, kCounterMarker, IntegerToText(counter)) +
         (input.lineBreaks ? "\r\n" : "");
}

std::string ReferenceOutput(const GenerationInput& input) {
  std::string output;
  // A 64-bit counter lets the loop stop at the largest 32-bit end instead of wrapping.
  for (std::int64_t i = TextToInteger(input.startText); i <= TextToInteger(input.endText); ++i) {
    output += ReferenceLine(input, static_cast<std::int32_t>(i));
  }
  return output;
}

}  // namespace kolvane
