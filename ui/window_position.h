#pragma once

#include <QPoint>
#include <QRect>

namespace kolvane {

// Where the window's outer top-left corner goes so that its 879 x 553 pixels sit centred
// on `screen` (the full screen, taskbar included); may lie off a small screen.
QPoint CentredTopLeft(const QRect& screen);

}  // namespace kolvane
