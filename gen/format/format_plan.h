#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gen/format/date_example.h"
#include "gen/format/digit_grouping.h"
#include "gen/format/number_format.h"
#include "gen/format/spelled_form.h"
#include "gen/text/number_parts.h"

namespace kolvane {

// How the values of one rule are written, worked out once from the text after the rule's
// colon. The kinds: no format (the value as evaluated), a format that does not parse
// (every value "ERR"), a number format (number_format.h), whose results are Python's:
// "ERR", never padded, for a text that is not a number, for a non-zero fraction under a whole
// type, and for more than kMaxDecimalDigitsInBase (radix_digits.h) digits under x, X, o or b;
// rounding half away from zero; "%" as the point moved two places right. A text that is no
// number format may be a value spelled in letters or numerals (spelled_form.h), padded to a
// width in characters, a date or time by example (date_example.h) or a list of items
// (list_items.h); each writes "ERR", never padded, for a value it has no spelling for.
//
// A value's digits come from a 64-bit integer when the caller knows the value as one, else
// from its number text; either way one routine sizes the result and writes it, so that the
// two give the same bytes.
class FormatPlan {
 public:
  // `formatText` is what follows the rule's colon; nothing for a rule without one.
  explicit FormatPlan(std::optional<std::string_view> formatText);

  // Whether a value written from an integer saves anything: every format's does.
  bool TakesWholeValues() const { return kind_ >= Kind::Number; }
  // Whether what is written depends on the value: not for a format that does not parse,
  // whose values a caller need not compute.
  bool ReadsValues() const { return kind_ != Kind::Error; }
  // True when a value may hold "_" or "|", which the format writes besides the value's own
  // characters, and so make a marker together with the template text around it.
  bool MayWriteMarkerCharacters() const { return mayWriteMarkerCharacters_; }

  // Appends `value` in the format: the bytes RewriteTrailing gives for its text.
  void AppendWhole(std::string& out, std::int64_t value) const;
  // Rewrites the value that `out` holds from `valueStart` to its end, a number text as
  // Evaluate writes it or "ERR", in the format. Inline: a value without a format costs a test.
  void RewriteTrailing(std::string& out, std::size_t valueStart) const {
    if (kind_ != Kind::AsEvaluated) RewriteFormatted(out, valueStart);
  }

 private:
  enum class Kind { AsEvaluated, Error, Number, Spelled, Date, List };
  struct Pieces;

  void SetNumberFormat(const NumberFormat& format);
  bool SetOtherFormat(std::string_view formatText);
  void AppendOtherWhole(std::string& out, std::int64_t value) const;
  void RewriteFormatted(std::string& out, std::size_t valueStart) const;
  void WriteOther(std::string& out, std::size_t valueStart,
                  const std::optional<NumberParts>& number) const;
  bool Spell(std::string& text, const NumberParts& number) const;
  void RewriteNumberText(std::string& out, std::size_t valueStart) const;
  void RewriteInBase(std::string& out, std::size_t valueStart, const NumberParts& number) const;
  void WritePieces(std::string& out, std::size_t valueStart, const Pieces& pieces) const;
  char* WriteFill(char* at, std::size_t count) const;

  Kind kind_ = Kind::AsEvaluated;
  bool mayWriteMarkerCharacters_ = false;
  // The number format's parts that every value shares.
  std::string fill_;
  FormatAlign align_ = FormatAlign::Right;
  FormatSign sign_ = FormatSign::NegativeOnly;
  std::size_t width_ = 0;
  DigitGrouping grouping_;
  bool zeroLedGroups_ = false;  // zeros that continue the groups to the width: "0,001,234"
  // Whole values only, in base 2^bitsPerDigit_ (0: decimal) with `symbols_` for digits.
  bool whole_ = false;
  int bitsPerDigit_ = 0;
  const char* symbols_ = nullptr;
  std::string_view prefix_;  // "#"'s 0x, 0X, 0o or 0b
  // Fraction digits kept, rounded; nothing keeps them as written.
  std::optional<std::size_t> places_;
  std::size_t pointShift_ = 0;  // digits the point moves right: 2 under "%"
  std::string_view suffix_;     // "%"
  // The other kinds' own parts; a spelled value shares fill, align and width.
  SpelledForm spelled_ = SpelledForm::CapitalLetters;
  DateExample date_;
  std::vector<std::string> items_;
};

}  // namespace kolvane
