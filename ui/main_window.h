#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/background_run.h"
#include "ui/destroyed_window_quit.h"
#include "ui/file_chooser.h"
#include "ui/late_escape.h"
#include "ui/message_display.h"
#include "ui/window_operations.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;

namespace kolvane {

class MultiLineEdit;

// The most output text a conversion may put into 转换后, in bytes of UTF-8 as the box holds
// it (and as the too-large message counts it).
inline constexpr std::uint64_t kMaxWindowOutputBytes = 256u << 20;

// The tool's one window. Each control's objectName is its Chinese name (原始, 按钮1, ...).
// Commands reach the controls only through its WindowOperations.
class MainWindow : public QWidget, public WindowOperations {
 public:
  // `maxOutputBytes` bounds the output of 按钮1; tests lower it and set the clock.
  explicit MainWindow(std::unique_ptr<MessageDisplay> messages,
                      std::uint64_t maxOutputBytes = kMaxWindowOutputBytes,
                      std::unique_ptr<FileChooser> files = std::make_unique<SaveFileDialog>(),
                      SteadyClock clock = std::chrono::steady_clock::now);

  std::string GetText(EditBox box) const override;
  void SetText(EditBox box, std::string_view text) override;
  std::string GetSelectedText(EditBox box) const override;
  bool IsTicked() const override;
  void SelectAll(EditBox box) override;
  void GiveFocus(EditBox box) override;
  void ShowMessage(std::string_view text) override;
  std::string_view Utf8Text(EditBox box) const override;
  std::unique_ptr<OutputReceiver> ReceiveOutput(std::uint64_t lineCount,
                                                std::uint64_t maxBytes) override;
  bool AskToSave(std::string_view text) override;
  std::optional<SaveTarget> ChooseSaveTarget() override;
  RunEnd RunInBackground(std::uint64_t lineCount,
                         const std::function<void(RunProgress& progress)>& work) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window is never minimised, maximised or full-screen: whoever asks for it, a window
  // manager that offers it against the window's hints included, the window comes back.
  void changeEvent(QEvent* event) override;

 private:
  MultiLineEdit* AddMultiLineBox(const QString& name, const QRect& geometry, const QFont& font,
                                 Qt::ScrollBarPolicy verticalBar);
  QLineEdit* AddSingleLineBox(const QString& name, const QRect& geometry);
  QAbstractButton* AddButton(const QString& name, const QRect& geometry, const QString& caption);
  QCheckBox* AddCheckBox(const QString& name, const QRect& geometry, const QString& caption);
  void AddLabel(const QString& name, const QRect& geometry, const QString& caption);

  MultiLineEdit* MultiLineBox(EditBox box) const;
  QLineEdit* SingleLineBox(EditBox box) const;
  QWidget* Box(EditBox box) const;
  void AddSaveCommand();
  void CloseUnlessLateEscape();

  std::unique_ptr<MessageDisplay> messages_;
  std::unique_ptr<FileChooser> files_;
  std::uint64_t maxOutputBytes_;
  SteadyClock clock_;
  // Esc closes the window, except when it comes just after a run or a box it was meant for.
  LateEscape lateEscape_;
  DestroyedWindowQuit destroyedQuit_{*this};
  MultiLineEdit* template_ = nullptr;
  MultiLineEdit* output_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* end_ = nullptr;
  QLineEdit* rule1_ = nullptr;
  QLineEdit* rule2_ = nullptr;
  QCheckBox* lineBreaks_ = nullptr;
};

}  // namespace kolvane
