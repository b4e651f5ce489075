#include "gen/line_writer.h"

namespace kolvane {

LineWriter::LineWriter(OutputSink& sink) : sink_(sink) {
  block_.reserve(kBlockBytes);
}

bool LineWriter::AppendPastBlock(std::string_view piece) {
  if (!HandOverBlock()) return false;
  if (piece.size() <= kBlockBytes) {
    block_.append(piece);
    return true;
  }
  going_ = sink_.Append(piece);
  return going_;
}

}  // namespace kolvane
