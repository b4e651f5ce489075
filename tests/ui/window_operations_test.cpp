#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "ui/multi_line_edit.h"

#include "window_fixture.h"

namespace kolvane::testing {
namespace {

TEST_F(WindowTest, TextsCrossAsGb18030WithCrLfLineBreaks) {
  const struct {
    QString control;
    std::string engine;
  } cases[] = {
      {"中\n😀", "\xD6\xD0\r\n\x94\x39\xFC\x36"},
      {"", ""},
      {QString::fromUtf8("a\0b", 3), std::string("a\0b", 3)},  // a NUL ends nothing
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.engine);
    Window().SetText(EditBox::Template, expected.engine);
    EXPECT_EQ(Lines("原始")->PlainText(), expected.control);
    EXPECT_EQ(Window().GetText(EditBox::Template), expected.engine);
  }
  // Typed soft line breaks (Shift+Enter) count as line breaks too.
  Window().SetText(EditBox::Template, "");
  Type("a");
  Press(Qt::Key_Return, Qt::ShiftModifier);
  Type("b");
  EXPECT_EQ(Window().GetText(EditBox::Template), "a\r\nb");
}

TEST_F(WindowTest, TheBoxesHoldCrLfAndGiveItBackOnce) {
  Type("a");
  Press(Qt::Key_Return);
  Type("b");
  EXPECT_EQ(Lines("原始")->text(), "a\r\nb");
  EXPECT_EQ(Window().GetText(EditBox::Template), "a\r\nb");
  Window().SelectAll(EditBox::Template);
  EXPECT_EQ(Window().GetSelectedText(EditBox::Template), "a\r\nb");
  // Other programs get "\n" from a copy; any pasted line break becomes CR LF.
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\nb");
  QGuiApplication::clipboard()->setText("c\r\nd\ne");
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Lines("原始")->text(), "c\r\nd\r\ne");
  EXPECT_EQ(Window().GetText(EditBox::Template), "c\r\nd\r\ne");
}

TEST_F(WindowTest, EveryCharacterCrossesAndABrokenOneIsReplaced) {
  // U+E78D is one of the private-use characters some GB18030 tables lack.
  Commit(QStringLiteral("a\uE78Db"));
  EXPECT_EQ(Window().GetText(EditBox::Template),
            "a\xA6\xD9"
            "b");
  Window().SetText(EditBox::Output,
                   "a\xA6\xD9"
                   "b");
  EXPECT_EQ(Lines("转换后")->PlainText(), QStringLiteral("a\uE78Db"));
  // A four-byte character cut in half, as a replacement inside the engine can leave it, is
  // one broken character: its second byte is no digit of the text.
  Window().SetText(EditBox::Output, "A\x81\x30_|_B");
  EXPECT_EQ(Lines("转换后")->PlainText(), QStringLiteral("A\uFFFD_|_B"));
}

TEST_F(WindowTest, SetTextResetsSelectionCaretAndView) {
  std::string lines;
  for (int line = 0; line < 200; ++line) lines += "line " + std::to_string(line) + "\r\n";
  for (const char* name : {"原始", "转换后"}) {
    SCOPED_TRACE(name);
    MultiLineEdit* box = Lines(name);
    box->setText(QString::fromStdString(lines));
    box->selectAll();
    box->setFirstVisibleLine(150);
    ASSERT_GT(box->firstVisibleLine(), 0);
    Window().SetText(name == QString("原始") ? EditBox::Template : EditBox::Output, lines);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(CaretPosition(name), 0);
    EXPECT_EQ(box->firstVisibleLine(), 0);
  }
  auto* start = Control<QLineEdit>("开始");
  start->setText(QString(100, u'9'));
  start->selectAll();
  Window().SetText(EditBox::Start, std::string(100, '1'));
  EXPECT_FALSE(start->hasSelectedText());
  EXPECT_EQ(start->cursorPosition(), 0);
}

TEST_F(WindowTest, TheTemplateSelectionOutlivesTheFocus) {
  Window().SetText(EditBox::Template, "a\r\nbc");
  EXPECT_EQ(Window().GetSelectedText(EditBox::Template), "");
  Select("原始", 0, 3);
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "按钮1");
  EXPECT_EQ(Window().GetSelectedText(EditBox::Template), "a\r\nb");
}

TEST_F(WindowTest, SelectAllAndGiveFocus) {
  Window().SetText(EditBox::Rule1, "2*_||_");
  Window().GiveFocus(EditBox::Rule1);
  EXPECT_EQ(FocusName(), "规则1");
  EXPECT_EQ(Window().GetSelectedText(EditBox::Rule1), "");
  Window().SelectAll(EditBox::Rule1);
  EXPECT_EQ(Window().GetSelectedText(EditBox::Rule1), "2*_||_");
}

// What other programs get: each "\r\n" becomes "\n", and every other byte stays.
TEST(MultiLineEditTest, CopiesTurnEachCrLfIntoALineFeedAndNothingElse) {
  const struct {
    std::string held;
    QString copied;
  } cases[] = {
      {"", ""},       {"a\r\nb", "a\nb"}, {"\r\n\r\n", "\n\n"}, {"a\rb", "a\rb"},
      {"a\r", "a\r"}, {"\r\r\n", "\r\n"}, {"\n\r", "\n\r"},     {"中\r\n文", "中\n文"},
  };
  MultiLineEdit box(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    box.ReplaceText(c.held);
    EXPECT_EQ(box.PlainText(), c.copied);
    box.selectAll();
    EXPECT_EQ(box.SelectedCopy(), c.copied.toUtf8());
  }
}

}  // namespace
}  // namespace kolvane::testing
