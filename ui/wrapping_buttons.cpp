/*
 * Both buttons paint through PaintWrapped. The style draws the frame or indicator with an empty
 * caption, and the caption is then drawn word-wrapped in the style's contents rect, with the
 * alignment and colour role each button passes in.
 */
#include "ui/wrapping_buttons.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kolvane {
namespace {

// The style draws the control without its caption, then the caption goes in wrapped.
void PaintWrapped(QAbstractButton& button, QStyleOptionButton option,
                  QStyle::ControlElement control, QStyle::SubElement contents,
                  Qt::Alignment alignment, QPalette::ColorRole role) {
  const QString caption = option.text;
  // The option is a copy taken by value. Clearing its text keeps the style from drawing a
  // single-line caption of its own.
  option.text.clear();
  QStylePainter painter(&button);
  painter.drawControl(control, option);
  const QRect area = button.style()->subElementRect(contents, &option, &button);
  // `isEnabled` makes the text draw greyed when the button is disabled.
  painter.drawItemText(area, int(alignment) | Qt::TextWordWrap, option.palette, button.isEnabled(),
                       caption, role);
}

}  // namespace

void WrappingPushButton::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  PaintWrapped(*this, option, QStyle::CE_PushButton, QStyle::SE_PushButtonContents, Qt::AlignCenter,
               QPalette::ButtonText);
}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  PaintWrapped(*this, option, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents,
               Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
}

bool WrappingCheckBox::hitButton(const QPoint& position) const {
  // The whole widget counts as the hit area, so a click on a wrapped caption line outside the
  // usual hit area still toggles the box.
  return rect().contains(position);
}

}  // namespace kolvane
