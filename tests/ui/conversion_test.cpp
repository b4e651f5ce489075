#include <QPlainTextEdit>

#include <string>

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

  EXPECT_EQ(Control<QPlainTextEdit>("转换后")->toPlainText(),
            QStringLiteral("第-1行：x\n第0行：x\n第1行：x\n"));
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

}  // namespace
}  // namespace kolvane::testing
