#include <QLineEdit>
#include <QTest>

#include <memory>

#include "ui/control_text.h"
#include "ui/multi_line_edit.h"
#include "ui/selection_on_demand.h"

#include "window_fixture.h"

namespace kolvane::testing {
namespace {

struct CommandCase {
  const char* what;
  QString templateText;
  int anchor;    // selection in 原始 from anchor to position, in QString positions
  int position;  // anchor == position: nothing selected, the caret there
  QString button;
  int clicks;
  QString rule1, rule2;
  QString expectedTemplate, expectedRule1, expectedRule2;
};

const CommandCase kCases[] = {
    {"append twice", "ab", 1, 1, "按钮2", 2, "", "", "ab_|__|_", "", ""},
    {"append to empty", "", 0, 0, "按钮2", 1, "", "", "_|_", "", ""},
    {"append ignores the selection", "abc", 0, 2, "按钮2", 1, "", "", "abc_|_", "", ""},
    {"nothing to replace", "", 0, 0, "按钮3", 1, "", "", "", "", ""},
    {"every occurrence", "x=1, y=1", 2, 3, "按钮3", 1, "", "", "x=_|_, y=_|_", "", ""},
    {"marker from a marker", "a_|_b", 1, 2, "按钮3", 1, "", "", "a_|_|_|_b", "", ""},
    {"no overlaps", "aaa", 0, 2, "按钮3", 1, "", "", "_|_a", "", ""},
    {"selected backwards", "aaa", 2, 0, "按钮3", 1, "", "", "_|_a", "", ""},
    {"whole template", "abc", 0, 3, "按钮3", 1, "", "", "_|_", "", ""},
    {"a line break", "a\nb\nc", 1, 2, "按钮3", 1, "", "", "a_|_b_|_c", "", ""},
    {"no-break space", "a\u00A0b\u00A0", 1, 2, "按钮3", 1, "", "", "a_|_b_|_", "", ""},
    {"nothing selected fills the rule", "ab", 1, 1, "按钮4", 1, "", "", "ab", "_||_", ""},
    {"a set rule stays", "ab", 0, 1, "按钮4", 1, "2*_||_", "", "_||_b", "2*_||_", ""},
    {"a space is a rule", "ab", 1, 2, "按钮5", 1, "", " ", "a_|||_", "", " "},
    {"Chinese", "甲乙甲", 0, 1, "按钮5", 1, "", "", "_|||_乙_|||_", "", "_|||_"},
};

TEST_F(WindowTest, MarkerButtonsRewriteTheTemplateAndFillEmptyRules) {
  for (const CommandCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Open();
    Window().SetText(EditBox::Template, ToEngineText(c.templateText));
    Control<QLineEdit>("规则1")->setText(c.rule1);
    Control<QLineEdit>("规则2")->setText(c.rule2);
    Select("原始", c.anchor, c.position);

    for (int click = 0; click < c.clicks; ++click) Click(c.button);

    EXPECT_EQ(Lines("原始")->PlainText(), c.expectedTemplate);
    EXPECT_EQ(Control<QLineEdit>("规则1")->text(), c.expectedRule1);
    EXPECT_EQ(Control<QLineEdit>("规则2")->text(), c.expectedRule2);
    EXPECT_FALSE(Lines("原始")->hasSelectedText());
    EXPECT_EQ(CaretPosition("原始"), 0);
    EXPECT_EQ(FocusName(), c.button);
  }
}

TEST_F(WindowTest, MovingIntoTheOutputSelectsAllOfIt) {
  const auto expectAllSelected = [&] {
    EXPECT_EQ(FocusName(), "转换后");
    EXPECT_EQ(Lines("转换后")->SelectedPlainText(), QStringLiteral("l1\nl2"));
  };
  Window().SetText(EditBox::Output, "l1\r\nl2");
  Control("结束")->setFocus();
  Press(Qt::Key_Tab);
  expectAllSelected();

  Control("按钮2")->setFocus();
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  expectAllSelected();

  // Given back by reactivating the window, after the user moved the caret.
  Press(Qt::Key_Right);
  SwitchAwayAndBack();
  expectAllSelected();
}

// The X11 primary selection is made when asked for, from what the box has selected then.
TEST_F(WindowTest, TheOutputsSelectionIsOfferedWhenAskedFor) {
  Window().SetText(EditBox::Output, "l1\r\nl2");
  Control("结束")->setFocus();
  Press(Qt::Key_Tab);
  EXPECT_EQ(CaretPosition("转换后"), 0);

  const SelectionOnDemand selection(*Lines("转换后"));
  EXPECT_TRUE(selection.hasFormat(QStringLiteral("text/plain")));
  EXPECT_EQ(selection.text(), QStringLiteral("l1\nl2"));
  Press(Qt::Key_Right);
  EXPECT_EQ(selection.text(), QString());

  auto box = std::make_unique<MultiLineEdit>(nullptr);
  box->ReplaceText("gone");
  box->selectAll();
  const SelectionOnDemand ofAGoneBox(*box);
  EXPECT_EQ(ofAGoneBox.text(), QStringLiteral("gone"));
  box.reset();
  EXPECT_EQ(ofAGoneBox.text(), QString());
}

TEST_F(WindowTest, AnEmptyOutputHasNothingToSelect) {
  Control("结束")->setFocus();
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "转换后");
  EXPECT_FALSE(Lines("转换后")->hasSelectedText());
}

}  // namespace
}  // namespace kolvane::testing
