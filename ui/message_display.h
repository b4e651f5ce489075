#pragma once

#include <QString>

namespace kolvane {

// Where `ShowMessage` sends its text: the real modal box for users, a stand-in for tests
// that must not block.
class MessageDisplay {
 public:
  virtual ~MessageDisplay() = default;
  // Returns once the user has closed the message.
  virtual void Show(const QString& message) = 0;
};

// The message box "信息：" with a single OK button and no icon, owned by no window and
// modal to the whole application.
class ModalMessageBox : public MessageDisplay {
 public:
  void Show(const QString& message) override;
};

}  // namespace kolvane
