/*
 * Watches X11 events through a native filter registered at construction, and quits the application
 * when the destroy notification for the watched widget's native window arrives; every event still
 * passes on to Qt.
 */
#include "ui/destroyed_window_quit.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

namespace kolvane {

DestroyedWindowQuit::DestroyedWindowQuit(const QWidget& window) : window_(window) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

bool DestroyedWindowQuit::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The high bit marks an event sent by another client, so it is masked off before the type is
  // compared.
  if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (destroyed->window != window_.internalWinId()) return false;
  // Also ends a run's event loop, which then cancels the run.
  QCoreApplication::quit();
  return false;
}

}  // namespace kolvane
