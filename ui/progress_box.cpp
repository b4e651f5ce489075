#include "ui/progress_box.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// A run may have up to 2^32 lines, more than the bar's int range holds.
constexpr int kBarSteps = 1000;

}  // namespace

ProgressBox::ProgressBox(QWidget& owner, std::uint64_t lineCount, std::function<void()> onCancel)
    : QDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      lineCount_(lineCount),
      onCancel_(std::move(onCancel)),
      label_(new QLabel(this)),
      bar_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("正在转换"));
  setWindowTitle(QStringLiteral("正在转换"));
  setModal(false);
  // Only the main window's close ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  // The main window keeps the focus where it can, so its Esc cancels and the focus stays
  // on 按钮1 as after any run.
  setAttribute(Qt::WA_ShowWithoutActivating);
  bar_->setRange(0, kBarSteps);
  bar_->setMinimumWidth(280);
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName(QStringLiteral("取消"));
  connect(cancel, &QPushButton::clicked, this, &ProgressBox::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(bar_);
  layout->addWidget(cancel, 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ShowLinesDone(0);
}

void ProgressBox::ShowLinesDone(std::uint64_t linesDone) {
  label_->setText(QStringLiteral("已生成 %1 / %2 行").arg(linesDone).arg(lineCount_));
  const double share = lineCount_ == 0 ? 0 : static_cast<double>(linesDone) / lineCount_;
  bar_->setValue(static_cast<int>(share * kBarSteps));
}

void ProgressBox::reject() {
  onCancel_();
}

}  // namespace kolvane
