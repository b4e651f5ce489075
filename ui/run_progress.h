#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "gen/output_sink.h"

namespace kolvane {

// What a background run and the user-interface thread share: the worker counts the lines
// it has made, the user-interface thread reads the count and may ask the run to stop.
struct RunProgress {
  std::atomic<std::uint64_t> linesDone{0};
  std::atomic<bool> cancelled{false};
};

// Passes each piece on to `target` and counts the lines; stops the run once it is cancelled.
class ProgressSink final : public OutputSink {
 public:
  ProgressSink(OutputSink& target, RunProgress& progress) : target_(target), progress_(progress) {}

  bool Append(std::string_view piece) override {
    return !progress_.cancelled.load(std::memory_order_relaxed) && target_.Append(piece);
  }

  bool EndLine() override {
    if (progress_.cancelled.load(std::memory_order_relaxed) || !target_.EndLine()) return false;
    // Only this thread writes the count, so a plain store does; no locked instruction per line.
    progress_.linesDone.store(++lines_, std::memory_order_relaxed);
    return true;
  }

 private:
  OutputSink& target_;
  RunProgress& progress_;
  std::uint64_t lines_ = 0;
};

}  // namespace kolvane
