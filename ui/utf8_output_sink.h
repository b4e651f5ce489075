#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gen/output_sink.h"
#include "gen/text/encoding.h"

namespace kolvane {

// Turns a run's engine lines into the UTF-8 a multi-line box holds, on the run's own thread,
// line breaks as generated, up to `maxBytes` of UTF-8: a piece that would pass them is
// dropped and stops the run. ASCII passes unchanged. The target's room is reserved at once,
// so that it never grows by copies; only the pages written take memory.
class Utf8OutputSink final : public OutputSink {
 public:
  Utf8OutputSink(std::string& target, std::uint64_t maxBytes);

  bool Append(std::string_view line) override;
  // Converts the lines not yet converted; false when they pass the bound.
  bool Finish();

 private:
  bool ConvertPending();

  std::string& target_;
  std::uint64_t maxBytes_;
  std::string pending_;
  std::string converted_;
  EncodingConverter converter_;
};

}  // namespace kolvane
