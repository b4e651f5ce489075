#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace kolvane {

// The time the window goes by; tests set it themselves.
using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

// How long after a run or a message box has ended an Esc is taken as meant for it: a
// second Esc pressed to stop a run that has just stopped, or one that closed a box.
inline constexpr std::chrono::seconds kLateEscapeGrace{1};

// Tells an Esc that should close the window from one that came late for something else.
class LateEscape {
 public:
  explicit LateEscape(SteadyClock clock) : clock_(std::move(clock)) {}

  // A run or a message box has just ended.
  void Ended() { ended_ = clock_(); }
  // True within kLateEscapeGrace of the last end.
  bool IsLate() const { return ended_ && clock_() - *ended_ < kLateEscapeGrace; }

 private:
  SteadyClock clock_;
  std::optional<std::chrono::steady_clock::time_point> ended_;
};

}  // namespace kolvane
