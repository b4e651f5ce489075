#include "ui/file_chooser.h"

#include <QFileDialog>

namespace kolvane {

std::optional<SaveTarget> SaveFileDialog::ChooseSaveTarget(QWidget& owner) {
  const QString utf8 = QStringLiteral("UTF-8 文本 (*.txt)");
  const QString gb18030 = QStringLiteral("GB18030 文本 (*.txt)");
  QString chosenFilter;
  const QString path =
      QFileDialog::getSaveFileName(&owner, QStringLiteral("保存到文件"), QString(),
                                   utf8 + QStringLiteral(";;") + gb18030, &chosenFilter);
  if (path.isEmpty()) return std::nullopt;
  return SaveTarget{path, chosenFilter == gb18030 ? FileEncoding::Gb18030 : FileEncoding::Utf8};
}

}  // namespace kolvane
