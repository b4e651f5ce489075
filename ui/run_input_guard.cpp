/*
 * Blocks input to one window while an application-wide event filter is installed, which lasts from
 * construction to destruction. Events for widgets of other windows pass unchecked. The destructor
 * gives the focus back to the widget saved at construction, unless it has been destroyed.
 */
#include "ui/run_input_guard.h"

#include <QApplication>
#include <QKeyEvent>

namespace kolvane {
namespace {

// Only called for KeyPress events, so the cast is valid.
bool IsEscape(const QEvent& event) {
  return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
}

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

RunInputGuard::RunInputGuard(QWidget& window, std::function<void()> onCancel)
    : window_(window), onCancel_(std::move(onCancel)), focus_(window.focusWidget()) {
  qApp->installEventFilter(this);
}

RunInputGuard::~RunInputGuard() {
  qApp->removeEventFilter(this);
  if (focus_) focus_->setFocus(Qt::OtherFocusReason);
}

bool RunInputGuard::eventFilter(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  // The progress box is its own window, so its button and Esc still work.
  if (widget == nullptr || widget->window() != &window_) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::Close) {
    // Only the window's own close, not a child widget's.
    if (widget == &window_) onCancel_();
    return false;
  }
  if (type == QEvent::ShortcutOverride) {
    // Taken as a plain key, so that no shortcut of the window fires; Esc arrives below.
    event->accept();
    return true;
  }
  if (type == QEvent::KeyPress && IsEscape(*event)) onCancel_();
  // The Esc press itself is dropped once onCancel has run.
  return IsUserInput(type);
}

}  // namespace kolvane
