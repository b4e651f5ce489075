#pragma once

#include <QString>

namespace kolvane {

// Where `ShowMessage` and `AskToSave` send their text: the real modal box for users, a
// stand-in for tests that must not block.
class MessageDisplay {
 public:
  virtual ~MessageDisplay() = default;
  // Returns once the user has closed the message.
  virtual void Show(const QString& message) = 0;
  // True when the user took "保存到文件…", false for "取消" or a closed box.
  virtual bool AskToSave(const QString& message) = 0;
};

// The message box "信息：" with no icon, owned by no window and modal to the whole
// application: a single OK button for a message, "保存到文件…" (the default) and "取消"
// for the question. The box is wide enough for its whole caption.
class ModalMessageBox : public MessageDisplay {
 public:
  void Show(const QString& message) override;
  bool AskToSave(const QString& message) override;
};

}  // namespace kolvane
