#pragma once

#include <atomic>

namespace kolvane {

// While it lives, the evaluations this thread starts stop early once `cancelled` is set:
// their scopes then refuse every spending, so the evaluation under way ends with ERR at
// its next counted step. Lets a caller on another thread abandon a run without waiting for
// a slow rule.
class CancellationWatch {
 public:
  explicit CancellationWatch(const std::atomic<bool>& cancelled);
  ~CancellationWatch();
  CancellationWatch(const CancellationWatch&) = delete;
  CancellationWatch& operator=(const CancellationWatch&) = delete;

 private:
  const std::atomic<bool>* previous_;
};

namespace cancellation_internal {
inline thread_local const std::atomic<bool>* watched = nullptr;
}  // namespace cancellation_internal

// The flag of this thread's innermost CancellationWatch; null while none lives. Read once
// per evaluation, so it stays inline.
inline const std::atomic<bool>* WatchedCancellation() {
  return cancellation_internal::watched;
}

}  // namespace kolvane
