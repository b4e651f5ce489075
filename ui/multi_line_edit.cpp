#include "ui/multi_line_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "ui/long_line_styles.h"
#include "ui/selection_on_demand.h"
#include "ui/wait_cursor.h"

namespace kolvane {
namespace {

// In one pass, a line at a time: QString::replace moves the rest of the text again every few
// thousand line breaks, and a byte at a time takes seconds for the window's largest texts.
QByteArray WithLineFeeds(QByteArrayView crlf) {
  QByteArray lf(crlf.size(), Qt::Uninitialized);
  char* out = lf.data();
  const char* from = crlf.data();
  const char* const end = from + crlf.size();
  while (from < end) {
    const auto* cr =
        static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(end - from)));
    const char* const stop = cr ? cr : end;
    out = std::copy(from, stop, out);
    if (!cr) break;
    if (cr + 1 == end || cr[1] != '\n') *out++ = '\r';
    from = cr + 1;
  }
  lf.truncate(out - lf.data());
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

// Bytes styled with one call: a long line is styled a block at a time.
constexpr std::size_t kStyleBlockBytes = 64 << 10;

// From this size on, a text without long lines is held without styles, which take a byte
// for each byte of text. Smaller texts keep them, so that a long line typed or pasted in
// later is styled, and laid out, as quickly as any.
constexpr std::size_t kStylelessTextBytes = 16 << 20;

}  // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent) : QsciScintilla(parent) {
  setUtf8(true);
  setEolMode(EolWindows);
  setMargins(0);
  setCaretLineVisible(false);
  setFolding(NoFoldStyle);
  SendScintilla(SCI_SETHSCROLLBAR, 0L);
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int length, int linesAdded, int, int, int,
                 int, int) {
            if ((type & SC_MOD_INSERTTEXT) && !replacing_) Inserted(position, length, linesAdded);
          });
  // Without a lexer the component asks for styles before it lays out or draws text.
  connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this,
          [this](int position) { StyleLongLinesTo(position); });
}

void MultiLineEdit::ReplaceText(std::string_view utf8) {
  const std::size_t longestLine = LongestLineLength(utf8);
  BeginReplacing(utf8.size(), longestLine);
  AppendUnannounced(utf8);
  FinishReplacing(longestLine);
}

void MultiLineEdit::ReplaceText(Utf8Blocks&& blocks, std::size_t longestLine) {
  std::size_t size = 0;
  for (const std::string& block : blocks) size += block.size();
  BeginReplacing(size, longestLine);
  for (std::string& block : blocks) {
    AppendUnannounced(block);
    std::string().swap(block);
  }
  FinishReplacing(longestLine);
}

bool MultiLineEdit::HoldsWithoutStyles(std::size_t size, std::size_t longestLine) {
  return size >= kStylelessTextBytes && longestLine <= kLongestWordWrappedLine;
}

LoaderHandle MultiLineEdit::CreateLoader(std::size_t size) {
  return LoaderHandle(reinterpret_cast<ScintillaLoader*>(
      SendScintilla(SCI_CREATELOADER, static_cast<unsigned long>(size),
                    static_cast<long>(SC_DOCUMENTOPTION_STYLES_NONE))));
}

void MultiLineEdit::ReplaceText(LoaderHandle loader, std::size_t longestLine) {
  void* document = loader.release()->ConvertToDocument();
  if (longestLine > kLongestWordWrappedLine) {
    // A long line came after the loader was made: the text moves into a document with
    // styles, which lay it out quickly.
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, document);
    UseDocument(document);
    ReplaceText(TextBytes());
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
    return;
  }
  replacing_ = true;
  SetWrap(Wrap::None);
  UseDocument(document);
  SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
  FinishReplacing(longestLine);
}

void MultiLineEdit::BeginReplacing(std::size_t size, std::size_t longestLine) {
  replacing_ = true;
  // Emptied first, so that the old text is not wrapped again on the way. A wrapping box
  // lays a text out as it arrives, before its long lines have the styles that make that
  // quick: the wrap comes after the styles.
  UseNewDocument(size, !HoldsWithoutStyles(size, longestLine));
  SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
  SetWrap(Wrap::None);
}

