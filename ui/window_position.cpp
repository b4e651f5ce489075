#include "ui/window_position.h"

namespace kolvane {
namespace {

constexpr int kOuterWidth = 879;
constexpr int kOuterHeight = 553;

}  // namespace

QPoint CentredTopLeft(const QRect& screen) {
  // Integer division truncates toward zero, also for screens smaller than the window.
  return screen.topLeft() +
         QPoint((screen.width() - kOuterWidth) / 2, (screen.height() - kOuterHeight) / 2);
}

}  // namespace kolvane
