#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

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
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.engine);
    Window().SetText(EditBox::Template, expected.engine);
    EXPECT_EQ(Control<QPlainTextEdit>("原始")->toPlainText(), expected.control);
    EXPECT_EQ(Window().GetText(EditBox::Template), expected.engine);
  }
  // Typed soft line breaks (Shift+Enter) count as line breaks too.
  Window().SetText(EditBox::Template, "");
  Type("a");
  Press(Qt::Key_Return, Qt::ShiftModifier);
  Type("b");
  EXPECT_EQ(Window().GetText(EditBox::Template), "a\r\nb");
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
  EXPECT_EQ(Control<QPlainTextEdit>("转换后")->toPlainText(), QStringLiteral("a\uE78Db"));
  // A four-byte character cut in half, as a replacement inside the engine can leave it.
  Window().SetText(EditBox::Output, "A\x81\x30_|_B");
  EXPECT_EQ(Control<QPlainTextEdit>("转换后")->toPlainText(), QStringLiteral("A\uFFFD0_|_B"));
}

TEST_F(WindowTest, SetTextResetsSelectionCaretAndView) {
  std::string lines;
  for (int line = 0; line < 200; ++line) lines += "line " + std::to_string(line) + "\r\n";
  for (const char* name : {"原始", "转换后"}) {
    SCOPED_TRACE(name);
    auto* box = Control<QPlainTextEdit>(name);
    box->setPlainText(QString::fromStdString(lines));
    box->selectAll();
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    ASSERT_GT(box->verticalScrollBar()->value(), 0);
    Window().SetText(name == QString("原始") ? EditBox::Template : EditBox::Output, lines);
    EXPECT_FALSE(box->textCursor().hasSelection());
    EXPECT_EQ(box->textCursor().position(), 0);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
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
  auto* templateBox = Control<QPlainTextEdit>("原始");
  QTextCursor selection = templateBox->textCursor();
  selection.setPosition(3, QTextCursor::KeepAnchor);
  templateBox->setTextCursor(selection);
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

}  // namespace
}  // namespace kolvane::testing
