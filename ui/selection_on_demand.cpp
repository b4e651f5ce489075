/*
 * Hands the box's selection to the clipboard only when asked, as UTF-8 with "\n" line breaks,
 * under two plain-text types.
 */
#include "ui/selection_on_demand.h"

#include "ui/multi_line_edit.h"

namespace kolvane {

SelectionOnDemand::SelectionOnDemand(const MultiLineEdit& box) : box_(&box) {}

QStringList SelectionOnDemand::formats() const {
  return {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")};
}

bool SelectionOnDemand::hasFormat(const QString& mimeType) const {
  return formats().contains(mimeType);
}

QVariant SelectionOnDemand::retrieveData(const QString& mimeType, QMetaType) const {
  // Gives nothing for other types, or once box_ is null.
  if (!box_ || !hasFormat(mimeType)) return {};
  return box_->SelectedCopy();
}

}  // namespace kolvane
