// Whole runs on arbitrary inputs over small ranges, checked against replacing the
// markers line by line, and against the same run evaluating every rule by rewriting.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "gen/generation_run.h"
#include "gen/markers.h"
#include "gen/rule_markers_reference.h"
#include "gen/text/number_text.h"
#include "gen/text/replace_subtext.h"

namespace {

constexpr std::size_t kMaxRewrittenRule = 48;

std::vector<std::string> Fields(std::string_view input, std::size_t count) {
  std::vector<std::string> fields(count);
  std::size_t field = 0;
  for (char c : input) {
    if (c == '\0' && field + 1 < count) {
      ++field;
    } else {
      fields[field].push_back(c);
    }
  }
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // A flag byte, then start, template, rule 1 and rule 2 separated by zero bytes; the end
  // lies at most 3 past the start so that every run is short.
  const auto fields =
      Fields(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), 4);
  kolvane::GenerationInput input;
  input.startText = fields[0];
  const std::int64_t start = kolvane::TextToInteger(input.startText);
  const std::int64_t end = std::min<std::int64_t>(start + (data[0] & 3), INT32_MAX);
  input.endText = kolvane::IntegerToText(static_cast<std::int32_t>(end));
  input.templateText = fields[1];
  input.rule1Text = fields[2];
  input.rule2Text = fields[3];
  input.lineBreaks = (data[0] & 8) != 0;

  const kolvane::GenerationOutcome outcome = kolvane::RunGeneration(input);
  if (!outcome.HasOutput()) {
    if (!input.startText.empty() && !input.templateText.empty()) std::abort();
    return 0;
  }
  std::string expected;
  for (std::int64_t i = start; i <= end; ++i) {
    const auto counter = static_cast<std::int32_t>(i);
    const std::string line =
        kolvane::FillRuleMarkers(input.templateText, counter, input.rule1Text, input.rule2Text);
    expected +=
        kolvane::ReplaceSubtext(line, kolvane::kCounterMarker, kolvane::IntegerToText(counter));
    if (input.lineBreaks) expected += "\r\n";
  }
  if (outcome.output != expected) std::abort();
  // Rewriting a long rule may run out of its allowance where the direct evaluator does not.
  if (input.rule1Text.size() > kMaxRewrittenRule || input.rule2Text.size() > kMaxRewrittenRule) {
    return 0;
  }
  std::string rewritten;
  kolvane::StringSink sink(rewritten);
  kolvane::StreamGeneration(input, sink, kolvane::RuleEvaluation::RewritingOnly);
  if (rewritten != outcome.output) std::abort();
  return 0;
}
