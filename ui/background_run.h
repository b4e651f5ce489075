#pragma once

#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>

#include "ui/late_escape.h"
#include "ui/run_progress.h"

namespace kolvane {

// How long a run goes on before its progress box appears, so that short runs look as if
// they had run in the foreground.
inline constexpr std::chrono::milliseconds kProgressBoxDelay{500};

enum class RunEnd { Finished, Cancelled };

// Runs `work` on a worker thread while this thread keeps handling events, and returns once
// it has ended. Meanwhile `window` takes no input, and once `clock` has gone on for
// kProgressBoxDelay a progress box counts the lines out of `lineCount`. 取消, Esc or closing
// `window` set `progress.cancelled`; `work` should then stop soon, and its evaluations stop at
// their next counted step. Cancelled also when the application quits during the run.
RunEnd RunInBackground(QWidget& window, const SteadyClock& clock, std::uint64_t lineCount,
                       const std::function<void(RunProgress& progress)>& work);

}  // namespace kolvane
