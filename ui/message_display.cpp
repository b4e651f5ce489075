#include "ui/message_display.h"

#include <QMessageBox>

namespace kolvane {

void ModalMessageBox::Show(const QString& message) {
  QMessageBox box;
  box.setWindowTitle(QStringLiteral("信息："));
  box.setTextFormat(Qt::PlainText);
  box.setText(message);
  box.setIcon(QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace kolvane
