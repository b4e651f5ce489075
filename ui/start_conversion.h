#pragma once

#include <cstdint>

#include "ui/window_operations.h"

namespace kolvane {

// 按钮1: runs the generation on the boxes' texts in the background and writes the output
// into 转换后, or shows what is missing and then puts the focus into the empty box. A
// cancelled run changes nothing. An output beyond `maxOutputBytes` stops the run at once
// and is not written: the user may save the whole run to a file instead.
void StartConversion(WindowOperations& window, std::uint64_t maxOutputBytes);

}  // namespace kolvane
