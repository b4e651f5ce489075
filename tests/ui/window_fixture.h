#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/file_chooser.h"
#include "ui/main_window.h"
#include "ui/message_display.h"
#include "ui/multi_line_edit.h"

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

// Stands in for the modal box: records the message and returns as if OK were pressed, or
// for the question the answer the test set.
class RecordingMessages : public MessageDisplay {
 public:
  RecordingMessages(std::vector<ShownMessage>& shown, const bool& saveAnswer)
      : shown_(shown), saveAnswer_(saveAnswer) {}
  void Show(const QString& message) override;
  bool AskToSave(const QString& message) override;

 private:
  std::vector<ShownMessage>& shown_;
  const bool& saveAnswer_;
};

// Stands in for the file dialog: answers with the target the test set, and counts calls.
class ChosenFile : public FileChooser {
 public:
  ChosenFile(const std::optional<SaveTarget>& answer, int& asked)
      : answer_(answer), asked_(asked) {}
  std::optional<SaveTarget> ChooseSaveTarget(QWidget&) override {
    ++asked_;
    return answer_;
  }

 private:
  const std::optional<SaveTarget>& answer_;
  int& asked_;
};

// What `kolvane-cli gen --template-file` with `options` writes for `templateBytes`; the
// template file goes into `dir`.
std::string CliOutput(const QTemporaryDir& dir, const QByteArray& templateBytes,
                      const QStringList& options);

// A shown and active MainWindow, driven with QTest mouse and key events. The window's clock
// stands still unless the test moves it on.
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

  // 原始 or 转换后.
  MultiLineEdit* Lines(const QString& name) const { return Control<MultiLineEdit>(name); }
  // Selects from `anchor` to `caret` in a multi-line box, both counted in characters of its
  // text with "\n" line breaks.
  void Select(const QString& name, int anchor, int caret) const;
  // The caret's place in a multi-line box, in bytes of its text.
  long CaretPosition(const QString& name) const;

  void Click(const QString& name);
  // Key presses go to the focus widget, as they would from the keyboard.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const QString& latin1);
  // An input-method commit, the way Chinese text arrives.
  void Commit(const QString& text);
  QString FocusName() const;
  // Activates another window, then this one again.
  void SwitchAwayAndBack();
  // Moves the window's clock on.
  void Advance(std::chrono::milliseconds time) { now_ += time; }

  std::vector<ShownMessage> shown_;
  bool saveAnswer_ = false;                    // the answer to the too-large question
  std::optional<SaveTarget> chosenFile_;       // what the file dialog answers
  int fileDialogs_ = 0;                        // how often the file dialog was opened
  std::chrono::steady_clock::time_point now_;  // the window's clock

 private:
  std::unique_ptr<MainWindow> window_;
};

}  // namespace kolvane::testing
