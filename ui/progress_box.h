#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;

namespace kolvane {

// The box "正在转换" shown while a long run goes on: "已生成 N / M 行", a progress bar and
// one button "取消". 取消, Esc and the box's close button all call `onCancel`; the box
// stays up until its owner takes it down. It is not modal, so that a close request for
// the main window still arrives; the owner keeps input away from that window.
class ProgressBox : public QDialog {
 public:
  ProgressBox(QWidget& owner, std::uint64_t lineCount, std::function<void()> onCancel);

  void ShowLinesDone(std::uint64_t linesDone);
  void reject() override;

 private:
  std::uint64_t lineCount_;
  std::function<void()> onCancel_;
  QLabel* label_;
  QProgressBar* bar_;
};

}  // namespace kolvane
