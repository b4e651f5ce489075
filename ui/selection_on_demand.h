#pragma once

#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QVariant>

namespace kolvane {

class MultiLineEdit;

// A box's selection as the X11 primary selection, made only when another program asks for
// it: UTF-8 with "\n" line breaks, of whatever the box has selected then, and nothing once
// the box is gone. Selecting a whole text near the window's cap would otherwise copy all
// of it, once as UTF-16, before anyone wants it.
class SelectionOnDemand final : public QMimeData {
 public:
  explicit SelectionOnDemand(const MultiLineEdit& box);

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  QPointer<const MultiLineEdit> box_;
};

}  // namespace kolvane
