#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "ui/long_line_styles.h"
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
  for (const auto& [text, longest] : cases) {
    EXPECT_EQ(LongestLineLength(text), longest) << text;
    // In two pieces, a "\r\n" split between them included.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      LongestLine pieces;
      pieces.Add(std::string_view(text).substr(0, cut));
      pieces.Add(std::string_view(text).substr(cut));
      EXPECT_EQ(pieces.Length(), longest) << text << " cut at " << cut;
    }
  }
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

TEST(WidestLineBoundTest, AddsUpEachLinesAdvances) {
  const QFontMetrics font(QApplication::font());
  const int i = font.horizontalAdvance(u'i');
  const int w = font.horizontalAdvance(u'W');
  const struct {
    std::string text;
    int bound;
  } cases[] = {
      {"", 0},
      {"iii\nWW", std::max(3 * i, 2 * w)},
      {"WW\r\niii", std::max(3 * i, 2 * w)},
      {"i\ti", 2 * i + 8 * font.horizontalAdvance(u' ')},
      {"\xE4\xB8\xADi", font.maxWidth() + i},  // 中 counts once, at the widest glyph
  };
  for (const auto& c : cases) EXPECT_EQ(WidestLineBound(c.text, font, 8), c.bound) << c.text;
}

// Lines of many narrow characters and a few wide ones fit where the quick bound, the widest
// glyph for every byte, would wrap them.
TEST(ChooseWrapTest, WrapsATextOnlyWhenOneOfItsLinesCanBeTooWide) {
  const QFontMetrics font(QApplication::font());
  const std::string line = "\xE7\xAC\xAC" + std::string(18, '1') + "\xE8\xA1\x8C\r\n";
  const int bound = WidestLineBound(line, font, 8);
  const int quick = static_cast<int>(LongestLineLength(line)) * WidestAdvance(line, font, 8);
  ASSERT_LT(bound, quick);
  const struct {
    std::string text;
    int width;
    Wrap wrap;
  } cases[] = {
      {line + line, bound, Wrap::None},
      {line + line, bound - 1, Wrap::Words},
      {line + line, quick, Wrap::None},
      {std::string(kLongestWordWrappedLine + 1, 'i'), 1 << 30, Wrap::Anywhere},
      // Narrow characters fit whether the width leaves room for the widest glyph or not.
      {"iii\r\nii", 3 * font.maxWidth(), Wrap::None},
      {"iii\r\nii", 3 * font.horizontalAdvance(u'i'), Wrap::None},
      {"iii\r\nWW", 2 * font.horizontalAdvance(u'W') - 1, Wrap::Words},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseWrap(c.text, font, 8, c.width), c.wrap) << c.width;
}

TEST(AlternatingStylesTest, ChangeBetweenAsciiCharactersOnly) {
  const struct {
    std::string text;
    std::string styles;  // '0' or '1' per byte
  } cases[] = {
      {"", ""},
      {"12,3", "0101"},
      // A character beyond ASCII shares the run of its neighbours: "a", "中", "b".
      {"xa\xE4\xB8\xAD"
       "by",
       "0111110"},
      // So does a combining mark with its letter.
      {"e\xCC\x81"
       "fg",
       "00001"},
      {"\xF0\x9F\x98\x80\xE4\xB8\xAD", "0000000"},
  };
  for (const auto& [text, expected] : cases) {
    std::string styles(text.size(), '?');
    WriteAlternatingStyles(text, styles.data());
    for (char& style : styles) style = static_cast<char>('0' + style);
    EXPECT_EQ(styles, expected) << text;
  }
}

TEST(ForEachLongLineTest, FindsTheLinesLongerThanTheBound) {
  std::string found;
  ForEachLongLine("abcd\r\nab\nabc\r\n\nabcde", 2, [&](std::size_t offset, std::size_t length) {
    found += std::to_string(offset) + "+" + std::to_string(length) + " ";
  });
  EXPECT_EQ(found, "0+4 9+3 15+5 ");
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

// Styles 0 and 1 must look the same, or a long line would show in two fonts or colours.
TEST_F(WindowTest, LongLinesAlternateBetweenTwoStylesThatLookTheSame) {
  MultiLineEdit* output = Lines("转换后");
  const auto styleAt = [output](long position) {
    return output->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position);
  };
  const std::string longLine = "1,2,3" + std::string(kLongestWordWrappedLine, '4');
  Window().SetText(EditBox::Output, "short\n" + longLine + "\nshort");
  QApplication::processEvents();
  EXPECT_EQ(styleAt(7), 0);
  EXPECT_EQ(styleAt(8), kTwinStyle);
  EXPECT_EQ(styleAt(9), 0);
  EXPECT_EQ(styleAt(1), 0);  // short lines keep style 0

  // Typed text in a long line is styled again before it is drawn.
  Click("转换后");
  output->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 7L);
  Type("56");
  output->repaint();
  EXPECT_EQ(styleAt(7) ^ styleAt(8), kTwinStyle);

  for (const bool enabled : {false, true}) {
    output->setEnabled(enabled);
    for (const unsigned property :
         {QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::SCI_STYLEGETBACK,
          QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, QsciScintillaBase::SCI_STYLEGETWEIGHT,
          QsciScintillaBase::SCI_STYLEGETITALIC}) {
      EXPECT_EQ(output->SendScintilla(property, 0L),
                output->SendScintilla(property, static_cast<long>(kTwinStyle)))
          << property << ' ' << enabled;
    }
  }
}

// A run's large output is held without a style for each byte, unless a long line needs them;
// the blocks it comes in join up, a line break split between two included.
TEST_F(WindowTest, ALargeOutputKeepsStylesOnlyForLongLines) {
  MultiLineEdit* output = Lines("转换后");
  const std::string lines = [] {
    std::string text;
    while (text.size() < (16u << 20)) text += "row " + std::to_string(text.size()) + "\r\n";
    return text;
  }();
  const std::string longLine(kLongestWordWrappedLine + 1, '7');
  const struct {
    const char* what;
    Utf8Blocks blocks;
    long options;
  } cases[] = {
      {"small", {"a\r", "\nb"}, QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT},
      {"large with a long line", {lines, longLine}, QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT},
      {"large",
       {lines.substr(0, 5), lines.substr(5)},
       QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string whole;
    for (const std::string& block : c.blocks) whole += block;
    Utf8Blocks blocks = c.blocks;
    output->ReplaceText(std::move(blocks), LongestLineLength(whole));
    EXPECT_EQ(output->TextBytes(), whole);
    EXPECT_EQ(output->lines(), static_cast<int>(std::count(whole.begin(), whole.end(), '\n')) + 1);
    EXPECT_EQ(output->SendScintilla(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS), c.options);
    EXPECT_EQ(output->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED),
              static_cast<long>(whole.size()));
    // The new document keeps the box's line breaks and characters.
    EXPECT_EQ(output->SendScintilla(QsciScintillaBase::SCI_GETEOLMODE),
              QsciScintillaBase::SC_EOL_CRLF);
    EXPECT_EQ(output->SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE),
              QsciScintillaBase::SC_CP_UTF8);
  }
  // A long line added later to a text without styles is shown all the same.
  output->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, longLine.c_str());
  output->repaint();
  EXPECT_EQ(output->TextBytes().substr(0, longLine.size()), longLine);
}

}  // namespace
}  // namespace kolvane::testing
