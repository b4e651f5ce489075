#pragma once

#include <QIdentityProxyModel>

namespace kolvane {

// The file dialog's size, type and date columns in Chinese, whatever the system's locale:
// Qt writes them in the system's language and names a folder's type in English.
class ChineseFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace kolvane
