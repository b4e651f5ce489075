/*
 * Rewrites the display text of a file system model's size, type and date columns through an
 * identity proxy, with a Chinese locale; the name column, other roles and other sources pass
 * through unchanged.
 */
#include "ui/file_dialog_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace kolvane {
namespace {

// In the order QFileSystemModel gives its columns.
enum Column { kName, kSize, kType, kDate };

QString TypeOf(const QFileInfo& file) {
  if (file.isDir()) return QStringLiteral("文件夹");
  // A file without a suffix is just 文件; "notes.txt" gives "txt 文件".
  if (file.suffix().isEmpty()) return QStringLiteral("文件");
  return QStringLiteral("%1 文件").arg(file.suffix());
}

}  // namespace

QVariant ChineseFileColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || files == nullptr || index.column() == kName) {
    return QIdentityProxyModel::data(index, role);
  }
  const QFileInfo file = files->fileInfo(mapToSource(index));
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  switch (index.column()) {
    case kSize:
      // Folders show an empty size cell.
      return file.isDir() ? QString() : chinese.formattedDataSize(file.size());
    case kType:
      return TypeOf(file);
    case kDate:
      return chinese.toString(file.lastModified(), QLocale::ShortFormat);
    default:
      return QIdentityProxyModel::data(index, role);
  }
}

}  // namespace kolvane
