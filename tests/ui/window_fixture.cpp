/*
 * Implements the window-test helpers: the recording message box, a runner for the command-line
 * tool, and the WindowTest methods that build the window and drive it with QTest input.
 */
#include "window_fixture.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QInputMethodEvent>
#include <QProcess>
#include <QTest>

namespace kolvane::testing {

void RecordingMessages::Show(const QString& message) {
  const QWidget* focus = QApplication::focusWidget();
  // Notes which widget had focus while the message was shown, or an empty name if none did.
  shown_.push_back({message, focus ? focus->objectName() : QString()});
}

bool RecordingMessages::AskToSave(const QString& message) {
  Show(message);
  // Records the question like any message, then gives the answer the test left in saveAnswer_.
  return saveAnswer_;
}

std::string CliOutput(const QTemporaryDir& dir, const QByteArray& templateBytes,
                      const QStringList& options) {
  const QString templateFile = dir.filePath("template");
  QFile file(templateFile);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(templateBytes);
  file.close();
  QProcess cli;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The host environment is kept and only LANG is set, so the tool runs under a UTF-8 locale.
  environment.insert("LANG", "C.UTF-8");
  cli.setProcessEnvironment(environment);
  cli.start(KOLVANE_CLI_PATH, QStringList{"gen", "--template-file", templateFile} + options);
  // Waits up to 60 seconds; a nonzero exit puts the tool's standard error into the failure
  // message.
  EXPECT_TRUE(cli.waitForFinished(60000));
  EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  return cli.readAllStandardOutput().toStdString();
}

void WindowTest::Open(std::uint64_t maxOutputBytes) {
  // The old window is destroyed before the shared records are reset, because its message box and
  // file chooser hold references to shown_, saveAnswer_, chosenFile_ and fileDialogs_.
  window_.reset();
  shown_.clear();
  fileDialogs_ = 0;
  // The clock lambda reads now_ on every call, so Advance moves the window's time without
  // rebuilding it.
  window_ = std::make_unique<MainWindow>(
      std::make_unique<RecordingMessages>(shown_, saveAnswer_), maxOutputBytes,
      std::make_unique<ChosenFile>(chosenFile_, fileDialogs_), [this] { return now_; });
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void WindowTest::Select(const QString& name, int anchor, int caret) const {
  MultiLineEdit* box = Lines(name);
  const QString text = box->PlainText();
  // Turns a character count into a byte offset: the UTF-8 size of the text before it plus one byte
  // for each "\n", counting a CR before every line break; in "甲\nb", 2 characters give 3 + 1 + 1 =
  // 5.
  const auto bytesBefore = [&text](int characters) {
    const QString before = text.left(characters);
    return static_cast<long>(before.toUtf8().size() + before.count(u'\n'));
  };
  box->SendScintilla(QsciScintillaBase::SCI_SETSEL, bytesBefore(anchor), bytesBefore(caret));
}

long WindowTest::CaretPosition(const QString& name) const {
  return Lines(name)->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
}

void WindowTest::Click(const QString& name) {
  QWidget* control = Control(name);
  ASSERT_NE(control, nullptr);
  // Scroll-area boxes take mouse events on their viewport, so the click goes there, at its centre.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) control = area->viewport();
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Fails the test when no widget has focus instead of sending the keys nowhere.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void WindowTest::Type(const QString& latin1) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), latin1);
}

void WindowTest::Commit(const QString& text) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // Delivered straight to the focus widget as a commit with no preedit text, the way an input
  // method finishes a composition.
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
}

QString WindowTest::FocusName() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

void WindowTest::SwitchAwayAndBack() {
  // A plain top-level widget takes activation away; it is destroyed on return, after the window is
  // active again.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

}  // namespace kolvane::testing
