#pragma once

#include <QObject>
#include <QString>

namespace kolvane {

// `text` without the printable characters other than "0"-"9" and "-".
QString KeepIntegerCharacters(const QString& text);

// Installed on the start and end boxes: typed characters and input-method commits keep
// only what `KeepIntegerCharacters` keeps. Control keys, shortcuts and pasted text pass.
class IntegerFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kolvane
