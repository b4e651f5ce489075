#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace kolvane {

// Takes a run's output into 转换后 while the run goes on: UTF-8 blocks with "\r\n" line
// breaks, handed over from the run's thread as they fill, so that the box's own work on the
// text overlaps the run's; the output replaces the box's text once the run has ended.
class OutputReceiver {
 public:
  virtual ~OutputReceiver() = default;

  // On the run's thread: the next block, with a count of the run's lines done whose bytes
  // are all in it or in the blocks before. May wait while the box catches up, until `stop`
  // is set. False when the box cannot hold it, or on `stop`, which stops the run.
  virtual bool Receive(std::string&& block, std::uint64_t linesDone,
                       const std::atomic<bool>& stop) = 0;
  // On the user-interface thread, after the last block: the output in place of the box's
  // text, as SetText leaves it; false when the box could not hold it.
  virtual bool Show() = 0;
};

}  // namespace kolvane
