/*
 * Checks the template's marker commands in two ways. First they run directly against a FakeWindow,
 * where the texts and the selection are set by hand and the results are read back. Then they run
 * through the buttons of a shown MainWindow, where a selection made in 原始 decides what is
 * replaced. Each command either appends the counter marker or replaces every occurrence of the
 * selected text with a marker, filling the matching rule box only when it is empty. The last tests
 * cover the output box: moving focus into it selects all of its text, and SelectionOnDemand reads
 * that selection only when its text is asked for.
 */
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>
#include <string_view>

#include "gen/markers.h"

#include "ui/control_text.h"
#include "ui/multi_line_edit.h"
#include "ui/selection_on_demand.h"
#include "ui/template_commands.h"

#include "fake_window.h"
#include "window_fixture.h"

namespace kolvane::testing {
namespace {

// The commands' own rules, on texts as they cross the window operations.
TEST(TemplateCommandsTest, MarkersReplaceTheSelectionEverywhereAndFillEmptyRules) {
  // Passed as the rule box for the counter-marker cases, so no rule box is to be filled.
  const std::optional<EditBox> noRule;
  // Replacement scans left to right without overlaps and does not rescan what it inserts: in "aaa"
  // the selection "aa" matches once, giving "_|_a", and each "_" of "a_|_b" becomes "_|_", giving
  // "a_|_|_|_b".
  const struct {
    const char* what;
    QString templateText, selected;
    std::optional<std::string_view> marker;  // none: 按钮2, the appended counter marker
    std::optional<EditBox> ruleBox;
    QString rule, expectedTemplate, expectedRule;
  } cases[] = {
      {"append", "ab", "", std::nullopt, noRule, "", "ab_|_", ""},
      {"append to empty", "", "", std::nullopt, noRule, "", "_|_", ""},
      {"append ignores the selection", "abc", "ab", std::nullopt, noRule, "", "abc_|_", ""},
      {"nothing to replace", "", "", kCounterMarker, noRule, "", "", ""},
      {"every occurrence", "x=1, y=1", "1", kCounterMarker, noRule, "", "x=_|_, y=_|_", ""},
      {"marker from a marker", "a_|_b", "_", kCounterMarker, noRule, "", "a_|_|_|_b", ""},
      {"no overlaps", "aaa", "aa", kCounterMarker, noRule, "", "_|_a", ""},
      {"whole template", "abc", "abc", kCounterMarker, noRule, "", "_|_", ""},
      {"a line break", "a\nb\nc", "\n", kCounterMarker, noRule, "", "a_|_b_|_c", ""},
      {"nothing selected fills the rule", "ab", "", kRule1Marker, EditBox::Rule1, "", "ab", "_||_"},
      {"a set rule stays", "ab", "a", kRule1Marker, EditBox::Rule1, "2*_||_", "_||_b", "2*_||_"},
      {"a space is a rule", "ab", "b", kRule2Marker, EditBox::Rule2, " ", "a_|||_", " "},
      {"Chinese", "甲乙甲", "甲", kRule2Marker, EditBox::Rule2, "", "_|||_乙_|||_", "_|||_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeWindow window;
    window.SetText(EditBox::Template, ToEngineText(c.templateText));
    // The selection is set on the fake directly, so no widget is involved in what the commands see
    // as selected.
    window.selected[EditBox::Template] = ToEngineText(c.selected);
    // Cases without a rule box still seed Rule1 with their empty rule and check that it stays
    // empty.
    const EditBox ruleBox = c.ruleBox.value_or(EditBox::Rule1);
    window.SetText(ruleBox, ToEngineText(c.rule));

    // Without a marker the append command runs, which ignores the selection and always adds the
    // counter marker at the end.
    if (c.marker) {
      ReplaceSelectionWithMarker(window, *c.marker, c.ruleBox);
    } else {
      AppendCounterMarker(window);
    }

    EXPECT_EQ(window.GetText(EditBox::Template), ToEngineText(c.expectedTemplate));
    EXPECT_EQ(window.GetText(ruleBox), ToEngineText(c.expectedRule));
    // The rule box the case does not name must stay untouched; with no rule box this checks Rule2.
    EXPECT_EQ(window.GetText(c.ruleBox == EditBox::Rule2 ? EditBox::Rule1 : EditBox::Rule2), "");
    EXPECT_TRUE(window.messages.empty());
  }
}

// The buttons run the commands on the selection the user left in 原始, however it was made.
struct ButtonCase {
  const char* what;
  QString templateText;
  int anchor;    // selection in 原始 from anchor to position, in QString positions
  int position;  // anchor == position: nothing selected, the caret there
  QString button;
  int clicks;
  QString expectedTemplate, expectedRule1, expectedRule2;
};

const ButtonCase kButtonCases[] = {
    {"append twice", "abc", 0, 2, "按钮2", 2, "abc_|__|_", "", ""},
    {"selected backwards", "aaa", 2, 0, "按钮3", 1, "_|_a", "", ""},
    {"a line break", "a\nb\nc", 1, 2, "按钮3", 1, "a_|_b_|_c", "", ""},
    {"no-break space", "a\u00A0b\u00A0", 1, 2, "按钮3", 1, "a_|_b_|_", "", ""},
    {"nothing selected fills the rule", "ab", 1, 1, "按钮4", 1, "ab", "_||_", ""},
    {"Chinese", "甲乙甲", 0, 1, "按钮5", 1, "_|||_乙_|||_", "", "_|||_"},
};

TEST_F(WindowTest, MarkerButtonsRewriteTheTemplateAndFillEmptyRules) {
  for (const ButtonCase& c : kButtonCases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh window, so focus, selection and rule boxes from the case
    // before cannot leak in.
    Open();
    Window().SetText(EditBox::Template, ToEngineText(c.templateText));
    // Anchor 2 to position 0 in "aaa" selects "aa" backwards, which must act as the forward
    // selection would.
    Select("原始", c.anchor, c.position);

    // Clicking 按钮2 twice appends the marker twice at the end, giving "abc_|__|_" even with "ab"
    // selected.
    for (int click = 0; click < c.clicks; ++click) Click(c.button);

    EXPECT_EQ(Lines("原始")->PlainText(), c.expectedTemplate);
    EXPECT_EQ(Control<QLineEdit>("规则1")->text(), c.expectedRule1);
    EXPECT_EQ(Control<QLineEdit>("规则2")->text(), c.expectedRule2);
    EXPECT_FALSE(Lines("原始")->hasSelectedText());
    EXPECT_EQ(CaretPosition("原始"), 0);
    // Focus stays on the button that was clicked rather than going back to 原始.
    EXPECT_EQ(FocusName(), c.button);
  }
}

TEST_F(WindowTest, MovingIntoTheOutputSelectsAllOfIt) {
  // Text set as "l1\r\nl2" reads back with "\n" line breaks, so the expected selection is the
  // whole text.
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

  // The selection is read at each text() call, not when the object is made, so moving the caret
  // with Right empties what it offers.
  const SelectionOnDemand selection(*Lines("转换后"));
  EXPECT_TRUE(selection.hasFormat(QStringLiteral("text/plain")));
  EXPECT_EQ(selection.text(), QStringLiteral("l1\nl2"));
  Press(Qt::Key_Right);
  EXPECT_EQ(selection.text(), QString());

  // A box with no parent, owned here so the test can destroy it while the SelectionOnDemand still
  // refers to it; after that, text() gives an empty QString.
  auto box = std::make_unique<MultiLineEdit>(nullptr);
  box->ReplaceText("gone");
  box->selectAll();
  const SelectionOnDemand ofAGoneBox(*box);
  EXPECT_EQ(ofAGoneBox.text(), QStringLiteral("gone"));
  box.reset();
  EXPECT_EQ(ofAGoneBox.text(), QString());
}

// With no text, the select-all on entering the output leaves nothing selected.
TEST_F(WindowTest, AnEmptyOutputHasNothingToSelect) {
  Control("结束")->setFocus();
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "转换后");
  EXPECT_FALSE(Lines("转换后")->hasSelectedText());
}

}  // namespace
}  // namespace kolvane::testing
