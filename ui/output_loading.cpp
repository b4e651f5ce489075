#include "ui/output_loading.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>

namespace kolvane {

namespace {

// SC_STATUS_OK: the loader took the data.
constexpr int kLoaded = 0;

// Blocks that may wait to be taken in; each takes the box a few hundredths of a second.
constexpr std::size_t kMostWaiting = 4;

// How often a waiting run looks whether it was stopped.
constexpr std::chrono::milliseconds kStopPoll{10};

}  // namespace

OutputLoading::OutputLoading(MultiLineEdit& box, std::uint64_t lineCount, std::uint64_t maxBytes)
    : box_(box), lineCount_(lineCount), maxBytes_(maxBytes) {}

bool OutputLoading::Receive(std::string&& block, std::uint64_t linesDone,
                            const std::atomic<bool>& stop) {
  received_.Add(block);
  bool first = false;
  {
    std::unique_lock lock(mutex_);
    while (arrived_.size() >= kMostWaiting && !stop && !failed_) taken_.wait_for(lock, kStopPoll);
    if (stop || failed_) return false;
    first = arrived_.empty();
    arrived_.push_back({std::move(block), linesDone, received_.Length()});
  }
  // One call takes in all that arrived before it runs.
  if (first)
    QMetaObject::invokeMethod(
        this, [this] { TakeArrived(); }, Qt::QueuedConnection);
  return true;
}

bool OutputLoading::Show() {
  TakeArrived();
  if (failed_) return false;
  if (loader_) {
    box_.ReplaceText(std::move(loader_), longestLine_);
  } else {
    box_.ReplaceText(std::move(held_), longestLine_);
  }
  return true;
}

void OutputLoading::TakeArrived() {
  std::vector<Arrival> arrived;
  {
    const std::lock_guard lock(mutex_);
    arrived.swap(arrived_);
  }
  taken_.notify_one();
  for (Arrival& arrival : arrived) Take(std::move(arrival));
}

void OutputLoading::Take(Arrival&& arrival) {
  if (failed_) return;
  std::string& block = arrival.block;
  size_ += block.size();
  longestLine_ = arrival.longestLine;
  if (!loader_ && MultiLineEdit::HoldsWithoutStyles(size_, longestLine_)) {
    loader_ = box_.CreateLoader(ExpectedSize(arrival.linesDone));
    Utf8Blocks held;
    held.swap(held_);
    for (std::string& earlier : held) {
      if (!Load(std::move(earlier))) return;
    }
  }
  if (loader_) {
    Load(std::move(block));
  } else {
    held_.push_back(std::move(block));
  }
}

bool OutputLoading::Load(std::string&& block) {
  const std::string taken = std::move(block);
  if (loader_ &&
      loader_->AddData(taken.data(), static_cast<std::ptrdiff_t>(taken.size())) == kLoaded) {
    return true;
  }
  // Out of memory: the run stops, and the box keeps its text.
  failed_ = true;
  loader_.reset();
  Utf8Blocks().swap(held_);
  return false;
}

// The text so far spread over all the run's lines, with a tenth more for numbers that grow
// longer, within the bound: a loader that runs out of room moves its text into a larger one,
// and for a moment holds it twice.
std::size_t OutputLoading::ExpectedSize(std::uint64_t linesDone) const {
  const double perLine =
      static_cast<double>(size_) / static_cast<double>(std::max<std::uint64_t>(linesDone, 1));
  const double expected = perLine * static_cast<double>(lineCount_) * 1.1;
  return static_cast<std::size_t>(std::min(expected, static_cast<double>(maxBytes_))) + 1;
}

}  // namespace kolvane
