#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "ui/main_window.h"
#include "ui/message_display.h"

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
  *out << '(' << point.x() << ", " << point.y() << ')';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << 'x' << rect.height();
}

namespace kolvane::testing {

struct ShownMessage {
  QString message;
  QString focusWhileShown;  // objectName of the focus widget while the box was up
};

// Stands in for the modal box: records the message and returns as if OK were pressed.
class RecordingMessages : public MessageDisplay {
 public:
  explicit RecordingMessages(std::vector<ShownMessage>& shown) : shown_(shown) {}
  void Show(const QString& message) override;

 private:
  std::vector<ShownMessage>& shown_;
};

// A shown and active MainWindow, driven with QTest mouse and key events.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }

  // Replaces the window with a fresh one.
  void Open(std::uint64_t maxOutputBytes = kMaxWindowOutputBytes);

  MainWindow& Window() { return *window_; }

  // The control with the given objectName (原始, 按钮1, ...).
  template <typename Widget = QWidget>
  Widget* Control(const QString& name) const {
    auto* control = window_->findChild<Widget*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }

  void Click(const QString& name);
  // Key presses go to the focus widget, as they would from the keyboard.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const QString& latin1);
  // An input-method commit, the way Chinese text arrives.
  void Commit(const QString& text);
  QString FocusName() const;
  // Activates another window, then this one again.
  void SwitchAwayAndBack();

  std::vector<ShownMessage> shown_;

 private:
  std::unique_ptr<MainWindow> window_;
};

}  // namespace kolvane::testing
