#pragma once

#include <atomic>

namespace kolvane {

// A caller's way to stop evaluations from another thread: once the flag is set, every
// evaluation given this Cancellation refuses its next counted step and ends with ERR, so
// that a run can be abandoned without waiting for a slow rule. The default is never
// cancelled. The flag must outlive the evaluations given it.
class Cancellation {
 public:
  Cancellation() = default;
  explicit Cancellation(const std::atomic<bool>& flag) : flag_(&flag) {}

  bool Requested() const { return flag_ != nullptr && flag_->load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>* flag_ = nullptr;
};

}  // namespace kolvane
