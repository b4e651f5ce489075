#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gen/output_sink.h"
#include "gen/text/encoding.h"

namespace kolvane {

// A text as a multi-line box holds it, UTF-8 with the line breaks as generated, in blocks of
// about a megabyte: a box takes them one by one, and each is freed once it is in, so that
// the text is never held twice over.
struct Utf8Blocks {
  std::vector<std::string> blocks;
  std::uint64_t size = 0;  // bytes in all the blocks
};

// Turns a run's engine lines into Utf8Blocks on the run's own thread, up to `maxBytes` of
// UTF-8; a block that would pass them is dropped and stops the run. ASCII passes unchanged.
class Utf8BlockSink final : public OutputSink {
 public:
  Utf8BlockSink(Utf8Blocks& target, std::uint64_t maxBytes);

  bool Append(std::string_view line) override;
  // Converts the lines not yet in a block; false when they pass the bound.
  bool Finish();

 private:
  bool ConvertPending();

  Utf8Blocks& target_;
  std::uint64_t maxBytes_;
  std::string pending_;
  EncodingConverter converter_;
};

}  // namespace kolvane
