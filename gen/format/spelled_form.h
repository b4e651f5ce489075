#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gen/format/number_format.h"
#include "gen/text/number_parts.h"

namespace kolvane {

// The forms that spell a value in letters or numerals, each named at the end of a format
// ("A", "a", "R", "r", 中文, 大写, 金额) after an optional fill, align and width.
enum class SpelledForm {
  CapitalLetters,
  SmallLetters,
  CapitalRoman,
  SmallRoman,
  ChineseCommon,
  ChineseCapital,
  ChineseAmount,
};

struct SpelledFormat {
  SpelledForm form;
  TextPadding padding;
};

// Nothing when `formatText` (GB18030 bytes) is not [[fill]align][width] and a form's name.
std::optional<SpelledFormat> ParseSpelledFormat(std::string_view formatText);

// Appends `value` spelled in `form`; false, with nothing appended, when the form has no
// spelling for it.
bool AppendSpelled(std::string& out, SpelledForm form, const NumberParts& value);

}  // namespace kolvane
