#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <string>

#include "ui/multi_line_edit.h"

#include "window_fixture.h"

namespace kolvane::testing {
namespace {

TEST(LongestLineLengthTest, CountsTheBytesBetweenLineBreaks) {
  const struct {
    std::string text;
    std::size_t longest;
  } cases[] = {
      {"", 0},       {"abc", 3},  {"ab\ncdef\n", 4},         {"abcd\r\nx", 4},
      {"\r\n\n", 0}, {"ab\r", 3}, {"\xE4\xB8\xAD\r\nab", 3},
  };
  for (const auto& [text, longest] : cases) EXPECT_EQ(LongestLineLength(text), longest) << text;
}

TEST(ChooseWrapTest, WrapsOnlyWhenALineCouldReachTheWidth) {
  const struct {
    std::size_t longest;
    int advance;
    int width;
    Wrap wrap;
  } cases[] = {
      {10, 30, 300, Wrap::None},
      {11, 30, 300, Wrap::Words},
      {0, 30, 0, Wrap::None},
      {kLongestWordWrappedLine, 1, 1 << 30, Wrap::None},
      {kLongestWordWrappedLine + 1, 1, 1 << 30, Wrap::Anywhere},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseWrap(c.longest, c.advance, c.width), c.wrap) << c.longest << ' ' << c.width;
  }
}

TEST(WidestAdvanceTest, TakesTheWidestCharacterTheTextHolds) {
  const QFontMetrics font(QApplication::font());
  EXPECT_EQ(WidestAdvance("iii", font, 8), font.horizontalAdvance(u'i'));
  EXPECT_EQ(WidestAdvance("iWi", font, 8), font.horizontalAdvance(u'W'));
  EXPECT_EQ(WidestAdvance("i\ti", font, 8), 8 * font.horizontalAdvance(u' '));
  EXPECT_GE(WidestAdvance("i\xE4\xB8\xAD", font, 8), font.maxWidth());
}

TEST_F(WindowTest, OutputWrapsOnlyWhenALineCouldReachTheBoxWidth) {
  MultiLineEdit* output = Lines("转换后");
  Window().SetText(EditBox::Template, "_|_,");
  Window().SetText(EditBox::Start, "1");
  Window().SetText(EditBox::End, "5000");
  // Short lines fit the box: no wrap pass at all.
  Click("换行");
  Click("按钮1");
  EXPECT_EQ(output->PlainText().size(), 23893 + 5000);
  EXPECT_EQ(output->CurrentWrap(), Wrap::None);
  EXPECT_EQ(output->wrapMode(), QsciScintilla::WrapNone);

  // "1,2,...,500," is one line of 1,892 characters, wrapped at words.
  Click("换行");
  Window().SetText(EditBox::End, "500");
  Click("按钮1");
  EXPECT_EQ(output->wrapMode(), QsciScintilla::WrapWord);

  // "1,2,...,5000," is one line of 23,893 characters, too long to wrap at words.
  Window().SetText(EditBox::End, "5000");
  Click("按钮1");
  EXPECT_EQ(output->PlainText().size(), 23893);
  EXPECT_EQ(output->wrapMode(), QsciScintilla::WrapCharacter);
}

TEST_F(WindowTest, TypingPastTheWidthOfAnUnwrappedBoxWrapsIt) {
  MultiLineEdit* templateBox = Lines("原始");
  Window().SetText(EditBox::Template, "short\r\nlines");
  EXPECT_EQ(templateBox->wrapMode(), QsciScintilla::WrapNone);
  Press(Qt::Key_End, Qt::ControlModifier);
  Type(QString(40, u'w'));
  EXPECT_EQ(templateBox->wrapMode(), QsciScintilla::WrapWord);
}

TEST_F(WindowTest, PastingALineTooLongToWrapAtWordsWrapsAnywhere) {
  MultiLineEdit* templateBox = Lines("原始");
  const long blinking = templateBox->SendScintilla(QsciScintillaBase::SCI_GETCARETPERIOD);
  ASSERT_GT(blinking, 0);
  Click("原始");
  QGuiApplication::clipboard()->setText(QString(kLongestWordWrappedLine, u'x') + "\n");
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(templateBox->wrapMode(), QsciScintilla::WrapWord);

  QGuiApplication::clipboard()->setText(QString(kLongestWordWrappedLine + 1, u'y'));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(templateBox->wrapMode(), QsciScintilla::WrapCharacter);
  EXPECT_EQ(templateBox->SendScintilla(QsciScintillaBase::SCI_GETCARETPERIOD), 0);
  EXPECT_EQ(templateBox->PlainText(), QString(kLongestWordWrappedLine, u'x') + "\n" +
                                          QString(kLongestWordWrappedLine + 1, u'y'));

  // Short lines again: no wrap, and the caret blinks as before.
  Window().SetText(EditBox::Template, "short");
  EXPECT_EQ(templateBox->wrapMode(), QsciScintilla::WrapNone);
  EXPECT_EQ(templateBox->SendScintilla(QsciScintillaBase::SCI_GETCARETPERIOD), blinking);
}

}  // namespace
}  // namespace kolvane::testing
