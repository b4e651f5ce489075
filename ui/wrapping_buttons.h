#pragma once

// Buttons whose caption wraps onto more lines when it is wider than the button, which
// Qt's own buttons never do.

#include <QCheckBox>
#include <QPushButton>

namespace kolvane {

// Caption centred both ways.
class WrappingPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Caption left of centre, aligned left and centred vertically; a click anywhere on the
// control toggles it, wrapped lines included.
class WrappingCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;
};

}  // namespace kolvane
