/*
 * Writes a whole value in spreadsheet column letters.
 */
#include "gen/format/column_letters.h"

#include <algorithm>
#include <cstdint>

#include "gen/format/whole_value.h"

namespace kolvane {

bool AppendColumnLetters(std::string& out, const NumberParts& value, bool small) {
  const std::optional<std::uint64_t> magnitude =
      WholeMagnitudeBelow(value, 1'000'000'000'000'000'000);
  // Zero and negative values are refused, and so is any value the limit check rejects.
  if (!magnitude || *magnitude == 0 || value.negative) return false;
  const char first = small ? 'a' : 'A';
  const std::size_t start = out.size();
  // Base 26 with digits 1 to 26: each step takes one off before dividing.
  for (std::uint64_t left = *magnitude; left != 0; left = (left - 1) / 26) {
    // For 28, 27 % 26 gives B. Then (28 - 1) / 26 is 1, which gives A, and reversing makes AB.
    out += static_cast<char>(first + (left - 1) % 26);
  }
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
  return true;
}

}  // namespace kolvane
