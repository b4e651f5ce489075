#pragma once

#include <QPlainTextEdit>
#include <QStringView>

namespace kolvane {

// Wrapping a line at word boundaries takes time that grows with the square of its length:
// a line of 200,000 characters takes seconds, one of a million most of a minute. Up to
// this length it takes a few tens of milliseconds.
inline constexpr qsizetype kLongestWordWrappedLine = 20000;

// Characters in the longest line of the text.
qsizetype LongestLineLength(QStringView text);

// A multi-line edit box that wraps its lines at its width, at word boundaries as long as
// that stays quick. A text with a longer line (a run without line breaks, a pasted file)
// wraps at any character instead, which takes time in step with its length. While a box
// holds such a line no caret blinks: Qt goes over the caret's whole line each time it
// draws the caret, which for a line of a megabyte takes most of each blink.
class MultiLineEdit : public QPlainTextEdit {
 public:
  explicit MultiLineEdit(QWidget* parent);
  ~MultiLineEdit() override;

  // Replaces the whole text, choosing how to wrap it.
  void ReplaceText(const QString& text);

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void WrapFor(QStringView text);
  void SetLongLines(bool longLines);
  static void SteadyCaretWhileLongLines(int change);

  bool longLines_ = false;
};

}  // namespace kolvane
