#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>

namespace kolvane {

// Ends the application when another program destroys `window`'s native window on X11:
// Qt keeps the widget, shown but without a window, and the program would run on unseen.
class DestroyedWindowQuit : public QAbstractNativeEventFilter {
 public:
  explicit DestroyedWindowQuit(const QWidget& window);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  const QWidget& window_;
};

}  // namespace kolvane
