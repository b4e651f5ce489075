#include "eval/shared/cancellation_watch.h"

namespace kolvane {
namespace {

thread_local const std::atomic<bool>* watched = nullptr;

}  // namespace

CancellationWatch::CancellationWatch(const std::atomic<bool>& cancelled) : previous_(watched) {
  watched = &cancelled;
}

CancellationWatch::~CancellationWatch() {
  watched = previous_;
}

const std::atomic<bool>* WatchedCancellation() {
  return watched;
}

}  // namespace kolvane