// With its length, so that a NUL character does not end the text. Unannounced: the
// component would copy an announced insertion twice, once as UTF-16 for accessibility, and
// count its characters from the start of the text.
void MultiLineEdit::AppendUnannounced(std::string_view utf8) {
  const long announced = SendScintilla(SCI_GETMODEVENTMASK);
  SendScintilla(SCI_SETMODEVENTMASK, 0L);
  SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.data());
  SendScintilla(SCI_SETMODEVENTMASK, announced);
}

void MultiLineEdit::FinishReplacing(std::size_t longestLine) {
  // Only long lines get styles; a text without one is styled as it stands, with no pass
  // over it.
  if (longestLine > kLongestWordWrappedLine) {
    SendScintilla(SCI_COLOURISE, 0UL, -1L);
  } else {
    SendScintilla(SCI_STARTSTYLING, SendScintilla(SCI_GETLENGTH));
  }
  SetWrap(ChooseWrap(TextBytes(), longestLine, QFontMetrics(font()), tabWidth(), TextWidth()));
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
  replacing_ = false;
  SendScintilla(SCI_GOTOPOS, 0L);
  setFirstVisibleLine(0);
  SendScintilla(SCI_SETXOFFSET, 0L);
}

void MultiLineEdit::UseNewDocument(std::size_t size, bool styles) {
  const long options = styles ? SC_DOCUMENTOPTION_DEFAULT : SC_DOCUMENTOPTION_STYLES_NONE;
  // Room for the text and one byte more: a text that fills its room exactly is moved into
  // a larger one, and for a moment held twice.
  UseDocument(reinterpret_cast<void*>(
      SendScintilla(SCI_CREATEDOCUMENT, static_cast<unsigned long>(size + 1), options)));
}

void MultiLineEdit::UseDocument(void* document) {
  // The code page and the line breaks belong to the document.
  const long codePage = SendScintilla(SCI_GETCODEPAGE);
  const long eolMode = SendScintilla(SCI_GETEOLMODE);
  SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
  // The box holds the one reference left.
  SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
  SendScintilla(SCI_SETCODEPAGE, codePage);
  SendScintilla(SCI_SETEOLMODE, eolMode);
}

void MultiLineEdit::SetVerticalScrollBar(Qt::ScrollBarPolicy policy) {
  verticalBar_ = policy;
  setVerticalScrollBarPolicy(policy);
}

