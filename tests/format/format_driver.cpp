// Reads lines "value<TAB>format" in the engine's encoding and writes each value in its
// format, one per line; a format that does not parse gives "ERR".
#include <iostream>
#include <string>

#include "gen/format/number_format.h"
#include "gen/format/number_formatting.h"

int main() {
  std::string line;
  std::string out;
  while (std::getline(std::cin, line)) {
    const std::size_t tab = line.find('\t');
    const std::string_view value = std::string_view(line).substr(0, tab);
    const std::string_view formatText =
        tab == std::string::npos ? std::string_view() : std::string_view(line).substr(tab + 1);
    out.clear();
    if (const auto format = kolvane::ParseNumberFormat(formatText)) {
      kolvane::AppendFormattedNumber(out, value, *format);
    } else {
      out = "ERR";
    }
    std::cout << out << '\n';
  }
  return 0;
}
