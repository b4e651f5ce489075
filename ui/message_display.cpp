#include "ui/message_display.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace kolvane {
namespace {

// Window managers cut the caption of a box narrower than the caption with its buttons.
constexpr int kMinimumBoxWidth = 240;

void Prepare(QMessageBox& box, const QString& message) {
  box.setWindowTitle(QStringLiteral("信息："));
  box.setTextFormat(Qt::PlainText);
  box.setText(message);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowModality(Qt::ApplicationModal);
  // The box sizes itself from its layout, so the width goes in as an empty row.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(kMinimumBoxWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace

void ModalMessageBox::Show(const QString& message) {
  QMessageBox box;
  Prepare(box, message);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

bool ModalMessageBox::AskToSave(const QString& message) {
  QMessageBox box;
  Prepare(box, message);
  QPushButton* save = box.addButton(QStringLiteral("保存到文件…"), QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.exec();
  return box.clickedButton() == save;
}

}  // namespace kolvane
