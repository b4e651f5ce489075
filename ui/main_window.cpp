/*
 * Builds the fixed-size main window from controls at absolute positions, and wires its buttons,
 * Esc and the output box's save command to the conversion and template commands, which read and
 * write the boxes through EditBox values. Texts cross as engine bytes: the multi-line boxes go
 * through the block-wise UTF-8 conversions, the single-line boxes through ToEngineText and
 * FromEngineText. Every message box, file dialog and background run marks an end on lateEscape_,
 * so an Esc arriving soon after it does not close the window.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <limits>

#include "gen/markers.h"
#include "ui/control_text.h"
#include "ui/integer_filter.h"
#include "ui/large_text.h"
#include "ui/multi_line_edit.h"
#include "ui/openbox_frame.h"
#include "ui/output_loading.h"
#include "ui/save_to_file.h"
#include "ui/start_conversion.h"
#include "ui/template_commands.h"
#include "ui/window_position.h"
#include "ui/wrapping_buttons.h"

namespace kolvane {
namespace {

// Room for the controls, which reach from (8, 8) to (864, 512), with the same margin
// on the right and at the bottom.
constexpr QSize kClientSize(872, 520);

// A character height of 20 pixels in the default face: Qt's pixel size is the em height,
// internal leading excluded.
QFont TwentyPixelFont() {
  // Starts from the application font so that the face follows the system, then clears any weight,
  // slant or lines the default may carry.
  QFont font = QApplication::font();
  font.setPixelSize(20);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

// States the window never keeps; changeEvent clears each of them again.
constexpr Qt::WindowStates kRefusedStates =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// A box shows its selection only while it has the focus, but keeps it.
void HideSelectionWithoutFocus(QWidget& box) {
  // The inactive highlight is painted in the base and text colours, so an unfocused box looks
  // unselected.
  QPalette palette = box.palette();
  palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                   palette.brush(QPalette::Inactive, QPalette::Base));
  palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                   palette.brush(QPalette::Inactive, QPalette::Text));
  box.setPalette(palette);
}

}  // namespace

// Only a title, a system menu and a close button are asked for, so the frame offers no minimize or
// maximize button.
MainWindow::MainWindow(std::unique_ptr<MessageDisplay> messages, std::uint64_t maxOutputBytes,
                       std::unique_ptr<FileChooser> files, SteadyClock clock)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      messages_(std::move(messages)),
      files_(std::move(files)),
      maxOutputBytes_(maxOutputBytes),
      clock_(std::move(clock)),
      lateEscape_(clock_) {
  setWindowTitle(QStringLiteral("KolvaneV1"));
  // Fixed, because the controls sit at absolute positions within kClientSize.
  setFixedSize(kClientSize);
  AskOpenboxForACloseOnlyFrame(*this);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // With no primary screen, the position is left as Qt sets it.
    move(CentredTopLeft(screen->geometry()));
  }

  // Created in tab order, which Qt's focus chain follows.
  template_ = AddMultiLineBox(QStringLiteral("原始"), {8, 8, 336, 504}, TwentyPixelFont(),
                              Qt::ScrollBarAlwaysOff);
  // Each rectangle is x, y, width and height within the window's client area.
  QAbstractButton* convert =
      AddButton(QStringLiteral("按钮1"), {352, 248, 136, 104}, QStringLiteral("开始转换"));
  start_ = AddSingleLineBox(QStringLiteral("开始"), {392, 8, 88, 32});
  end_ = AddSingleLineBox(QStringLiteral("结束"), {392, 56, 88, 32});
  // The output box keeps the window font, not the twenty-pixel one, and always shows its vertical
  // bar.
  output_ =
      AddMultiLineBox(QStringLiteral("转换后"), {496, 8, 368, 504}, font(), Qt::ScrollBarAlwaysOn);
  QAbstractButton* appendMarker =
      AddButton(QStringLiteral("按钮2"), {352, 105, 136, 32}, QStringLiteral("插入替换（标识）符"));
  lineBreaks_ = AddCheckBox(QStringLiteral("换行"), {354, 193, 134, 40},
                            QStringLiteral("是否换行[打勾换行]"));
  QAbstractButton* toCounter =
      AddButton(QStringLiteral("按钮3"), {352, 152, 136, 32}, QStringLiteral("选中部分替换_|_"));
  QAbstractButton* toRule1 =
      AddButton(QStringLiteral("按钮4"), {352, 360, 136, 32}, QStringLiteral("选中部分替换_||_"));
  QAbstractButton* toRule2 =
      AddButton(QStringLiteral("按钮5"), {352, 440, 136, 32}, QStringLiteral("选中部分替换_|||_"));
  rule1_ = AddSingleLineBox(QStringLiteral("规则1"), {352, 400, 136, 32});
  rule2_ = AddSingleLineBox(QStringLiteral("规则2"), {352, 480, 136, 32});
  AddLabel(QStringLiteral("标签1"), {356, 11, 32, 24}, QStringLiteral("起始："));
  AddLabel(QStringLiteral("标签2"), {356, 60, 32, 24}, QStringLiteral("终止："));

  // One filter object, owned by the window, serves both integer boxes.
  auto* integers = new IntegerFilter(this);
  start_->installEventFilter(integers);
  end_->installEventFilter(integers);
  // The window watches the output box's own events so that gaining the focus selects all of it;
  // see eventFilter.
  output_->installEventFilter(this);

  // The handlers capture this and use the window as their context, so they are disconnected when
  // it goes.
  connect(convert, &QAbstractButton::clicked, this,
          [this] { StartConversion(*this, maxOutputBytes_); });
  connect(appendMarker, &QAbstractButton::clicked, this, [this] { AppendCounterMarker(*this); });
  // The counter marker passes no box; the two rule markers pass the box their rule belongs to.
  connect(toCounter, &QAbstractButton::clicked, this,
          [this] { ReplaceSelectionWithMarker(*this, kCounterMarker, std::nullopt); });
  connect(toRule1, &QAbstractButton::clicked, this,
          [this] { ReplaceSelectionWithMarker(*this, kRule1Marker, EditBox::Rule1); });
  connect(toRule2, &QAbstractButton::clicked, this,
          [this] { ReplaceSelectionWithMarker(*this, kRule2Marker, EditBox::Rule2); });

  // A window-wide shortcut, so Esc closes from whichever control has the focus.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // An Esc within kLateEscapeGrace of the last run or dialog end is ignored.
  connect(escape, &QShortcut::activated, this, &MainWindow::CloseUnlessLateEscape);
  AddSaveCommand();

  template_->setFocus();
}

std::string MainWindow::GetText(EditBox box) const {
  // Multi-line boxes hold UTF-8 bytes with "\r\n" and are converted a block at a time; single-line
  // boxes convert their QString whole.
  if (const MultiLineEdit* lines = MultiLineBox(box)) return EngineTextOfUtf8(lines->TextBytes());
  return ToEngineText(SingleLineBox(box)->text());
}

// The box's bytes, unconverted; only Template and Output have them.
std::string_view MainWindow::Utf8Text(EditBox box) const {
  return MultiLineBox(box)->TextBytes();
}

void MainWindow::SetText(EditBox box, std::string_view text) {
  if (MultiLineEdit* lines = MultiLineBox(box)) {
    // Replacing the whole text also resets the selection, caret and scroll position, as the window
    // tests check.
    const QByteArray utf8 = Utf8OfEngineText(text);
    lines->ReplaceText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return;
  }
  QLineEdit* line = SingleLineBox(box);
  line->setText(FromEngineText(text));
  // The caret goes to the start, so a long value shows its beginning.
  line->setCursorPosition(0);
}

std::unique_ptr<OutputReceiver> MainWindow::ReceiveOutput(std::uint64_t lineCount,
                                                          std::uint64_t maxBytes) {
  // The output box is filled through an OutputLoading the caller owns, given the expected line
  // count and byte limit.
  return std::make_unique<OutputLoading>(*output_, lineCount, maxBytes);
}

std::string MainWindow::GetSelectedText(EditBox box) const {
  if (const MultiLineEdit* lines = MultiLineBox(box)) {
    // Selected bytes are UTF-8 with "\r\n", so a selection across a line break gives "\r\n" in the
    // engine text.
    const QByteArray selected = lines->SelectedBytes();
    return EngineTextOfUtf8(std::string_view(selected.constData(), selected.size()));
  }
  return ToEngineText(SingleLineBox(box)->selectedText());
}

bool MainWindow::IsTicked() const {
  return lineBreaks_->isChecked();
}

void MainWindow::SelectAll(EditBox box) {
  if (MultiLineEdit* lines = MultiLineBox(box)) {
    lines->selectAll();
    return;
  }
  SingleLineBox(box)->selectAll();
}

void MainWindow::GiveFocus(EditBox box) {
  Box(box)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::ShowMessage(std::string_view text) {
  // Marked as an end after the box has closed, so the Esc that closed it does not close the window
  // too.
  messages_->Show(FromEngineText(text));
  lateEscape_.Ended();
  // Without a window manager nothing gives the window its focus back.
  activateWindow();
}

bool MainWindow::AskToSave(std::string_view text) {
  const bool save = messages_->AskToSave(FromEngineText(text));
  lateEscape_.Ended();
  activateWindow();
  return save;
}

std::optional<SaveTarget> MainWindow::ChooseSaveTarget() {
  // Ended after the dialog too: an Esc that cancelled it must not go on to close the window.
  std::optional<SaveTarget> target = files_->ChooseSaveTarget(*this);
  lateEscape_.Ended();
  return target;
}

RunEnd MainWindow::RunInBackground(std::uint64_t lineCount,
                                   const std::function<void(RunProgress& progress)>& work) {
  // The end mark starts the grace for a second Esc pressed to stop a run that has already stopped.
  const RunEnd end = kolvane::RunInBackground(*this, clock_, lineCount, work);
  lateEscape_.Ended();
  return end;
}

void MainWindow::CloseUnlessLateEscape() {
  if (!lateEscape_.IsLate()) close();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets the box still handle its own focus event.
  if (watched == output_ && event->type() == QEvent::FocusIn) SelectAllOutput(*this);
  return false;
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Acts only on a change into a refused state, such as a minimize asked for by the window
  // manager.
  if (event->type() != QEvent::WindowStateChange || !(windowState() & kRefusedStates)) return;
  // After the change has been handled; the window system may still be carrying it out.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Clears just the refused bits and keeps the rest, then shows and activates the window
        // again.
        setWindowState(windowState() & ~kRefusedStates);
        show();
        activateWindow();
      },
      Qt::QueuedConnection);
}

// 转换后's context menu gains "保存为文件…", also reached by Ctrl+S while it has the focus.
void MainWindow::AddSaveCommand() {
  // The action belongs to the output box, so WidgetShortcut makes Ctrl+S act only while that box
  // has the focus.
  auto* save = new QAction(QStringLiteral("保存为文件…"), output_);
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  save->setShortcutContext(Qt::WidgetShortcut);
  output_->addAction(save);
  connect(save, &QAction::triggered, this, [this] { SaveOutputToFile(*this); });
  output_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(output_, &QWidget::customContextMenuRequested, this, [this, save](QPoint position) {
    // The box's standard menu is built for each request and freed once exec returns.
    std::unique_ptr<QMenu> menu(output_->CreateContextMenu());
    menu->addSeparator();
    menu->addAction(save);
    menu->exec(output_->viewport()->mapToGlobal(position));
  });
}

MultiLineEdit* MainWindow::AddMultiLineBox(const QString& name, const QRect& geometry,
                                           const QFont& font, Qt::ScrollBarPolicy verticalBar) {
  // Parented to the window, which owns and frees it.
  auto* box = new MultiLineEdit(this);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->SetTextFont(font);
  box->SetVerticalScrollBar(verticalBar);
  return box;
}

QLineEdit* MainWindow::AddSingleLineBox(const QString& name, const QRect& geometry) {
  auto* box = new QLineEdit(this);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setFont(TwentyPixelFont());
  // Qt cuts a line edit's text at 32767 characters unless told otherwise; a pasted rule
  // may be longer.
  box->setMaxLength(std::numeric_limits<int>::max());
  HideSelectionWithoutFocus(*box);
  return box;
}

QAbstractButton* MainWindow::AddButton(const QString& name, const QRect& geometry,
                                       const QString& caption) {
  auto* button = new WrappingPushButton(caption, this);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // Enter must not press a button that has the focus.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QCheckBox* MainWindow::AddCheckBox(const QString& name, const QRect& geometry,
                                   const QString& caption) {
  auto* box = new WrappingCheckBox(caption, this);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

void MainWindow::AddLabel(const QString& name, const QRect& geometry, const QString& caption) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(name);
  // For a 32-pixel box whose caption hints 40 pixels, the box is widened by 8; a narrower caption
  // keeps the box's width.
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Qt clips a widget's painting to its box, so a caption wider than the box widens it.
  label->setGeometry(
      geometry.adjusted(0, 0, std::max(0, label->sizeHint().width() - geometry.width()), 0));
}

// Null for the single-line boxes; callers try this first, then SingleLineBox.
MultiLineEdit* MainWindow::MultiLineBox(EditBox box) const {
  switch (box) {
    case EditBox::Template:
      return template_;
    case EditBox::Output:
      return output_;
    default:
      return nullptr;
  }
}

// Null for Template and Output.
QLineEdit* MainWindow::SingleLineBox(EditBox box) const {
  switch (box) {
    case EditBox::Start:
      return start_;
    case EditBox::End:
      return end_;
    case EditBox::Rule1:
      return rule1_;
    case EditBox::Rule2:
      return rule2_;
    default:
      return nullptr;
  }
}

// The widget for any EditBox, multi-line or single-line.
QWidget* MainWindow::Box(EditBox box) const {
  if (MultiLineEdit* lines = MultiLineBox(box)) return lines;
  return SingleLineBox(box);
}

}  // namespace kolvane
