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

}  // namespace
}  // namespace kolvane::testing
