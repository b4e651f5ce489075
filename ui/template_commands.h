#pragma once

#include <optional>
#include <string_view>

#include "ui/window_operations.h"

namespace kolvane {

// 按钮2: the counter marker goes at the very end of 原始, wherever the caret stands.
void AppendCounterMarker(WindowOperations& window);

// 按钮3, 按钮4, 按钮5: every occurrence of the text selected in 原始 becomes `marker`, and
// an empty `ruleBox` gets the marker as its text.
void ReplaceSelectionWithMarker(WindowOperations& window, std::string_view marker,
                                std::optional<EditBox> ruleBox);

// 转换后 gaining the focus, by any means.
void SelectAllOutput(WindowOperations& window);

}  // namespace kolvane
