#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "gen/text/byte_text.h"
#include "gen/text/digit.h"

namespace kolvane {

// Bytes of the GB18030 character that starts at `position` (inside `text`), the one way
// every scan of the engine's text steps by characters: 4 for a lead byte, a digit byte and
// a lead byte, the start of a four-byte character; 2 for any other lead byte; 1 for ASCII.
// A character cut short by the end of the text ends with it, so a lone lead byte at the
// end stands alone.
inline std::size_t CharacterLength(std::string_view text, std::size_t position) {
  if (!IsLeadByte(text[position])) return 1;
  const std::size_t left = text.size() - position;
  const bool fourBytes = left > 2 && IsDigit(text[position + 1]) && IsLeadByte(text[position + 2]);
  return std::min<std::size_t>(fourBytes ? 4 : 2, left);
}

}  // namespace kolvane
