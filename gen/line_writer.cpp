#include "gen/line_writer.h"

namespace kolvane {

LineWriter::LineWriter(OutputSink& sink) : sink_(sink) {
  block_.reserve(kBlockBytes);
}

bool LineWriter::EndLine() {
  going_ = HandOverBlock() && sink_.EndLine();
  return going_;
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

bool LineWriter::HandOverBlock() {
  if (going_ && !block_.empty()) going_ = sink_.Append(block_);
  block_.clear();
  return going_;
}

}  // namespace kolvane
