#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kolvane {

// A parsed number format: [[fill]align][sign][#][0][width][grouping][.precision][type], read
// as Python reads it for a Decimal (types none, f, %) or an int (types d, x, X, o, b), except
// that a precision without a type means f, f without a precision means 6 places, and "_"
// groups a decimal value in threes too. Parse it once and apply it to every value.
enum class FormatType { Exact, Fixed, Percent, Decimal, Hex, HexUpper, Octal, Binary };
enum class FormatAlign { Left, Right, Center, AfterSign };
enum class FormatSign { NegativeOnly, Always, SpaceForPositive };

inline constexpr std::size_t kMaxFormatWidth = 100000;
inline constexpr std::size_t kMaxFormatPrecision = 100000;

struct NumberFormat {
  std::string fill = " ";  // one character in the engine's encoding
  FormatAlign align = FormatAlign::Right;
  FormatSign sign = FormatSign::NegativeOnly;
  bool basePrefix = false;  // "#": 0x, 0X, 0o or 0b
  // Zero padding that continues the digit groups to the left ("0,001,234").
  bool groupedZeroPadding = false;
  std::size_t width = 0;
  char groupSeparator = '\0';            // '\0' for none
  std::optional<std::size_t> precision;  // set for Fixed; Exact and Percent may lack it
  FormatType type = FormatType::Exact;

  // Whole values only, written in digits of this base.
  bool IsWholeType() const { return type >= FormatType::Decimal; }
};

// The "#" prefix of a base type; nothing for the others.
constexpr std::string_view BasePrefix(FormatType type) {
  switch (type) {
    case FormatType::Hex:
      return "0x";
    case FormatType::HexUpper:
      return "0X";
    case FormatType::Octal:
      return "0o";
    case FormatType::Binary:
      return "0b";
    default:
      return "";
  }
}

// Bits per digit of a base type.
constexpr int BitsPerDigit(FormatType type) {
  switch (type) {
    case FormatType::Octal:
      return 3;
    case FormatType::Binary:
      return 1;
    default:
      return 4;
  }
}

// Nothing when `formatText` is not a format: then every value it would format is "ERR".
std::optional<NumberFormat> ParseNumberFormat(std::string_view formatText);

// The fill, align and width that may lead a value spelled in letters or numerals ("*<6"),
// counted in characters. A sign has no place before a spelled value, so neither has "=".
struct TextPadding {
  std::string fill = " ";
  FormatAlign align = FormatAlign::Right;
  std::size_t width = 0;
};

// Nothing when `text` holds anything besides [[fill]align][width].
std::optional<TextPadding> ParseTextPadding(std::string_view text);

}  // namespace kolvane
