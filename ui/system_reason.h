#pragma once

#include <QString>

namespace kolvane {

// The system's reason for `error` (an errno value) in Chinese, for the window's messages:
// the C library's translations need not be installed, so the common reasons are kept here;
// another one reads as its number and the library's own text.
QString SystemReason(int error);

}  // namespace kolvane
