#include <QClipboard>
#include <QLineEdit>

#include "window_fixture.h"

namespace kolvane::testing {
namespace {

// The padding trick: rule 1 pads the counter, typed with the full-width colon an input
// method gives.
TEST_F(WindowTest, WritesRuleOneInTheFormatAfterItsColon) {
  Click("原始");
  Type("_||_,");
  Click("规则1");
  Type("_||_");
  Commit(QStringLiteral("："));
  Type("03");
  Click("开始");
  Type("8");
  Click("结束");
  Type("10");
  Click("按钮1");
  EXPECT_EQ(Window().GetText(EditBox::Output), "008,009,010,");

  Window().SetText(EditBox::Rule1, "_||_:q");
  Click("按钮1");
  EXPECT_EQ(Window().GetText(EditBox::Output), "ERR,ERR,ERR,");
  EXPECT_TRUE(shown_.empty());
}

// Pasted as a user would; a line edit cuts at 32767 characters unless told otherwise.
TEST_F(WindowTest, RulesOfAHundredThousandCharactersGiveTheCommandLinesValues) {
  // 100,000 characters: the counter plus 49,998 ones.
  const QString rule = QStringLiteral("_||_+1") + QStringLiteral("+1").repeated(49997);
  ASSERT_EQ(rule.size(), 100000);
  QGuiApplication::clipboard()->setText(rule);
  for (const QString name : {"开始", "结束", "规则1", "规则2"}) {
    Click(name);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Control<QLineEdit>(name)->text().size(), 100000) << name.toStdString();
  }
  Window().SetText(EditBox::Template, "v=_||_;");
  Window().SetText(EditBox::Start, "1");
  Window().SetText(EditBox::End, "2");
  Click("按钮1");

  EXPECT_EQ(Window().GetText(EditBox::Output), "v=49999;v=50000;");
  const QTemporaryDir dir;
  EXPECT_EQ(Window().GetText(EditBox::Output),
            CliOutput(dir, "v=_||_;", {"--start", "1", "--end", "2", "--rule1", rule}));
  EXPECT_TRUE(shown_.empty());
}

}  // namespace
}  // namespace kolvane::testing
