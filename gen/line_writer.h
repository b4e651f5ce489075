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
// the sink as one piece, as cheaply as a line built whole; a piece longer than a block (a
// long rule value) goes on as it is, not copied. Once the sink has stopped the run, every
// call returns false and nothing more reaches it.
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
  // Hands over what is gathered and ends the line at the sink.
  bool EndLine() {
    going_ = HandOverBlock() && sink_.EndLine();
    return going_;
  }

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
  bool going_ = true;
};

}  // namespace kolvane
