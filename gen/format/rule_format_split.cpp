/*
 * Splits a rule text at its first colon of either width, stepping whole characters with
 * CharacterLength.
 */
#include "gen/format/rule_format_split.h"

#include "gen/text/character_length.h"

namespace kolvane {

namespace {
constexpr std::string_view kFullWidthColon = "\xA3\xBA";
}  // namespace

RuleParts SplitRuleFormat(std::string_view ruleText) {
  // Whole-character steps keep the bytes A3 BA from matching when they span two characters.
  for (std::size_t at = 0; at < ruleText.size();) {
    const std::size_t length = CharacterLength(ruleText, at);
    const std::string_view character = ruleText.substr(at, length);
    if (character == ":" || character == kFullWidthColon) {
      return {ruleText.substr(0, at), ruleText.substr(at + length)};
    }
    at += length;
  }
  return {ruleText, std::nullopt};
}

}  // namespace kolvane
