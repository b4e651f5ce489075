#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gen/output_sink.h"
#include "gen/text/encoding.h"
#include "ui/output_receiver.h"

namespace kolvane {

// The UTF-8 a run writes for a multi-line box, in blocks of at most kOutputBlockBytes, so
// that the box can free each block once it holds its bytes.
using Utf8Blocks = std::vector<std::string>;

// Small enough that the box takes a block in within a few hundredths of a second, while the
// window goes on answering, large enough that handing one over costs nothing.
inline constexpr std::size_t kOutputBlockBytes = 4u << 20;

// Turns a run's engine lines into the UTF-8 a multi-line box holds, on the run's own thread,
// line breaks as generated, up to `maxBytes` of UTF-8: a piece that would pass them is
// dropped and stops the run. ASCII passes unchanged. Each block goes to `target` as soon as
// it is full, which may wait until `stop` is set; its room is reserved at once, so that it
// never grows by copies.
class Utf8OutputSink final : public OutputSink {
 public:
  Utf8OutputSink(OutputReceiver& target, std::uint64_t maxBytes, const std::atomic<bool>& stop);

  bool Append(std::string_view line) override;
  bool EndLine() override;
  // Converts the lines not yet converted and hands over the last block; false when they
  // pass the bound or the receiver refused a block.
  bool Finish();

 private:
  bool ConvertPending();
  bool Write(std::string_view utf8);
  bool HandOver();

  OutputReceiver& target_;
  std::uint64_t maxBytes_;
  const std::atomic<bool>& stop_;
  std::uint64_t written_ = 0;
  std::uint64_t linesDone_ = 0;
  std::uint64_t linesConverted_ = 0;  // whose bytes are all written, and no more
  std::string block_;
  std::string pending_;
  std::string converted_;
  EncodingConverter converter_;
};

}  // namespace kolvane
