#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gen/text/digit.h"

namespace kolvane {

// The one reading of a number text, shared by the evaluator, its exact numbers and the
// formats: an optional sign, digits, and an optional "." followed by digits. A "." with no
// digit after it belongs to no number. The parts are views into the text read.
struct NumberParts {
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;
  // The integer digits' value, exact up to 19 digits; read on the way, and left out by the
  // compiler wherever it is not used.
  std::uint64_t integerValue = 0;
  // Where the number ends in the text read.
  std::size_t end = 0;
};

// The number that starts at `start` and runs as far as a number can. Nothing when no digit
// stands where one must: a caller that needs the whole text to be the number compares
// `end` with the text's size (ReadWholeNumber).
inline std::optional<NumberParts> ReadLeadingNumber(std::string_view text, std::size_t start) {
  std::size_t at = start;
  const auto peek = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  NumberParts parts;
  if (peek(at) == '-' || peek(at) == '+') parts.negative = text[at++] == '-';
  const std::size_t integer = at;
  for (; IsDigit(peek(at)); ++at) {
    parts.integerValue = parts.integerValue * 10 + static_cast<unsigned>(text[at] - '0');
  }
  if (at == integer) return std::nullopt;
  parts.integer = text.substr(integer, at - integer);
  if (peek(at) == '.' && IsDigit(peek(at + 1))) {
    const std::size_t fraction = ++at;
    while (IsDigit(peek(at))) ++at;
    parts.fraction = text.substr(fraction, at - fraction);
  }
  parts.end = at;
  return parts;
}

// The number when it is all of `text` from `start` on; nothing for any other text, "ERR"
// among them.
inline std::optional<NumberParts> ReadWholeNumber(std::string_view text, std::size_t start = 0) {
  std::optional<NumberParts> parts = ReadLeadingNumber(text, start);
  if (parts && parts->end != text.size()) return std::nullopt;
  return parts;
}

// ReadWholeNumber over a string from `start` on, as the formats read a value the line holds.
inline std::optional<NumberParts> ReadNumberParts(const std::string& holder, std::size_t start) {
  return ReadWholeNumber(holder, start);
}

}  // namespace kolvane
