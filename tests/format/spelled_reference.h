#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolvane {

// A test reference only: `numberText` written in a format that spells it (letters, Roman
// numerals, 中文, 大写, 金额, a date or time by example, list items), both texts in GB18030
// bytes as the writer takes them, worked the slow, plain way and sharing no code with the
// writer (gen/format/format_plan.h). "ERR" for a value the form has no spelling for; nothing
// when `formatText` is none of these forms.
std::optional<std::string> ReferenceSpelledFormat(std::string_view numberText,
                                                  std::string_view formatText);

}  // namespace kolvane
