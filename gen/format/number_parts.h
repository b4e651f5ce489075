#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolvane {

// A number as Evaluate writes it: an optional sign, digits, and an optional "." followed by
// digits. Views into the text read.
struct NumberParts {
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;
  // The integer digits' value, exact up to 19 digits: read on the way, and left out by the
  // compiler wherever it is not used.
  std::uint64_t integerValue = 0;
};

// The number text `holder` holds from `start` on, in one pass of a few instructions a
// character: the string's closing null stops each run of digits, so that no run checks for
// the end. Nothing for any other text, "ERR" among them.
inline std::optional<NumberParts> ReadNumberParts(const std::string& holder, std::size_t start) {
  const auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
  const char* at = holder.data() + start;
  const char* const end = holder.data() + holder.size();
  NumberParts parts;
  if (*at == '-' || *at == '+') parts.negative = *at++ == '-';
  const char* const integer = at;
  for (; isDigit(*at); ++at) {
    parts.integerValue = parts.integerValue * 10 + static_cast<std::uint64_t>(*at - '0');
  }
  parts.integer = {integer, static_cast<std::size_t>(at - integer)};
  if (*at == '.' && at != end) {
    const char* const fraction = ++at;
    while (isDigit(*at)) ++at;
    if (at == fraction) return std::nullopt;
    parts.fraction = {fraction, static_cast<std::size_t>(at - fraction)};
  }
  if (parts.integer.empty() || at != end) return std::nullopt;
  return parts;
}

}  // namespace kolvane
