#pragma once

#include <QPlainTextEdit>
#include <QStringView>

namespace kolvane {

// Laying out a wrapped line takes time that grows with the square of its length: a line
// of 200,000 characters takes seconds, one of a million most of a minute. Up to this
// length a line is wrapped in a few tens of milliseconds.
inline constexpr qsizetype kLongestWrappedLine = 20000;

// Characters in the longest line of the text.
qsizetype LongestLineLength(QStringView text);

// A multi-line edit box that wraps its lines at its width as long as that stays quick. A
// text with a longer line (a run without line breaks, a pasted file) is shown unwrapped,
// scrolling sideways, instead of freezing the window.
class MultiLineEdit : public QPlainTextEdit {
 public:
  explicit MultiLineEdit(QWidget* parent);

  // Replaces the whole text; it wraps unless a line is too long.
  void ReplaceText(const QString& text);

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void WrapUnlessLong(QStringView text);
};

}  // namespace kolvane
