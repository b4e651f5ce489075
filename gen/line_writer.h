#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "gen/output_sink.h"

namespace kolvane {

// Hands a run's lines to a sink in pieces whose size does not grow with the line. Short
// pieces are gathered into a block of at most kBlockBytes, so that an ordinary line reaches
// the sink as one piece, as cheaply as a line built whole, and many lines as one piece when
// the sink needs no line ends; a piece longer than a block (a long rule value) goes on as it
// is, not copied. Once the sink has stopped the run, every call returns false and nothing
// more reaches it. Finish hands over the rest.
class LineWriter {
 public:
  static constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

  explicit LineWriter(OutputSink& sink);

  // False once the sink has stopped the run.
  bool Append(std::string_view piece) {
    if (piece.size() > kBlockBytes - used_) return AppendPastBlock(piece);
    if (!piece.empty()) std::memcpy(block_.get() + used_, piece.data(), piece.size());
    used_ += piece.size();
    return going_;
  }
  // Hands over what is gathered and ends the line at the sink; for a sink that needs no
  // line ends, lines are gathered together until the block is full or the run finishes.
  bool EndLine() {
    if (needsLineEnds_) going_ = HandOverBlock() && sink_.EndLine();
    return going_;
  }
  // Hands over what is still gathered: the run's last call.
  bool Finish() { return HandOverBlock(); }

 private:
  bool AppendPastBlock(std::string_view piece);
  bool HandOverBlock() {
    if (going_ && used_ > 0) going_ = sink_.Append({block_.get(), used_});
    used_ = 0;
    return going_;
  }

  OutputSink& sink_;
  // Written with plain copies: a line's pieces are many and short.
  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;
  const bool needsLineEnds_;
  bool going_ = true;
};

}  // namespace kolvane
