// The text primitives against plain reference versions of the same rules.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gen/text/number_text.h"
#include "gen/text/replace_subtext.h"

namespace {

bool IsHigh(std::string_view text, std::size_t i) {
  return i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80;
}

// Whether a character starts at `at` when characters are read from `from`: a byte of
// 0x80 or more, a digit and another byte of 0x80 or more begin four bytes, any other byte
// of 0x80 or more two, any other byte is one alone; the text's end cuts the last one short.
bool StartsCharacter(std::string_view text, std::size_t from, std::size_t at) {
  std::size_t i = from;
  while (i < at) {
    std::size_t bytes = 1;
    if (IsHigh(text, i)) {
      const bool digitNext = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
      bytes = digitNext && IsHigh(text, i + 2) ? 4 : 2;
    }
    i += std::min(bytes, text.size() - i);
  }
  return i == at;
}

// Replacement by searching for each occurrence with find, keeping only those that start a
// character as read from the end of the previous replacement.
std::string ReferenceReplace(std::string_view source, std::string_view sought,
                             std::string_view replacement) {
  if (sought.empty()) return std::string(source);
  std::string result;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = source.find(sought, from);
    while (at != std::string_view::npos && !StartsCharacter(source, from, at)) {
      at = source.find(sought, at + 1);
    }
    if (at == std::string_view::npos) break;
    result.append(source.substr(from, at - from)).append(replacement);
    from = at + sought.size();
  }
  return result.append(source.substr(from));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first two bytes cut the input into source, sought text and replacement.
  if (size < 2) return 0;
  const std::string_view rest = input.substr(2);
  const std::size_t cut1 = data[0] % (rest.size() + 1);
  const std::size_t cut2 = cut1 + data[1] % (rest.size() - cut1 + 1);
  const std::string_view source = rest.substr(0, cut1);
  const std::string_view sought = rest.substr(cut1, cut2 - cut1);
  const std::string_view replacement = rest.substr(cut2);
  if (kolvane::ReplaceSubtext(source, sought, replacement) !=
      ReferenceReplace(source, sought, replacement)) {
    std::abort();
  }

  // Conversions never fail; an integer read back from its own text is itself.
  const std::int32_t integer = kolvane::TextToInteger(input);
  if (kolvane::TextToInteger(kolvane::IntegerToText(integer)) != integer) std::abort();
  const double real = kolvane::TextToReal(input);
  if (real != real) std::abort();  // never NaN
  return 0;
}
