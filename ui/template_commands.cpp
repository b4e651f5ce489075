/*
 * Carries out the template buttons through WindowOperations alone: it reads 原始, rewrites it whole
 * with SetText, and for the marker buttons fills an empty rule box.
 */
#include "ui/template_commands.h"

#include "gen/markers.h"
#include "gen/text/byte_text.h"
#include "gen/text/replace_subtext.h"

namespace kolvane {

void AppendCounterMarker(WindowOperations& window) {
  // The marker joins with no separator. SetText then puts the caret back at the start.
  window.SetText(EditBox::Template,
                 Concatenate({window.GetText(EditBox::Template), kCounterMarker}));
}

void ReplaceSelectionWithMarker(WindowOperations& window, std::string_view marker,
                                std::optional<EditBox> ruleBox) {
  // 原始 keeps its selection while the clicked button has the focus.
  const std::string templateText = window.GetText(EditBox::Template);
  const std::string selected = window.GetSelectedText(EditBox::Template);
  window.SetText(EditBox::Template, ReplaceSubtext(templateText, selected, marker));
  // A rule box that already has text keeps it.
  if (ruleBox && TextEquals(window.GetText(*ruleBox), "")) window.SetText(*ruleBox, marker);
}

void SelectAllOutput(WindowOperations& window) {
  window.SelectAll(EditBox::Output);
}

}  // namespace kolvane
