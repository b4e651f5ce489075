#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>

#include "ui/control_text.h"
#include "ui/main_window.h"
#include "ui/start_conversion.h"

#include "fake_window.h"
#include "window_fixture.h"

namespace kolvane::testing {
namespace {

// A fake window whose boxes hold a range and a template, as a user fills them for a run.
struct RunWindow : FakeWindow {
  RunWindow(std::string_view templateText, std::string_view start, std::string_view end) {
    SetText(EditBox::Template, templateText);
    SetText(EditBox::Start, start);
    SetText(EditBox::End, end);
  }
};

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

TEST(StartConversionTest, ReplacesTheWholeOutput) {
  RunWindow window("a_|_", "2", "3");
  window.SetText(EditBox::Output, "old");
  StartConversion(window, kMaxWindowOutputBytes);
  EXPECT_EQ(window.GetText(EditBox::Output), "a2a3");

  // An empty range empties the output.
  window.SetText(EditBox::Start, "5");
  window.SetText(EditBox::End, "4");
  StartConversion(window, kMaxWindowOutputBytes);
  EXPECT_EQ(window.GetText(EditBox::Output), "");

  // The rules and 换行 reach the run.
  window.SetText(EditBox::End, "6");
  window.SetText(EditBox::Template, "_||_,_|||_");
  window.SetText(EditBox::Rule1, "_||_*2");
  window.SetText(EditBox::Rule2, "_|||_-1");
  window.ticked = true;
  StartConversion(window, kMaxWindowOutputBytes);
  EXPECT_EQ(window.GetText(EditBox::Output), "10,4\r\n12,5\r\n");
  EXPECT_TRUE(window.messages.empty());
}

TEST(StartConversionTest, MissingInputShowsItsMessageThenFocusesTheEmptyBox) {
  const struct {
    std::string start, end, templateText;
    QString message;
    EditBox focus;
  } cases[] = {
      {"", "1", "t", "请输入起始数值！", EditBox::Start},
      {"", "", "", "请输入起始数值！", EditBox::Start},
      {"1", "", "t", "请输入终止数值！", EditBox::End},
      {"1", "", "", "请输入终止数值！", EditBox::End},
      {"1", "2", "", "请在左侧文本框输入模板文本！", EditBox::Template},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.message.toStdString());
    RunWindow window(expected.templateText, expected.start, expected.end);
    window.SetText(EditBox::Output, "kept");
    StartConversion(window, kMaxWindowOutputBytes);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, ToEngineText(expected.message));
    // The focus moves only once the box has been closed.
    EXPECT_EQ(window.messages[0].focusWhileShown, std::nullopt);
    EXPECT_EQ(window.focus, expected.focus);
    EXPECT_EQ(window.GetText(EditBox::Output), "kept");
  }
}

// The real message box and focus, as the user meets them.
TEST_F(WindowTest, AMissingInputsBoxGetsTheFocusOnceTheMessageIsClosed) {
  Window().SetText(EditBox::Template, "t");
  Window().SetText(EditBox::Start, "1");
  Click("按钮1");
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].message, "请输入终止数值！");
  EXPECT_EQ(shown_[0].focusWhileShown, "按钮1");
  EXPECT_EQ(FocusName(), "结束");
}

TEST(StartConversionTest, AnOutputPastTheLimitKeepsTheOutputBoxAndOffersToSave) {
  RunWindow window("a_|_b", "8", "10");
  StartConversion(window, 10);
  EXPECT_EQ(window.GetText(EditBox::Output), "a8ba9ba10b");  // exactly at the limit
  EXPECT_TRUE(window.messages.empty());

  // Found out as soon as the lines pass the limit, however long the range.
  for (const char* end : {"11", "2147483647"}) {
    SCOPED_TRACE(end);
    window.messages.clear();
    window.SetText(EditBox::End, end);
    StartConversion(window, 10);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text,
              ToEngineText(QStringLiteral(
                  "输出内容超过窗口可显示的上限（9.53674e-06 MiB）。是否将全部结果保存到文件？")));
    EXPECT_EQ(window.GetText(EditBox::Output), "a8ba9ba10b");
    EXPECT_EQ(window.fileQuestions, 0);  // answered 取消
  }
  // Answered 保存到文件…, then the file dialog cancelled: nothing more happens.
  window.messages.clear();
  window.saveAnswer = true;
  StartConversion(window, 10);
  EXPECT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.fileQuestions, 1);
  EXPECT_EQ(window.GetText(EditBox::Output), "a8ba9ba10b");
}

TEST(StartConversionTest, ACancelledRunChangesNothing) {
  RunWindow window("a_|_b", "1", "3");
  window.cancelRuns = true;
  window.SetText(EditBox::Output, "kept");
  StartConversion(window, kMaxWindowOutputBytes);
  EXPECT_EQ(window.GetText(EditBox::Output), "kept");
  EXPECT_TRUE(window.messages.empty());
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
