#pragma once

#include <cstdint>

#include "ui/main_window.h"

namespace kolvane {

// 按钮1: runs the generation on the boxes' texts and writes the output into 转换后, or
// shows what is missing and then puts the focus into the empty box. An output beyond
// `maxOutputBytes` is not written: a message points to the command-line tool instead.
void StartConversion(MainWindow& window, std::uint64_t maxOutputBytes);

}  // namespace kolvane
