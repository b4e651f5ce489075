/*
 * Turns the name at the end of a format into one of the spelled forms, and hands a value to the
 * writer for that form. ParseSpelledFormat tries each name in kFormNames as a suffix, and parses
 * whatever comes before it as padding. AppendSpelled switches on the form and passes the
 * capital-or-small choice, or the numeral set, to a writer that several forms share.
 */
#include "gen/format/spelled_form.h"

#include "gen/format/chinese_amount.h"
#include "gen/format/chinese_numerals.h"
#include "gen/format/column_letters.h"
#include "gen/format/roman_numerals.h"

namespace kolvane {

namespace {

struct FormName {
  std::string_view name;
  SpelledForm form;
};

// Matching is on raw bytes. A match whose padding does not parse moves on to the next name, so the
// order only matters for a text that more than one name ends.
constexpr FormName kFormNames[] = {
    {"A", SpelledForm::CapitalLetters},
    {"a", SpelledForm::SmallLetters},
    {"R", SpelledForm::CapitalRoman},
    {"r", SpelledForm::SmallRoman},
    {"\xD6\xD0\xCE\xC4", SpelledForm::ChineseCommon},   // 中文
    {"\xB4\xF3\xD0\xB4", SpelledForm::ChineseCapital},  // 大写
    {"\xBD\xF0\xB6\xEE", SpelledForm::ChineseAmount},   // 金额
};

}  // namespace

// A name's bytes that are the tail of a character before them leave a lead byte in the
// padding, which ParseTextPadding refuses.
std::optional<SpelledFormat> ParseSpelledFormat(std::string_view formatText) {
  for (const FormName& name : kFormNames) {
    if (!formatText.ends_with(name.name)) continue;
    // For example, "*>10R" ends with "R", and "*>10" is the text parsed as fill, align and width.
    const std::optional<TextPadding> padding =
        ParseTextPadding(formatText.substr(0, formatText.size() - name.name.size()));
    // A padding that fails does not end the search. Nothing comes back only once every name has
    // been tried.
    if (padding) return SpelledFormat{name.form, *padding};
  }
  return std::nullopt;
}

bool AppendSpelled(std::string& out, SpelledForm form, const NumberParts& value) {
  switch (form) {
    case SpelledForm::CapitalLetters:
    case SpelledForm::SmallLetters:
      return AppendColumnLetters(out, value, form == SpelledForm::SmallLetters);
    case SpelledForm::CapitalRoman:
    case SpelledForm::SmallRoman:
      return AppendRomanNumeral(out, value, form == SpelledForm::SmallRoman);
    case SpelledForm::ChineseCommon:
      return AppendChineseNumeral(out, value, ChineseNumerals::Common);
    case SpelledForm::ChineseCapital:
      return AppendChineseNumeral(out, value, ChineseNumerals::Capital);
    case SpelledForm::ChineseAmount:
      return AppendChineseAmount(out, value);
  }
  // Reached only for a value outside the enumerators, which gets the same false as a value with no
  // spelling.
  return false;
}

}  // namespace kolvane
