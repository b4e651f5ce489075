/*
 * Byte-level text helpers: every position and count is in bytes, and counts past the text's end
 * are cut back rather than failing.
 */
#include "gen/text/byte_text.h"

#include <algorithm>

namespace kolvane {

std::string TextLeft(std::string_view text, int count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

std::string RemoveAt(std::string_view text, int position, int count) {
  std::string result(text);
  if (count <= 0) return result;
  const auto length = static_cast<long long>(text.size());
  // The position is clamped to 1..length+1, so 0 removes from the start and length+1 removes
  // nothing, and erase cuts the count back at the end. For example, "abcd" with 3 and 5 gives
  // "ab".
  const long long start = std::clamp<long long>(position, 1, length + 1) - 1;
  result.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
  return result;
}

std::size_t TextLength(std::string_view text) {
  return text.size();
}

bool TextEquals(std::string_view a, std::string_view b) {
  return a == b;
}

std::string Concatenate(std::initializer_list<std::string_view> parts) {
  std::size_t total = 0;
  for (std::string_view part : parts) total += part.size();
  std::string result;
  result.reserve(total);
  for (std::string_view part : parts) result.append(part);
  return result;
}

}  // namespace kolvane
