/*
 * Installs a flag as this thread's watched cancellation for as long as the watch lives, and puts
 * back the outer one afterwards, so watches nest.
 */
#include "eval/shared/cancellation_watch.h"

namespace kolvane {

CancellationWatch::CancellationWatch(const std::atomic<bool>& cancelled)
    : previous_(cancellation_internal::watched) {
  cancellation_internal::watched = &cancelled;
}

CancellationWatch::~CancellationWatch() {
  cancellation_internal::watched = previous_;
}

}  // namespace kolvane
