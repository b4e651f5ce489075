#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gen/text/character_length.h"

namespace kolvane {

// Calls `onPiece(piece, isLast)` for each piece of `source` between the occurrences of
// `sought`, found left to right without overlap and never starting inside a character
// (CharacterLength). n occurrences make n + 1 pieces.
template <class OnPiece>
void ForEachPieceBetween(std::string_view source, std::string_view sought, OnPiece&& onPiece) {
  std::size_t pieceStart = 0;
  if (!sought.empty()) {
    std::size_t cursor = 0;
    while (source.size() - cursor >= sought.size()) {
      if (source.compare(cursor, sought.size(), sought) == 0) {
        onPiece(source.substr(pieceStart, cursor - pieceStart), false);
        cursor += sought.size();
        pieceStart = cursor;
      } else {
        cursor += CharacterLength(source, cursor);
      }
    }
  }
  onPiece(source.substr(pieceStart), true);
}

// Every occurrence of `sought` in `source` replaced by `replacement`.
std::string ReplaceSubtext(std::string_view source, std::string_view sought,
                           std::string_view replacement);

// The same, appended to `out`: lets a caller reuse one buffer across many lines.
void AppendReplaced(std::string& out, std::string_view source, std::string_view sought,
                    std::string_view replacement);

// The pieces of `source` between the occurrences of `sought`.
std::vector<std::string_view> SplitAtOccurrences(std::string_view source, std::string_view sought);

}  // namespace kolvane
