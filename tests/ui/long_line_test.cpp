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
  for (const auto& [text, longest] : cases) EXPECT_EQ(LongestLineLength(text), longest) << text.toStdString();
}

QPlainTextEdit::LineWrapMode WrapOf(QPlainTextEdit* box) {
  return box->lineWrapMode();
}

TEST_F(WindowTest, AnOutputLineTooLongToWrapIsShownUnwrapped) {
  auto* output = Control<QPlainTextEdit>("转换后");
  Window().SetText(EditBox::Template, "_|_,");
  Window().SetText(EditBox::Start, "1");
  Window().SetText(EditBox::End, "5000");
  Click("按钮1");
  // "1,2,...,5000," is one line of 23,893 characters.
  EXPECT_EQ(output->toPlainText().size(), 23893);
  EXPECT_EQ(WrapOf(output), QPlainTextEdit::NoWrap);

  // The same values one to a line wrap again.
  Click("换行");
  Click("按钮1");
  EXPECT_EQ(output->toPlainText().size(), 23893 + 5000);
  EXPECT_EQ(WrapOf(output), QPlainTextEdit::WidgetWidth);
}

TEST_F(WindowTest, PastingALineTooLongToWrapStopsWrapping) {
  auto* templateBox = Control<QPlainTextEdit>("原始");
  Click("原始");
  QGuiApplication::clipboard()->setText(QString(kLongestWrappedLine, u'x') + "\n");
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(WrapOf(templateBox), QPlainTextEdit::WidgetWidth);

  QGuiApplication::clipboard()->setText(QString(kLongestWrappedLine + 1, u'y'));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(WrapOf(templateBox), QPlainTextEdit::NoWrap);
  EXPECT_EQ(templateBox->toPlainText(),
            QString(kLongestWrappedLine, u'x') + "\n" + QString(kLongestWrappedLine + 1, u'y'));
}

}  // namespace
}  // namespace kolvane::testing
