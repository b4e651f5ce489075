#include "ui/multi_line_edit.h"

#include <QApplication>
#include <QMimeData>

#include <algorithm>

namespace kolvane {

qsizetype LongestLineLength(QStringView text) {
  qsizetype longest = 0;
  qsizetype lineStart = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == u'\n' || text[i] == QChar::ParagraphSeparator) {
      longest = std::max(longest, i - lineStart);
      lineStart = i + 1;
    }
  }
  return longest;
}

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MultiLineEdit::ReplaceText(const QString& text) {
  WrapFor(text);
  setPlainText(text);
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
  // A pasted long line keeps the box wrapping anywhere: the box holds it, or a part of
  // it, once the paste is done.
  if (source->hasText() && LongestLineLength(source->text()) > kLongestWordWrappedLine) {
    SetLongLines(true);
  }
  QPlainTextEdit::insertFromMimeData(source);
}

void MultiLineEdit::WrapFor(QStringView text) {
  SetLongLines(LongestLineLength(text) > kLongestWordWrappedLine);
}

void MultiLineEdit::SetLongLines(bool longLines) {
  if (longLines == longLines_) return;
  longLines_ = longLines;
  setWordWrapMode(longLines ? QTextOption::WrapAnywhere
                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
  SteadyCaretWhileLongLines(longLines ? 1 : -1);
  // A box reads the flash time when it shows its caret, as a change of its interaction
  // flags makes it do.
  const Qt::TextInteractionFlags flags = textInteractionFlags();
  setTextInteractionFlags(flags & ~Qt::TextEditable);
  setTextInteractionFlags(flags);
}

MultiLineEdit::~MultiLineEdit() {
  if (longLines_) SteadyCaretWhileLongLines(-1);
}

void MultiLineEdit::SteadyCaretWhileLongLines(int change) {
  // Qt has one flash time for every box, so no caret blinks while any box has a long line.
  static int boxesWithLongLines = 0;
  static int flashTime = 0;
  if (boxesWithLongLines == 0) flashTime = QApplication::cursorFlashTime();
  boxesWithLongLines += change;
  QApplication::setCursorFlashTime(boxesWithLongLines > 0 ? 0 : flashTime);
}

}  // namespace kolvane
