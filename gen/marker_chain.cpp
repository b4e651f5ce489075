#include "gen/marker_chain.h"

#include "gen/markers.h"
#include "gen/text/character_length.h"

namespace kolvane {

MarkerChain::MarkerChain(bool rule1Set, bool rule2Set) {
  if (rule1Set) steps_.push_back({kRule1Marker, Slot::Rule1, {}});
  if (rule2Set) steps_.push_back({kRule2Marker, Slot::Rule2, {}});
  steps_.push_back({kCounterMarker, Slot::Counter, {}});
}

void MarkerChain::Start(const std::array<std::string_view, 3>& values, LineWriter& out) {
  values_ = values;
  out_ = &out;
  for (Step& step : steps_) step.heldBack.clear();
}

bool MarkerChain::Feed(std::size_t step, std::string_view piece) {
  if (piece.empty()) return true;
  if (step == steps_.size()) return out_->Append(piece);
  std::string& heldBack = steps_[step].heldBack;
  if (!heldBack.empty()) {
    // The held bytes with enough of the piece to decide them all, and a little more.
    const std::size_t held = heldBack.size();
    const std::size_t lookahead = steps_[step].marker.size() + 2;
    std::string joined = std::move(heldBack);
    heldBack.clear();
    joined.append(piece.substr(0, lookahead));
    std::size_t stop = 0;
    if (!Scan(step, joined, stop)) return false;
    if (piece.size() <= lookahead) {
      heldBack.assign(joined, stop);
      return true;
    }
    piece.remove_prefix(stop - held);
  }
  std::size_t stop = 0;
  if (!Scan(step, piece, stop)) return false;
  heldBack.assign(piece.substr(stop));
  return true;
}

// Decides as ForEachPieceBetween does, left to right, a marker never starting inside a
// character (CharacterLength); the bytes fewer than a marker at the end wait for the next
// piece.
bool MarkerChain::Scan(std::size_t step, std::string_view text, std::size_t& stop) {
  const std::string_view marker = steps_[step].marker;
  const std::string_view value = values_[static_cast<std::size_t>(steps_[step].slot)];
  std::size_t cursor = 0;
  std::size_t runStart = 0;
  while (text.size() - cursor >= marker.size()) {
    if (text[cursor] == marker[0] && text.compare(cursor, marker.size(), marker) == 0) {
      if (!Feed(step + 1, text.substr(runStart, cursor - runStart)) || !Feed(step + 1, value)) {
        return false;
      }
      cursor += marker.size();
      runStart = cursor;
      continue;
    }
    const std::size_t length = CharacterLength(text, cursor);
    // Three bytes are a four-byte character that the piece's end cut: it waits for the
    // rest, so that a piece passed on never ends inside a character and a sink may convert
    // it alone.
    if (length == 3) break;
    cursor += length;
  }
  stop = cursor;
  return Feed(step + 1, text.substr(runStart, stop - runStart));
}

// At the end of the text nothing held back can begin a marker any more.
bool MarkerChain::Flush(std::size_t step) {
  if (step == steps_.size()) return true;
  const std::string heldBack = std::move(steps_[step].heldBack);
  steps_[step].heldBack.clear();
  return Feed(step + 1, heldBack) && Flush(step + 1);
}

}  // namespace kolvane
