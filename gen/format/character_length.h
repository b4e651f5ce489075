#pragma once

#include <cstddef>
#include <string_view>

namespace kolvane {

// Bytes of the GB18030 character that starts at `position` of `text`: 1 for ASCII, 4 when a
// lead byte is followed by a digit byte (and the text holds all four), else 2. A lead byte cut
// short at the end stands alone.
inline std::size_t CharacterLength(std::string_view text, std::size_t position) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  if (byte(position) < 0x80 || position + 1 >= text.size()) return 1;
  const bool fourBytes = byte(position + 1) >= 0x30 && byte(position + 1) <= 0x39;
  if (fourBytes) return position + 3 < text.size() ? 4 : text.size() - position;
  return 2;
}

}  // namespace kolvane
