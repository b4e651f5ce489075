#pragma once

#include "ui/main_window.h"

namespace kolvane {

// 按钮1: runs the generation on the boxes' texts and writes the output into 转换后, or
// shows what is missing and then puts the focus into the empty box.
void StartConversion(MainWindow& window);

}  // namespace kolvane
