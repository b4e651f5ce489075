/*
 * Handles a piece too big for the block's free space: the gathered bytes go to the sink first.
 */
#include "gen/line_writer.h"

namespace kolvane {

LineWriter::LineWriter(OutputSink& sink)
    : sink_(sink),
      block_(std::make_unique_for_overwrite<char[]>(kBlockBytes)),
      needsLineEnds_(sink.NeedsLineEnds()) {}

bool LineWriter::AppendPastBlock(std::string_view piece) {
  if (!HandOverBlock()) return false;
  if (piece.size() <= kBlockBytes) {
    std::memcpy(block_.get(), piece.data(), piece.size());
    used_ = piece.size();
    return true;
  }
  // Larger than a whole block, it skips the block entirely; `used_` stays zero from HandOverBlock.
  going_ = sink_.Append(piece);
  return going_;
}

}  // namespace kolvane
