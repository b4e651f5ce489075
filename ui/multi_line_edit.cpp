#include "ui/multi_line_edit.h"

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
  // Only an unwrapped text can be wider than the box.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MultiLineEdit::ReplaceText(const QString& text) {
  WrapUnlessLong(text);
  setPlainText(text);
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
  // A pasted long line switches wrapping off for good: the box already holds it, or a
  // part of it, once the paste is done.
  if (source->hasText() && LongestLineLength(source->text()) > kLongestWrappedLine) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
  }
  QPlainTextEdit::insertFromMimeData(source);
}

void MultiLineEdit::WrapUnlessLong(QStringView text) {
  setLineWrapMode(LongestLineLength(text) > kLongestWrappedLine ? QPlainTextEdit::NoWrap
                                                                : QPlainTextEdit::WidgetWidth);
}

}  // namespace kolvane
