#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gen/output_sink.h"
#include "gen/text/encoding.h"

namespace kolvane {

// The UTF-8 a run writes for a multi-line box, in blocks of at most kOutputBlockBytes, so
// that the box can free each block once it holds its bytes.
using Utf8Blocks = std::vector<std::string>;

// Large enough that each block is a mapping of its own, which the system takes back as
// soon as the block is freed, small enough that one block more is little.
inline constexpr std::size_t kOutputBlockBytes = 64u << 20;

// Turns a run's engine lines into the UTF-8 a multi-line box holds, on the run's own thread,
// line breaks as generated, up to `maxBytes` of UTF-8: a piece that would pass them is
// dropped and stops the run. ASCII passes unchanged. Each block's room is reserved at once,
// so that it never grows by copies; only the pages written take memory.
class Utf8OutputSink final : public OutputSink {
 public:
  Utf8OutputSink(Utf8Blocks& target, std::uint64_t maxBytes);

  bool Append(std::string_view line) override;
  // Converts the lines not yet converted; false when they pass the bound.
  bool Finish();

 private:
  bool ConvertPending();
  void Write(std::string_view utf8);

  Utf8Blocks& target_;
  std::uint64_t maxBytes_;
  std::uint64_t written_ = 0;
  std::string pending_;
  std::string converted_;
  EncodingConverter converter_;
};

}  // namespace kolvane
