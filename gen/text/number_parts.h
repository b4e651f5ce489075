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
  // The integer digits' value, exact up to 19 digits, when ReadNumberParts read them: read on
  // the way, and left out by the compiler wherever it is not used.
  std::uint64_t integerValue = 0;
};

// The number text `holder` holds from `start` on, in one pass of a few instructions a
// character: the string's closing null stops each run of digits, so that no run checks for
// the end. Nothing for any other text, "ERR" among them.
inline std::optional<NumberParts> ReadNumberParts(const std::string& holder, std::size_t start) {
  // Unsigned, so that a byte below '0' wraps past 9 and one comparison ends a run; the
  // byte that ended it is then tested in the same form.
  const auto digitAt = [](const char* at) {
    return static_cast<unsigned>(static_cast<unsigned char>(*at)) - unsigned{'0'};
  };
  constexpr unsigned kPoint = unsigned{'.'} - unsigned{'0'};
  const char* at = holder.data() + start;
  const char* const end = holder.data() + holder.size();
  NumberParts parts;
  if (*at == '-' || *at == '+') parts.negative = *at++ == '-';
  const char* const integer = at;
  unsigned digit = digitAt(at);
  for (; digit <= 9; digit = digitAt(++at)) parts.integerValue = parts.integerValue * 10 + digit;
  parts.integer = {integer, static_cast<std::size_t>(at - integer)};
  if (digit == kPoint && at != end) {
    const char* const fraction = ++at;
    while (digitAt(at) <= 9) ++at;
    if (at == fraction) return std::nullopt;
    parts.fraction = {fraction, static_cast<std::size_t>(at - fraction)};
  }
  if (parts.integer.empty() || at != end) return std::nullopt;
  return parts;
}

}  // namespace kolvane
