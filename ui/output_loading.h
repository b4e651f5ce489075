#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ui/multi_line_edit.h"
#include "ui/output_receiver.h"
#include "ui/scintilla_loader.h"
#include "ui/utf8_output_sink.h"
#include "ui/wrap_choice.h"

namespace kolvane {

// 转换后's receiver of a run of `lineCount` lines and at most `maxBytes` of output. Blocks
// are taken in on the user-interface thread, which is idle during a run, as they arrive.
// A text that the box holds without styles goes into a loader as soon as that is known, a
// block at a time, so that the box has indexed most of its lines when the run ends; a
// smaller one is kept in its blocks. The run waits while a few blocks are not taken in yet,
// so that a box slower than the run does not hold the output twice. Made and destroyed on the
// user-interface thread, and outlives the run; destroyed unshown, it frees all it holds.
class OutputLoading final : public QObject, public OutputReceiver {
 public:
  OutputLoading(MultiLineEdit& box, std::uint64_t lineCount, std::uint64_t maxBytes);

  bool Receive(std::string&& block, std::uint64_t linesDone,
               const std::atomic<bool>& stop) override;
  bool Show() override;

 private:
  // A block with what the run's thread learnt of the text up to its end.
  struct Arrival {
    std::string block;
    std::uint64_t linesDone;
    std::size_t longestLine;
  };

  void TakeArrived();
  void Take(Arrival&& arrival);
  bool Load(std::string&& block);
  std::size_t ExpectedSize(std::uint64_t linesDone) const;

  MultiLineEdit& box_;
  std::uint64_t lineCount_;
  std::uint64_t maxBytes_;
  std::mutex mutex_;
  std::condition_variable taken_;
  std::vector<Arrival> arrived_;  // under mutex_
  LongestLine received_;          // on the run's thread only: the box's thread is the slower
  std::atomic<bool> failed_{false};
  Utf8Blocks held_;
  std::size_t size_ = 0;
  std::size_t longestLine_ = 0;
  LoaderHandle loader_;
};

}  // namespace kolvane
