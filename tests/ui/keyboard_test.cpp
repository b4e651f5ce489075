/*
 * Drives the real window with keys and checks how focus and text react. Tab and Shift+Tab follow
 * one fixed order, Enter breaks lines only in the two multi-line boxes, and Space presses buttons
 * and toggles the check box. Escape closes the window, except in a short grace period just after a
 * run or a box. The start and end boxes keep only typed digits and minus, while the other boxes
 * take any character.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <utility>

#include "window_fixture.h"

namespace kolvane::testing {
namespace {

// The expected focus order, beginning with 原始, which holds the focus when the window opens.
const QStringList kTabOrder = {"原始", "按钮1", "开始",  "结束",  "转换后", "按钮2",
                               "换行", "按钮3", "按钮4", "按钮5", "规则1",  "规则2"};

TEST_F(WindowTest, TabAndShiftTabCycleThroughTheTabOrder) {
  QStringList forward;
  for (int step = 0; step < kTabOrder.size(); ++step) {
    Press(Qt::Key_Tab);
    forward << FocusName();
  }
  // Focus starts on 原始, so twelve Tabs visit the other eleven in order and then wrap back to it.
  EXPECT_EQ(forward, kTabOrder.mid(1) + QStringList{"原始"});

  QStringList backward;
  for (int step = 0; step < kTabOrder.size(); ++step) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    backward << FocusName();
  }
  // Shift+Tab from 原始 wraps to 规则2 first and walks backwards, so the twelve presses give the order
  // reversed, ending on 原始.
  QStringList reversed(kTabOrder.rbegin(), kTabOrder.rend());
  EXPECT_EQ(backward, reversed);

  // Passing through the two multi-line boxes typed no tab character into them.
  EXPECT_EQ(Window().GetText(EditBox::Template), "");
  EXPECT_EQ(Window().GetText(EditBox::Output), "");
}

TEST_F(WindowTest, TabInAMultiLineBoxWithTextMovesTheFocusOnly) {
  for (const auto& [name, box] :
       {std::pair{"原始", EditBox::Template}, {"转换后", EditBox::Output}}) {
    SCOPED_TRACE(name);
    Window().SetText(box, "ab\r\ncd");
    Control(name)->setFocus();
    Press(Qt::Key_Right);
    Press(Qt::Key_Tab);
    EXPECT_NE(FocusName(), name);
    Control(name)->setFocus();
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(FocusName(), name);
    EXPECT_EQ(Window().GetText(box), "ab\r\ncd");
  }
}

TEST_F(WindowTest, ReactivationGivesTheFocusBackToTheLastControl) {
  Control("规则1")->setFocus();
  SwitchAwayAndBack();
  EXPECT_EQ(FocusName(), "规则1");
}

TEST_F(WindowTest, EnterChangesNothingOutsideTheMultiLineBoxes) {
  // Every button would leave a trace if Enter pressed it: 按钮1 converts, 按钮2 appends,
  // 按钮3 replaces the selected "a", 按钮4 and 按钮5 fill the empty rule boxes.
  Window().SetText(EditBox::Template, "ab");
  Window().SetText(EditBox::Start, "1");
  Window().SetText(EditBox::End, "2");
  Window().SetText(EditBox::Output, "out");
  Select("原始", 0, 1);

  for (const QString& name : kTabOrder) {
    if (name == "原始" || name == "转换后") continue;
    SCOPED_TRACE(name.toStdString());
    Control(name)->setFocus();
    Press(Qt::Key_Return);
    // Both the main Return key and the keypad Enter are tried, since they arrive as different
    // keys.
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(FocusName(), name);
  }
  EXPECT_EQ(Window().GetText(EditBox::Template), "ab");
  EXPECT_EQ(Window().GetSelectedText(EditBox::Template), "a");
  EXPECT_EQ(Window().GetText(EditBox::Start), "1");
  EXPECT_EQ(Window().GetText(EditBox::End), "2");
  EXPECT_EQ(Window().GetText(EditBox::Output), "out");
  EXPECT_EQ(Window().GetText(EditBox::Rule1), "");
  EXPECT_EQ(Window().GetText(EditBox::Rule2), "");
  EXPECT_FALSE(Window().IsTicked());
  EXPECT_TRUE(shown_.empty());
}

TEST_F(WindowTest, EnterBreaksTheLineInTheMultiLineBoxes) {
  Type("ab");
  Press(Qt::Key_Left);
  Press(Qt::Key_Return);
  // The box stores line breaks as CRLF, so one Enter between a and b gives a, CR, LF, b.
  EXPECT_EQ(Window().GetText(EditBox::Template), "a\r\nb");

  Window().SetText(EditBox::Output, "out");
  Control("转换后")->setFocus();
  // Ctrl+End puts the caret after "out", so the break lands at the end of the text.
  Press(Qt::Key_End, Qt::ControlModifier);
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Window().GetText(EditBox::Output), "out\r\n");
}

TEST_F(WindowTest, SpacePressesAFocusedButtonAndTogglesTheCheckBox) {
  Control("按钮2")->setFocus();
  Press(Qt::Key_Space);
  // 按钮2 appends its marker to the empty template, leaving exactly "_|_".
  EXPECT_EQ(Window().GetText(EditBox::Template), "_|_");

  Control("换行")->setFocus();
  Press(Qt::Key_Space);
  EXPECT_TRUE(Window().IsTicked());
  Press(Qt::Key_Space);
  EXPECT_FALSE(Window().IsTicked());
}

TEST_F(WindowTest, EscapeClosesTheWindowFromAnyControl) {
  for (const QString& name : kTabOrder) {
    SCOPED_TRACE(name.toStdString());
    Open();
    Control(name)->setFocus();
    // A typed digit first shows that Escape closes the window even after a box's text has changed.
    Type("1");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Window().isVisible());
  }
}

// An Esc pressed twice to stop a run, or once more after closing a box, is meant for the run
// or the box: the window stays for a second after either ends, then Esc closes it again.
TEST_F(WindowTest, AnEscapeJustAfterARunOrABoxKeepsTheWindow) {
  const QTemporaryDir dir;
  const struct {
    const char* after;
    std::uint64_t maxOutputBytes;
    QString path;  // of the file the too-large question saves into
    std::function<void()> prepare;
  } cases[] = {
      {"a finished run", kMaxWindowOutputBytes, "", [] {}},
      {"a run cancelled by Esc", kMaxWindowOutputBytes, "",
       [this] {
         // The rule's huge powers make each line slow enough that the Escape scheduled 200 ms
         // later arrives while the run is still going.
         Window().SetText(EditBox::Rule1, "(9^99999+_||_)%7^50000%1000");
         Window().SetText(EditBox::Template, "_||_");
         Window().SetText(EditBox::End, "100000");
         QTimer::singleShot(200,
                            [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
       }},
      {"a failed save and its message", 1, dir.filePath("missing/out.txt"), [] {}},
      {"a message box", kMaxWindowOutputBytes, "",
       [this] { Window().SetText(EditBox::Start, ""); }},
      {"the too-large question", 1, "", [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    // A 1-byte limit makes the output a1a2 too large, so those cases meet the too-large question.
    Open(c.maxOutputBytes);
    // Only the case with a path answers the too-large question with save; the others decline it.
    saveAnswer_ = !c.path.isEmpty();
    chosenFile_ = SaveTarget{c.path, FileEncoding::Utf8};
    Window().SetText(EditBox::Template, "a_|_");
    Window().SetText(EditBox::Start, "1");
    Window().SetText(EditBox::End, "2");
    c.prepare();
    Click("按钮1");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Window().isVisible());
    // One millisecond short of the grace, Escape still keeps the window; one more millisecond lets
    // the third Escape close it.
    Advance(kLateEscapeGrace - std::chrono::milliseconds(1));
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Window().isVisible());
    Advance(std::chrono::milliseconds(1));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Window().isVisible());
  }
}

TEST_F(WindowTest, StartAndEndKeepOnlyTypedDigitsAndMinus) {
  for (const QString name : {"开始", "结束"}) {
    SCOPED_TRACE(name.toStdString());
    auto* box = Control<QLineEdit>(name);
    box->setFocus();
    Type("a1-b2");
    EXPECT_EQ(box->text(), "1-2");
    // Of " +.x9", only the 9 is kept.
    Type(" +.x9");
    EXPECT_EQ(box->text(), "1-29");
    // Input-method commits are filtered character by character, wide digits included.
    Commit(QStringLiteral("中3，文-\U0001F600１"));
    // Of the commit, only 3 and the minus are kept; the emoji, the Chinese punctuation and the
    // full-width 1 are all dropped.
    EXPECT_EQ(box->text(), "1-293-");
    // Control keys and shortcuts still work.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "1-293");
    // Ctrl+A selects everything, so the typed 7 replaces it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("7");
    EXPECT_EQ(box->text(), "7");
    // Pasted text is not filtered.
    QGuiApplication::clipboard()->setText("abc");
    Press(Qt::Key_V, Qt::ControlModifier);
    // The pasted "abc" is kept even though letters could not be typed.
    EXPECT_EQ(box->text(), "7abc");
  }
}

TEST_F(WindowTest, OtherBoxesTakeAnyCharacter) {
  for (const QString name : {"原始", "规则1", "规则2"}) {
    SCOPED_TRACE(name.toStdString());
    Control(name)->setFocus();
    Type("a1 +");
    Commit(QStringLiteral("中"));
  }
  EXPECT_EQ(Window().GetText(EditBox::Template), "a1 +\xD6\xD0");
  EXPECT_EQ(Window().GetText(EditBox::Rule1), "a1 +\xD6\xD0");
  EXPECT_EQ(Window().GetText(EditBox::Rule2), "a1 +\xD6\xD0");
}

}  // namespace
}  // namespace kolvane::testing
