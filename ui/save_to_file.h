#pragma once

#include "gen/generation_input.h"
#include "ui/window_operations.h"

namespace kolvane {

// The whole run of `input` straight into a file the user picks, in the background under
// the progress box and in constant memory. A cancelled or failed save leaves no new file
// (a file that had to be written in place may be left incomplete, and the message says
// so); a failure is shown with the system's reason.
void SaveRunToFile(WindowOperations& window, const GenerationInput& input);

// 转换后's "保存为文件…": its current text into a file the user picks, in the background
// under the progress box, as a run is saved.
void SaveOutputToFile(WindowOperations& window);

}  // namespace kolvane
