#pragma once

#include <optional>
#include <string_view>

namespace kolvane {

// A rule text cut at its first ":" or full-width colon (GB18030 bytes A3 BA), looked for at
// character boundaries only. Without a colon the whole text is the expression and there is no
// format; a colon at the end gives an empty format text.
struct RuleParts {
  std::string_view expression;
  std::optional<std::string_view> formatText;
};

// Views into `ruleText`.
RuleParts SplitRuleFormat(std::string_view ruleText);

}  // namespace kolvane
