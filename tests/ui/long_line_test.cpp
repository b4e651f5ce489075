#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "ui/multi_line_edit.h"

#include "window_fixture.h"

namespace kolvane::testing {
namespace {

TEST(LongestLineLengthTest, CountsTheCharactersBetweenLineBreaks) {
  const struct {
    QString text;
    qsizetype longest;
  } cases[] = {
      {"", 0},          {"abc", 3},  {"ab\ncdef\n", 4},
      {"abcd\r\nx", 5}, {"\n\n", 0}, {QStringLiteral("x\u2029yy"), 2},
  };
  for (const auto& [text, longest] : cases)
    EXPECT_EQ(LongestLineLength(text), longest) << text.toStdString();
}

QTextOption::WrapMode WrapOf(QPlainTextEdit* box) {
  EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  return box->wordWrapMode();
}

TEST_F(WindowTest, AnOutputLineTooLongToWrapAtWordsWrapsAnywhere) {
  auto* output = Control<QPlainTextEdit>("转换后");
  Window().SetText(EditBox::Template, "_|_,");
  Window().SetText(EditBox::Start, "1");
  Window().SetText(EditBox::End, "5000");
  Click("按钮1");
  // "1,2,...,5000," is one line of 23,893 characters.
  EXPECT_EQ(output->toPlainText().size(), 23893);
  EXPECT_EQ(WrapOf(output), QTextOption::WrapAnywhere);

  // The same values one to a line wrap at words again.
  Click("换行");
  Click("按钮1");
  EXPECT_EQ(output->toPlainText().size(), 23893 + 5000);
  EXPECT_EQ(WrapOf(output), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(WindowTest, PastingALineTooLongToWrapAtWordsWrapsAnywhere) {
  auto* templateBox = Control<QPlainTextEdit>("原始");
  const int flashTime = QApplication::cursorFlashTime();
  ASSERT_GT(flashTime, 0);
  Click("原始");
  QGuiApplication::clipboard()->setText(QString(kLongestWordWrappedLine, u'x') + "\n");
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(WrapOf(templateBox), QTextOption::WrapAtWordBoundaryOrAnywhere);

  QGuiApplication::clipboard()->setText(QString(kLongestWordWrappedLine + 1, u'y'));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(WrapOf(templateBox), QTextOption::WrapAnywhere);
  EXPECT_EQ(QApplication::cursorFlashTime(), 0);
  EXPECT_EQ(templateBox->toPlainText(), QString(kLongestWordWrappedLine, u'x') + "\n" +
                                            QString(kLongestWordWrappedLine + 1, u'y'));

  // Short lines again: words wrap and the caret blinks as before.
  Window().SetText(EditBox::Template, "short");
  EXPECT_EQ(WrapOf(templateBox), QTextOption::WrapAtWordBoundaryOrAnywhere);
  EXPECT_EQ(QApplication::cursorFlashTime(), flashTime);
}

}  // namespace
}  // namespace kolvane::testing
