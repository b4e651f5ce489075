#include "ui/background_run.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <thread>

#include "ui/progress_box.h"
#include "ui/run_input_guard.h"

namespace kolvane {
namespace {

// Five updates a second at least, however busy the worker keeps the machine.
constexpr std::chrono::milliseconds kProgressInterval{100};

// The progress box, from kProgressBoxDelay on, kept up to date until it goes out of scope.
class ProgressDisplay {
 public:
  ProgressDisplay(QWidget& window, const SteadyClock& clock, std::uint64_t lineCount,
                  RunProgress& progress)
      : window_(window),
        clock_(clock),
        due_(clock() + kProgressBoxDelay),
        lineCount_(lineCount),
        progress_(progress) {
    QObject::connect(&ticks_, &QTimer::timeout, [this] { Tick(); });
    ticks_.start(kProgressInterval);
  }
  ~ProgressDisplay() {
    if (!box_) return;
    box_.reset();
    // Without a window manager nothing gives the main window its focus back.
    // Asked also of a window that is still active: the box's going may yet take it away.
    if (window_.isVisible()) window_.activateWindow();
  }
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

 private:
  void Tick() {
    if (!box_ && clock_() >= due_) {
      box_ = std::make_unique<ProgressBox>(window_, lineCount_,
                                           [this] { progress_.cancelled = true; });
      box_->show();
    }
    if (box_) box_->ShowLinesDone(progress_.linesDone.load(std::memory_order_relaxed));
  }

  QWidget& window_;
  const SteadyClock& clock_;
  std::chrono::steady_clock::time_point due_;
  std::uint64_t lineCount_;
  RunProgress& progress_;
  QTimer ticks_;
  std::unique_ptr<ProgressBox> box_;
};

}  // namespace

RunEnd RunInBackground(QWidget& window, const SteadyClock& clock, std::uint64_t lineCount,
                       const std::function<void(RunProgress& progress)>& work) {
  RunProgress progress;
  std::atomic<bool> finished{false};
  QEventLoop loop;
  const RunInputGuard guard(window, [&progress] { progress.cancelled = true; });
  const ProgressDisplay display(window, clock, lineCount, progress);
  std::thread worker([&] {
    work(progress);
    finished = true;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // The loop also ends when the application quits; the run must not outlive it.
  if (!finished) progress.cancelled = true;
  worker.join();
  return progress.cancelled ? RunEnd::Cancelled : RunEnd::Finished;
}

}  // namespace kolvane
