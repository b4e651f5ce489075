#include "ui/file_chooser.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QSplitter>
#include <QTreeView>

#include "ui/file_dialog_columns.h"

namespace kolvane {
namespace {

// Qt's file dialog keeps its state in the user's settings, and the program keeps none: its
// settings go to a file that cannot exist, below a file that is not a folder.
void KeepNoSettings() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

// Wide enough for a date and a size written in Chinese, and for the longest type name.
void WidenColumns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (view == nullptr) return;
  const QFontMetrics metrics = view->fontMetrics();
  constexpr int kPadding = 24;
  const struct {
    int column;
    QString widest;
  } columns[] = {
      {1, QStringLiteral("1023.99 字节")},
      {2, QStringLiteral("文件夹 txt 文件")},
      {3, QStringLiteral("2026/12/31 23:59")},
  };
  QHeaderView* header = view->header();
  for (const auto& [column, widest] : columns) {
    header->resizeSection(column, metrics.horizontalAdvance(widest) + kPadding);
  }
  header->resizeSection(0, metrics.horizontalAdvance(QLatin1Char('M')) * 24);
  // The places on the left show a folder's whole name.
  if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"))) {
    splitter->setSizes({metrics.horizontalAdvance(QLatin1Char('M')) * 12, view->width()});
  }
}

}  // namespace

std::optional<SaveTarget> SaveFileDialog::ChooseSaveTarget(QWidget& owner) {
  KeepNoSettings();
  const QString utf8 = QStringLiteral("UTF-8 文本 (*.txt)");
  const QString gb18030 = QStringLiteral("GB18030 文本 (*.txt)");
  // Qt's own dialog, so that its columns read in Chinese on every desktop.
  QFileDialog dialog(&owner, QStringLiteral("保存到文件"));
  dialog.setOptions(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({utf8, gb18030});
  dialog.setProxyModel(new ChineseFileColumns(&dialog));
  dialog.resize(760, 460);
  WidenColumns(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return SaveTarget{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter() == gb18030
                                                             ? FileEncoding::Gb18030
                                                             : FileEncoding::Utf8};
}

}  // namespace kolvane
