#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kolvane {

// While it lives, `window` and its controls take no input: keys, clicks, the wheel, context
// menus and shortcuts are dropped. Esc and a close request for the window call `onCancel`;
// the close itself goes ahead. A click still moves the focus before any filter sees it, so
// the focus goes back to where it was.
class RunInputGuard : public QObject {
 public:
  RunInputGuard(QWidget& window, std::function<void()> onCancel);
  ~RunInputGuard() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<void()> onCancel_;
  QPointer<QWidget> focus_;
};

}  // namespace kolvane
