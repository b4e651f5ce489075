#include "ui/integer_filter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace kolvane {
namespace {

bool IsKept(char32_t character) {
  return (character >= U'0' && character <= U'9') || character == U'-' ||
         !QChar::isPrint(character);
}

// Keys held with Ctrl, Alt or Meta type nothing; they are shortcuts.
bool IsShortcut(const QKeyEvent& event) {
  return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Sends a filtered copy in place of the original; the copy passes the filter unchanged.
bool FilterKey(QObject* watched, const QKeyEvent& event) {
  if (IsShortcut(event)) return false;
  const QString kept = KeepIntegerCharacters(event.text());
  if (kept == event.text()) return false;
  if (!kept.isEmpty()) {
    QKeyEvent copy(event.type(), event.key(), event.modifiers(), kept, event.isAutoRepeat());
    QCoreApplication::sendEvent(watched, &copy);
  }
  return true;
}

bool FilterCommit(QObject* watched, const QInputMethodEvent& event) {
  const QString kept = KeepIntegerCharacters(event.commitString());
  if (kept == event.commitString()) return false;
  // The preedit part must still reach the box, so the event is replaced, not dropped.
  QInputMethodEvent copy(event.preeditString(), event.attributes());
  copy.setCommitString(kept, event.replacementStart(), event.replacementLength());
  QCoreApplication::sendEvent(watched, &copy);
  return true;
}

}  // namespace

QString KeepIntegerCharacters(const QString& text) {
  QString kept;
  for (char32_t character : text.toUcs4()) {
    if (IsKept(character)) kept.append(QString::fromUcs4(&character, 1));
  }
  return kept;
}

bool IntegerFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return FilterKey(watched, static_cast<const QKeyEvent&>(*event));
    case QEvent::InputMethod:
      return FilterCommit(watched, static_cast<const QInputMethodEvent&>(*event));
    default:
      return false;
  }
}

}  // namespace kolvane
