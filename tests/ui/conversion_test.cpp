#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <functional>
#include <string>

#include "ui/control_text.h"

#include "window_fixture.h"

namespace kolvane::testing {
namespace {

TEST_F(WindowTest, ConvertsWhatWasTypedIntoTheBoxes) {
  Commit(QStringLiteral("第_|_行："));
  Type("x");
  Click("开始");
  Type("-1");
  Click("结束");
  Type("1");
  Click("换行");
  Click("按钮1");

  EXPECT_EQ(Lines("转换后")->PlainText(), QStringLiteral("第-1行：x\n第0行：x\n第1行：x\n"));
  // 第 B5DA, 行 D0D0, ： A3BA.
  EXPECT_EQ(Window().GetText(EditBox::Output),
            "\xB5\xDA-1\xD0\xD0\xA3\xBAx\r\n"
            "\xB5\xDA"
            "0\xD0\xD0\xA3\xBAx\r\n"
            "\xB5\xDA"
            "1\xD0\xD0\xA3\xBAx\r\n");
  EXPECT_EQ(FocusName(), "按钮1");
  EXPECT_TRUE(shown_.empty());
}

TEST_F(WindowTest, ConversionReplacesTheWholeOutput) {
  Window().SetText(EditBox::Output, "old");
  Window().SetText(EditBox::Template, "a_|_");
  Window().SetText(EditBox::Start, "2");
  Window().SetText(EditBox::End, "3");
  Click("按钮1");
  EXPECT_EQ(Window().GetText(EditBox::Output), "a2a3");

  // An empty range empties the output.
  Window().SetText(EditBox::Start, "5");
  Window().SetText(EditBox::End, "4");
  Click("按钮1");
  EXPECT_EQ(Window().GetText(EditBox::Output), "");
  EXPECT_TRUE(shown_.empty());
}

TEST_F(WindowTest, MissingInputShowsItsMessageThenFocusesTheEmptyBox) {
  const struct {
    std::string start, end, templateText;
    QString message;
    QString focus;
  } cases[] = {
      {"", "1", "t", "请输入起始数值！", "开始"},
      {"", "", "", "请输入起始数值！", "开始"},
      {"1", "", "t", "请输入终止数值！", "结束"},
      {"1", "", "", "请输入终止数值！", "结束"},
      {"1", "2", "", "请在左侧文本框输入模板文本！", "原始"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.message.toStdString());
    Open();
    Window().SetText(EditBox::Start, expected.start);
    Window().SetText(EditBox::End, expected.end);
    Window().SetText(EditBox::Template, expected.templateText);
    Window().SetText(EditBox::Output, "kept");
    Click("按钮1");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].message, expected.message);
    // The focus moves only once the box has been closed.
    EXPECT_EQ(shown_[0].focusWhileShown, "按钮1");
    EXPECT_EQ(FocusName(), expected.focus);
    EXPECT_EQ(Window().GetText(EditBox::Output), "kept");
  }
}

TEST_F(WindowTest, AnOutputPastTheLimitKeepsTheOutputBoxAndOffersToSave) {
  Open(10);
  Window().SetText(EditBox::Template, "a_|_b");
  Window().SetText(EditBox::Start, "8");
  Window().SetText(EditBox::End, "10");
  Click("按钮1");
  EXPECT_EQ(Window().GetText(EditBox::Output), "a8ba9ba10b");  // exactly at the limit
  EXPECT_TRUE(shown_.empty());

  // Found out as soon as the lines pass the limit, however long the range.
  for (const char* end : {"11", "2147483647"}) {
    SCOPED_TRACE(end);
    shown_.clear();
    Window().SetText(EditBox::End, end);
    Click("按钮1");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].message,
              "输出内容超过窗口可显示的上限（9.53674e-06 MiB）。是否将全部结果保存到文件？");
    EXPECT_EQ(Lines("转换后")->PlainText(), "a8ba9ba10b");
    EXPECT_EQ(FocusName(), "按钮1");
    EXPECT_EQ(fileDialogs_, 0);  // answered 取消
  }
}

TEST_F(WindowTest, CharactersOutsideGbkComeBackUnchanged) {
  // Only GB18030's four-byte codes hold these: an emoji, an ideograph beyond the basic
  // plane and Latin letters.
  const QString outside = QStringLiteral("😀𠀀Àñß");
  const struct {
    const char* how;
    std::function<void(const QString&)> enter;
  } ways[] = {
      {"typed", [this](const QString& text) { Commit(text); }},
      {"pasted",
       [this](const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         Press(Qt::Key_V, Qt::ControlModifier);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    Open();
    way.enter(outside + "_|_" + outside + "_||_");
    Click("规则1");
    way.enter(outside + "_||_");
    Window().SetText(EditBox::Start, "1");
    Window().SetText(EditBox::End, "2");
    Click("按钮1");

    EXPECT_EQ(Lines("转换后")->PlainText(),
              outside + "1" + outside + "ERR" + outside + "2" + outside + "ERR");
    // The rule reaches the engine intact and, like any text that is not arithmetic,
    // has the value ERR.
    EXPECT_EQ(FromEngineText(Window().GetText(EditBox::Rule1)), outside + "_||_");
    EXPECT_EQ(Control<QLineEdit>("规则1")->text(), outside + "_||_");
  }
}

}  // namespace
}  // namespace kolvane::testing
