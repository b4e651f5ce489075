/*
 * Pins down the fixed layout of the main window. It checks each control's class, geometry, caption
 * and font, the labels' sizes, and the window's flags, fixed size and centring. It also checks the
 * window's return to the normal state, the scroll bars of the two multi-line boxes, and the empty
 * state a fresh window starts in. The controls are found by objectName through the WindowTest
 * fixture, and CentredTopLeft is also tested on its own against screen rectangles.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <string>

#include "ui/window_position.h"
#include "window_fixture.h"

namespace kolvane::testing {
namespace {

QString TextOf(const QWidget& control) {
  // QsciScintilla is tried first; any other kind gives a marker text that no expected caption
  // equals, so the test fails on it.
  if (auto* box = qobject_cast<const QsciScintilla*>(&control)) return box->text();
  if (auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return QStringLiteral("<unknown kind>");
}

// TwentyPixel controls keep the application font's family at a 20-pixel size; Default ones carry
// the application font unchanged.
enum class Font { Default, TwentyPixel };

struct ControlCase {
  QString name;
  const char* kind;
  QRect geometry;
  QString text;
  Font font;
};

// Geometries are relative to each control's parent widget and are compared exactly.
const ControlCase kControls[] = {
    {"原始", "QsciScintilla", {8, 8, 336, 504}, "", Font::TwentyPixel},
    {"按钮1", "QPushButton", {352, 248, 136, 104}, "开始转换", Font::Default},
    {"开始", "QLineEdit", {392, 8, 88, 32}, "", Font::TwentyPixel},
    {"结束", "QLineEdit", {392, 56, 88, 32}, "", Font::TwentyPixel},
    {"转换后", "QsciScintilla", {496, 8, 368, 504}, "", Font::Default},
    {"按钮2", "QPushButton", {352, 105, 136, 32}, "插入替换（标识）符", Font::Default},
    {"换行", "QCheckBox", {354, 193, 134, 40}, "是否换行[打勾换行]", Font::Default},
    {"按钮3", "QPushButton", {352, 152, 136, 32}, "选中部分替换_|_", Font::Default},
    {"按钮4", "QPushButton", {352, 360, 136, 32}, "选中部分替换_||_", Font::Default},
    {"按钮5", "QPushButton", {352, 440, 136, 32}, "选中部分替换_|||_", Font::Default},
    {"规则1", "QLineEdit", {352, 400, 136, 32}, "", Font::TwentyPixel},
    {"规则2", "QLineEdit", {352, 480, 136, 32}, "", Font::TwentyPixel},
};

TEST_F(WindowTest, EveryControlHasItsKindPlaceTextAndFont) {
  for (const ControlCase& expected : kControls) {
    SCOPED_TRACE(expected.name.toStdString());
    const QWidget* control = Control(expected.name);
    ASSERT_NE(control, nullptr);
    // inherits takes the class name, so a subclass of the named kind also passes.
    EXPECT_TRUE(control->inherits(expected.kind));
    EXPECT_EQ(control->geometry(), expected.geometry);
    EXPECT_EQ(TextOf(*control), expected.text);
    EXPECT_TRUE(control->isVisible() && control->isEnabled());
    // Only the TabFocus bit is required, so a policy such as StrongFocus also passes.
    EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus);
    const QFont font = control->font();
    if (expected.font == Font::TwentyPixel) {
      EXPECT_EQ(font.pixelSize(), 20);
      EXPECT_EQ(font.family(), QApplication::font().family());
      EXPECT_EQ(font.weight(), QFont::Normal);
      EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
    } else {
      // Default controls must carry the application font as a whole, not just its family.
      EXPECT_EQ(font, QApplication::font());
    }
  }
}

TEST_F(WindowTest, LabelsShowTheirWholeCaptionAndTakeNoFocus) {
  const struct {
    QString name;
    QRect geometry;
    QString text;
  } labels[] = {{"标签1", {356, 11, 32, 24}, "起始："}, {"标签2", {356, 60, 32, 24}, "终止："}};
  for (const auto& expected : labels) {
    SCOPED_TRACE(expected.name.toStdString());
    const auto* label = Control<QLabel>(expected.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), expected.text);
    // Place and height are exact; width is only bounded from below.
    EXPECT_EQ(label->pos(), expected.geometry.topLeft());
    EXPECT_EQ(label->height(), expected.geometry.height());
    // Never narrower than its box, and wide enough that the caption is not cut off.
    EXPECT_GE(label->width(), expected.geometry.width());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(expected.text));
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
  }
}

TEST_F(WindowTest, WindowIsFixedCentredAndBare) {
  EXPECT_EQ(Window().windowTitle(), "KolvaneV1");
  const Qt::WindowFlags flags = Window().windowFlags();
  // A customised title bar keeping the title, system menu and close button, with neither a
  // minimise nor a maximise button.
  EXPECT_TRUE(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
  // The client area must cover every control, from (8, 8) to the output box's bottom-right corner
  // (496 + 368 − 1, 8 + 504 − 1) = (863, 511).
  EXPECT_TRUE(Window().rect().contains(QRect(QPoint(8, 8), QPoint(863, 511))));
  EXPECT_TRUE(Window().findChildren<QMenuBar*>().isEmpty());
  EXPECT_TRUE(Window().findChildren<QStatusBar*>().isEmpty());
  EXPECT_EQ(Window().pos(), CentredTopLeft(QGuiApplication::primaryScreen()->geometry()));
}

TEST_F(WindowTest, ComesBackWhenMinimisedMaximisedOrMadeFullScreen) {
  for (const Qt::WindowState state :
       {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
    SCOPED_TRACE(state);
    Window().setWindowState(state);
    // The window returns to the normal state on its own once events are processed; qWaitFor polls
    // until then or times out.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Window().windowState() == Qt::WindowNoState; }));
    EXPECT_TRUE(Window().isVisible());
    // The window is back at its fixed size, whichever state was asked for.
    EXPECT_EQ(Window().size(), Window().minimumSize());
  }
}

// The component sets its own scroll bar policy whenever the wrap changes.
TEST_F(WindowTest, TheTemplateShowsNoScrollBarAndTheOutputAlwaysItsVerticalOne) {
  // Two hundred lines of 300 characters followed by " x", far wider than either box.
  const std::string wrapped = [] {
    std::string lines;
    for (int i = 0; i < 200; ++i) lines += std::string(300, 'w') + " x\r\n";
    return lines;
  }();
  // The fills run in order on the same window, so "empty" is checked before any text is set.
  const struct {
    const char* text;
    std::function<void()> fill;
  } texts[] = {
      {"empty", [] {}},
      {"short lines",
       [this] {
         for (EditBox box : {EditBox::Template, EditBox::Output}) Window().SetText(box, "a\r\nb");
       }},
      {"wrapped lines",
       [&] {
         for (EditBox box : {EditBox::Template, EditBox::Output}) Window().SetText(box, wrapped);
       }},
      {"wrapped lines pasted",
       [&] {
         // The template is emptied first so that, after the click and the paste, it holds only the
         // pasted text.
         Window().SetText(EditBox::Template, "");
         QGuiApplication::clipboard()->setText(QString::fromStdString(wrapped));
         Click("原始");
         Press(Qt::Key_V, Qt::ControlModifier);
       }},
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text.text);
    text.fill();
    // The component lays out wrapped lines, and sets its scroll bars, when it is idle.
    QTest::qWait(100);
    EXPECT_EQ(Lines("原始")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Lines("转换后")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(Lines("原始")->verticalScrollBar()->isVisible());
    EXPECT_TRUE(Lines("转换后")->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Lines("原始")->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Lines("转换后")->horizontalScrollBar()->isVisible());
  }
  // After all the fills, the template still wraps its lines.
  EXPECT_NE(Lines("原始")->CurrentWrap(), Wrap::None);
}

// The cases fit an outer size of 879 by 553: (1920 − 879) / 2 = 520.5 gives 520, (800 − 879) / 2 =
// −39.5 gives −39 toward zero, and the screen's own left and top are added, as in 1920 + 200 =
// 2120.
TEST(CentredTopLeftTest, CentresTheOuterSizeTruncatingTowardZero) {
  const struct {
    QRect screen;
    QPoint topLeft;
  } cases[] = {
      {{0, 0, 1920, 1080}, {520, 263}},
      {{0, 0, 1024, 768}, {72, 107}},
      {{0, 0, 880, 554}, {0, 0}},
      // Narrower than the window: half the difference off the left edge, rounded up.
      {{0, 0, 800, 600}, {-39, 23}},
      {{0, 0, 640, 480}, {-119, -36}},
      {{1920, 100, 1280, 1024}, {2120, 335}},
  };
  for (const auto& expected : cases) {
    EXPECT_EQ(CentredTopLeft(expected.screen), expected.topLeft) << expected.screen.width();
  }
}

// A fresh window has all six text boxes empty, the box unticked, and focus in 原始 with its caret at
// the start.
TEST_F(WindowTest, StartsEmptyWithTheCaretInTheTemplate) {
  for (EditBox box : {EditBox::Template, EditBox::Start, EditBox::End, EditBox::Output,
                      EditBox::Rule1, EditBox::Rule2}) {
    EXPECT_EQ(Window().GetText(box), "");
  }
  EXPECT_FALSE(Window().IsTicked());
  EXPECT_EQ(FocusName(), "原始");
  EXPECT_EQ(CaretPosition("原始"), 0);
}

}  // namespace
}  // namespace kolvane::testing
