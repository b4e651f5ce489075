// The text primitives against plain reference versions of the same rules.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gen/text/number_text.h"
#include "gen/text/replace_subtext.h"

namespace {

// Replacement as a byte-by-byte scan that steps over two-byte characters.
std::string ReferenceReplace(std::string_view source, std::string_view sought,
                             std::string_view replacement) {
  if (sought.empty()) return std::string(source);
  std::string result;
  std::size_t i = 0;
  while (i + sought.size() <= source.size()) {
    if (source.substr(i, sought.size()) == sought) {
      result += replacement;
      i += sought.size();
    } else {
      const std::size_t step =
          static_cast<unsigned char>(source[i]) >= 0x80 && i + 1 < source.size() ? 2 : 1;
      result += source.substr(i, step);
      i += step;
    }
  }
  return result + std::string(source.substr(i));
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
