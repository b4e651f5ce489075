#pragma once

#include <cstddef>
#include <string_view>

#include "gen/text/character_length.h"

namespace kolvane {

// The characters of a GB18030 text, as a format's width counts them.
inline std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) ++count;
  return count;
}

}  // namespace kolvane