void MultiLineEdit::SetTextFont(const QFont& font) {
  // The component sizes its text in points only.
  QFont inPoints = font;
  if (font.pixelSize() > 0) inPoints.setPointSizeF(font.pixelSize() * 72.0 / logicalDpiY());
  QsciScintilla::setFont(inPoints);
  QWidget::setFont(font);
  MatchTwinStyle();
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
  return QString::fromUtf8(WithLineFeeds(QByteArrayView(text.data(), text.size())));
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

QByteArray MultiLineEdit::SelectedCopy() const {
  const long start = SendScintilla(SCI_GETSELECTIONSTART);
  const long end = SendScintilla(SCI_GETSELECTIONEND);
  const auto* bytes = reinterpret_cast<const char*>(
      SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
  return WithLineFeeds(QByteArrayView(bytes, end - start));
}

void MultiLineEdit::selectAll(bool select) {
  if (!select) {
    QsciScintilla::selectAll(false);
    return;
  }
  // The caret at the start, as the component's own select-all leaves it, which would also
  // copy the whole selection at once for the X11 primary selection.
  SendScintilla(SCI_SETSELECTION, 0UL, SendScintilla(SCI_GETLENGTH));
  QClipboard* clipboard = QApplication::clipboard();
  if (clipboard->supportsSelection()) {
    clipboard->setMimeData(new SelectionOnDemand(*this), QClipboard::Selection);
  }
}

void MultiLineEdit::copy() {
  const long start = SendScintilla(SCI_GETSELECTIONSTART);
  const long end = SendScintilla(SCI_GETSELECTIONEND);
  if (SendScintilla(SCI_GETSELECTIONS) != 1 || SendScintilla(SCI_SELECTIONISRECTANGLE) != 0) {
    QsciScintilla::copy();
    return;
  }
  if (start == end) return;
  const WaitCursor wait;
  const QByteArray text = SelectedCopy();
  auto* mime = new QMimeData;
  // Both names share the one array; other programs ask for either.
  mime->setData(QStringLiteral("text/plain;charset=utf-8"), text);
  mime->setData(QStringLiteral("text/plain"), text);
  QApplication::clipboard()->setMimeData(mime);
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copy();
    return;
  }
  QsciScintilla::keyPressEvent(event);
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

void MultiLineEdit::changeEvent(QEvent* event) {
  // The component recolours style 0 when the box is enabled or disabled.
  QsciScintilla::changeEvent(event);
  MatchTwinStyle();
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
void MultiLineEdit::Inserted(int position, int length, int linesAdded) {
  // The component lays out the caret's line as soon as a paste is in, before it asks for
  // styles.
  SendScintilla(SCI_COLOURISE, static_cast<unsigned long>(position),
                static_cast<long>(position + length));
  if (wrap_ == Wrap::Anywhere) return;
  // The lines the insertion touched, whole.
  const long from =
      SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, position));
  const long to = SendScintilla(SCI_GETLINEENDPOSITION,
                                SendScintilla(SCI_LINEFROMPOSITION, position) + linesAdded);
  const auto* lines = reinterpret_cast<const char*>(
      SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
  const Wrap needed = ChooseWrap(std::string_view(lines, static_cast<std::size_t>(to - from)),
                                 QFontMetrics(font()), tabWidth(), TextWidth());
  SetWrap(std::max(wrap_, needed));
}

int MultiLineEdit::TextWidth() const {
  return viewport()->width() - static_cast<int>(SendScintilla(SCI_GETMARGINLEFT)) -
         static_cast<int>(SendScintilla(SCI_GETMARGINRIGHT));
}

void MultiLineEdit::SetWrap(Wrap wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  setWrapMode(ModeOf(wrap));
  setVerticalScrollBarPolicy(verticalBar_);
  // Scintilla draws the caret by laying out its whole line, which for a line of a megabyte
  // takes most of each blink.
  SendScintilla(
      SCI_SETCARETPERIOD,
      static_cast<long>(wrap == Wrap::Anywhere ? 0 : QApplication::cursorFlashTime() / 2));
}

void MultiLineEdit::MatchTwinStyle() {
  static constexpr std::pair<unsigned, unsigned> kProperties[] = {
      {SCI_STYLEGETSIZEFRACTIONAL, SCI_STYLESETSIZEFRACTIONAL},
      {SCI_STYLEGETWEIGHT, SCI_STYLESETWEIGHT},
      {SCI_STYLEGETITALIC, SCI_STYLESETITALIC},
      {SCI_STYLEGETUNDERLINE, SCI_STYLESETUNDERLINE},
      {SCI_STYLEGETFORE, SCI_STYLESETFORE},
      {SCI_STYLEGETBACK, SCI_STYLESETBACK},
      {SCI_STYLEGETCHARACTERSET, SCI_STYLESETCHARACTERSET},
  };
  for (const auto& [get, set] : kProperties) {
    SendScintilla(set, static_cast<unsigned long>(kTwinStyle), SendScintilla(get, 0L));
  }
  std::string family(
      static_cast<std::size_t>(SendScintilla(SCI_STYLEGETFONT, 0UL, static_cast<void*>(nullptr))),
      '\0');
  SendScintilla(SCI_STYLEGETFONT, 0UL, static_cast<void*>(family.data()));
  SendScintilla(SCI_STYLESETFONT, static_cast<uintptr_t>(kTwinStyle), family.c_str());
}

// From the start of the first line not yet styled to the end of the line that holds
// `position`; only long lines get styles of their own.
void MultiLineEdit::StyleLongLinesTo(int position) {
  const long from = SendScintilla(
      SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETENDSTYLED)));
  const long to =
      SendScintilla(SCI_POSITIONFROMLINE, SendScintilla(SCI_LINEFROMPOSITION, position) + 1);
  const auto* text = reinterpret_cast<const char*>(
      SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
  std::string styles;
  ForEachLongLine(std::string_view(text, static_cast<std::size_t>(to - from)),
                  kLongestWordWrappedLine, [&](std::size_t offset, std::size_t length) {
                    SendScintilla(SCI_STARTSTYLING, from + static_cast<long>(offset));
                    for (std::size_t done = 0; done < length; done += kStyleBlockBytes) {
                      styles.resize(std::min(kStyleBlockBytes, length - done));
                      WriteAlternatingStyles({text + offset + done, styles.size()}, styles.data());
                      SendScintilla(SCI_SETSTYLINGEX, styles.size(),
                                    static_cast<const char*>(styles.data()));
                    }
                  });
  SendScintilla(SCI_STARTSTYLING, to);
}

}  // namespace kolvane
