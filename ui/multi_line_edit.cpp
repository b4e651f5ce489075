#include "ui/multi_line_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <memory>

namespace kolvane {
namespace {

// In one pass: QString::replace moves the rest of the text again every few thousand line
// breaks, which a copy of a million lines would wait for.
QByteArray WithLineFeeds(const QByteArray& crlf) {
  QByteArray lf;
  lf.reserve(crlf.size());
  for (qsizetype i = 0; i < crlf.size(); ++i) {
    if (crlf[i] != '\r' || i + 1 == crlf.size() || crlf[i + 1] != '\n') lf.append(crlf[i]);
  }
  return lf;
}

QsciScintilla::WrapMode ModeOf(Wrap wrap) {
  switch (wrap) {
    case Wrap::Words:
      return QsciScintilla::WrapWord;
    case Wrap::Anywhere:
      return QsciScintilla::WrapCharacter;
    case Wrap::None:
      break;
  }
  return QsciScintilla::WrapNone;
}

}  // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent) : QsciScintilla(parent) {
  setUtf8(true);
  setEolMode(EolWindows);
  setMargins(0);
  setCaretLineVisible(false);
  setFolding(NoFoldStyle);
  SendScintilla(SCI_SETHSCROLLBAR, 0L);
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char* text, int length, int linesAdded, int, int,
                 int, int, int) {
            if ((type & SC_MOD_INSERTTEXT) && !replacing_) {
              Inserted(position, length, linesAdded, text);
            }
          });
}

void MultiLineEdit::ReplaceText(const QByteArray& utf8) {
  const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  replacing_ = true;
  SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
  // Emptied first, so that the old text is not wrapped again on the way.
  SendScintilla(SCI_CLEARALL);
  widestAdvance_ = WidestAdvance(bytes, QFontMetrics(font()), tabWidth());
  SetWrap(ChooseWrap(LongestLineLength(bytes), widestAdvance_, TextWidth()));
  // With its length, so that a NUL character does not end the text.
  SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
  replacing_ = false;
  SendScintilla(SCI_GOTOPOS, 0L);
  setFirstVisibleLine(0);
  SendScintilla(SCI_SETXOFFSET, 0L);
}

void MultiLineEdit::SetTextFont(const QFont& font) {
  // The component sizes its text in points only.
  QFont inPoints = font;
  if (font.pixelSize() > 0) inPoints.setPointSizeF(font.pixelSize() * 72.0 / logicalDpiY());
  QsciScintilla::setFont(inPoints);
  QWidget::setFont(font);
}

std::string_view MultiLineEdit::TextBytes() const {
  const auto* bytes = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
  return {bytes, static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH))};
}

QByteArray MultiLineEdit::SelectedBytes() const {
  return bytes(static_cast<int>(SendScintilla(SCI_GETSELECTIONSTART)),
               static_cast<int>(SendScintilla(SCI_GETSELECTIONEND)))
      .chopped(1);
}

QString MultiLineEdit::PlainText() const {
  const std::string_view text = TextBytes();
  return QString::fromUtf8(
      WithLineFeeds(QByteArray(text.data(), static_cast<qsizetype>(text.size()))));
}

QString MultiLineEdit::SelectedPlainText() const {
  return QString::fromUtf8(WithLineFeeds(SelectedBytes()));
}

QMenu* MultiLineEdit::CreateContextMenu() {
  QMenu* menu = createStandardContextMenu();
  // The component's own texts match those of Qt's text boxes, whose translation is loaded.
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      action->setText(
          QCoreApplication::translate("QWidgetTextControl", action->text().toUtf8().constData()));
    }
  }
  return menu;
}

bool MultiLineEdit::event(QEvent* event) {
  // The component claims Esc for itself, which would keep the window's shortcut from it.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    event->ignore();
    return true;
  }
  return QsciScintilla::event(event);
}

bool MultiLineEdit::focusNextPrevChild(bool next) {
  // The component takes Tab as text; here it moves the focus, as in every other control.
  return QWidget::focusNextPrevChild(next);
}

void MultiLineEdit::focusInEvent(QFocusEvent* event) {
  SendScintilla(SCI_HIDESELECTION, 0L);
  QsciScintilla::focusInEvent(event);
}

void MultiLineEdit::focusOutEvent(QFocusEvent* event) {
  SendScintilla(SCI_HIDESELECTION, 1L);
  QsciScintilla::focusOutEvent(event);
}

void MultiLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(CreateContextMenu());
  menu->exec(event->globalPos());
}

QMimeData* MultiLineEdit::toMimeData(const QByteArray& text, bool rectangular) const {
  return QsciScintilla::toMimeData(WithLineFeeds(text), rectangular);
}

// Typing and pasting only ever widen the wrap: a wrap chosen for a longer line stays until
// the next ReplaceText.
void MultiLineEdit::Inserted(int position, int length, int linesAdded, const char* text) {
  if (wrap_ == Wrap::Anywhere) return;
  widestAdvance_ = std::max(widestAdvance_,
                            WidestAdvance(std::string_view(text, static_cast<std::size_t>(length)),
                                          QFontMetrics(font()), tabWidth()));
  const long firstLine = SendScintilla(SCI_LINEFROMPOSITION, position);
  const long lastLine = firstLine + linesAdded;
  std::size_t longest = 0;
  for (long line = firstLine; line <= lastLine; ++line) {
    const long length =
        SendScintilla(SCI_GETLINEENDPOSITION, line) - SendScintilla(SCI_POSITIONFROMLINE, line);
    longest = std::max(longest, static_cast<std::size_t>(length));
  }
  SetWrap(std::max(wrap_, ChooseWrap(longest, widestAdvance_, TextWidth())));
}

int MultiLineEdit::TextWidth() const {
  return viewport()->width() - static_cast<int>(SendScintilla(SCI_GETMARGINLEFT)) -
         static_cast<int>(SendScintilla(SCI_GETMARGINRIGHT));
}

void MultiLineEdit::SetWrap(Wrap wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  setWrapMode(ModeOf(wrap));
  // Scintilla draws the caret by laying out its whole line, which for a line of a megabyte
  // takes most of each blink.
  SendScintilla(
      SCI_SETCARETPERIOD,
      static_cast<long>(wrap == Wrap::Anywhere ? 0 : QApplication::cursorFlashTime() / 2));
}

}  // namespace kolvane
