// Reads lines "value<TAB>format" in the engine's encoding and writes each value in its
// format, one per line; a format that does not parse gives "ERR". A whole value that fits in
// 64 bits is also written from its integer, as the counter is; should the two ways differ,
// the line says so instead, and the comparison fails.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>

#include "gen/format/format_plan.h"

namespace {

// The value as the integer it writes, for a text the evaluator writes for one.
bool ReadWholeValue(std::string_view text, std::int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::to_string(value) == text;
}

}  // namespace

int main() {
  std::string line;
  std::string out;
  std::string fromInteger;
  while (std::getline(std::cin, line)) {
    const std::size_t tab = line.find('\t');
    const std::string_view value = std::string_view(line).substr(0, tab);
    const std::string_view formatText =
        tab == std::string::npos ? std::string_view() : std::string_view(line).substr(tab + 1);
    const kolvane::FormatPlan plan(formatText);
    out = value;
    plan.RewriteTrailing(out, 0);
    std::int64_t whole = 0;
    if (ReadWholeValue(value, whole)) {
      fromInteger.clear();
      plan.AppendWhole(fromInteger, whole);
      if (fromInteger != out) out = "from the integer: " + fromInteger + ", from the text: " + out;
    }
    std::cout << out << '\n';
  }
  return 0;
}
