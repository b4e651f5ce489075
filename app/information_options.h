#pragma once

#include <optional>

namespace kolvane {

// `kolvane --help` and `kolvane --version` (or `-h`), answered before any display is opened:
// the exit status once the text is printed, or nothing when the window should open.
std::optional<int> AnswerInformationOption(int argc, const char* const* argv);

}  // namespace kolvane
