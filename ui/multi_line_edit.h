#pragma once

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string_view>

#include "ui/scintilla_loader.h"
#include "ui/utf8_output_sink.h"
#include "ui/wrap_choice.h"

class QMenu;

namespace kolvane {

// A multi-line edit box for texts of millions of lines: UTF-8 inside, "\r\n" line breaks,
// no margins, plain text. It wraps its lines at its width only when some line could be
// wider than the box, at word boundaries as long as that stays quick and at any character
// for a longer line; while it holds such a line no caret blinks, and the line alternates
// between two styles that look the same, which the component lays out far faster. Tab and
// Shift+Tab move the focus; Esc is left to the window. The selection is kept, and hidden,
// while the box lacks the focus. Copies carry "\n" line breaks, as other programs expect.
class MultiLineEdit : public QsciScintilla {
 public:
  explicit MultiLineEdit(QWidget* parent);

  // Replaces the whole text, UTF-8 with "\r\n" line breaks, choosing how to wrap it;
  // nothing to undo, nothing selected, the caret at the start and the view scrolled to it.
  void ReplaceText(std::string_view utf8);
  // The same for a text in blocks, each freed once the box holds its bytes; the text's
  // longest line is given.
  void ReplaceText(Utf8Blocks&& blocks, std::size_t longestLine);
  // Whether a text of `size` bytes whose longest line has `longestLine` bytes is held
  // without a style for each byte, as a text from CreateLoader is.
  static bool HoldsWithoutStyles(std::size_t size, std::size_t longestLine);
  // A document without styles, with room for `size` bytes, that takes its text in piece by
  // piece without the box; nothing when memory ran out.
  LoaderHandle CreateLoader(std::size_t size);
  // The same as the other ReplaceText for the loader's text; its longest line is given.
  void ReplaceText(LoaderHandle loader, std::size_t longestLine);
  // The whole text and the selected text as UTF-8 with "\r\n" line breaks; the whole text
  // stays valid until the next change.
  std::string_view TextBytes() const;
  QByteArray SelectedBytes() const;
  // The same with "\n" line breaks.
  QString PlainText() const;
  // The font of the text and of the widget, also when sized in pixels.
  void SetTextFont(const QFont& font);
  QString SelectedPlainText() const;
  // The selection as UTF-8 with "\n" line breaks, as copies carry it.
  QByteArray SelectedCopy() const;
  Wrap CurrentWrap() const { return wrap_; }
  // Kept whatever the text and its wrap: the component sets its own policy on a new wrap.
  void SetVerticalScrollBar(Qt::ScrollBarPolicy policy);
  // The box's context menu, in the application's language; the caller owns it.
  QMenu* CreateContextMenu();

 public:
  // The selection onto the clipboard as UTF-8 with "\n" line breaks, made from the box's own
  // bytes in one copy: a whole text near the window's cap would otherwise be copied four
  // times over, once as UTF-16.
  void copy() override;
  // Selects the whole text, the caret at its start; the X11 primary selection gets it only
  // when another program asks.
  void selectAll(bool select = true) override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

 private:
  void BeginReplacing(std::size_t size, std::size_t longestLine);
  void AppendUnannounced(std::string_view utf8);
  void FinishReplacing(std::size_t longestLine);
  // An empty document in place of the current one, with room for `size` bytes, and a style
  // for each byte only when `styles` holds.
  void UseNewDocument(std::size_t size, bool styles);
  // `document`, with its reference, in place of the current one.
  void UseDocument(void* document);
  void Inserted(int position, int length, int linesAdded);
  int TextWidth() const;
  void SetWrap(Wrap wrap);
  void MatchTwinStyle();
  void StyleLongLinesTo(int position);

  Wrap wrap_ = Wrap::None;
  Qt::ScrollBarPolicy verticalBar_ = Qt::ScrollBarAsNeeded;
  bool replacing_ = false;
};

}  // namespace kolvane
