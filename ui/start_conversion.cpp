#include "ui/start_conversion.h"

#include <QGuiApplication>

#include "gen/generation_run.h"

namespace kolvane {
namespace {

// The run is synchronous, so the mouse is the only sign that the window is busy.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

GenerationInput ReadInput(const MainWindow& window) {
  GenerationInput input;
  input.startText = window.GetText(EditBox::Start);
  input.endText = window.GetText(EditBox::End);
  input.templateText = window.GetText(EditBox::Template);
  input.rule1Text = window.GetText(EditBox::Rule1);
  input.rule2Text = window.GetText(EditBox::Rule2);
  input.lineBreaks = window.IsTicked();
  return input;
}

GenerationOutcome RunWithWaitCursor(const GenerationInput& input) {
  const WaitCursor wait;
  return RunGeneration(input);
}

EditBox BoxOf(InputBox box) {
  switch (box) {
    case InputBox::Start:
      return EditBox::Start;
    case InputBox::End:
      return EditBox::End;
    case InputBox::Template:
      break;
  }
  return EditBox::Template;
}

}  // namespace

void StartConversion(MainWindow& window) {
  const GenerationOutcome outcome = RunWithWaitCursor(ReadInput(window));
  if (outcome.HasOutput()) {
    window.SetText(EditBox::Output, outcome.output);
    return;
  }
  window.ShowMessage(outcome.missingInput->message);
  window.GiveFocus(BoxOf(outcome.missingInput->box));
}

}  // namespace kolvane
