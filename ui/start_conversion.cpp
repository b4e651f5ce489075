#include "ui/start_conversion.h"

#include <QGuiApplication>

#include "gen/generation_run.h"
#include "ui/control_text.h"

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

GenerationOutcome RunWithWaitCursor(const GenerationInput& input, std::uint64_t maxOutputBytes) {
  const WaitCursor wait;
  return RunGeneration(input, maxOutputBytes);
}

static_assert(kMaxWindowOutputBytes == 256u << 20, "the message below names the limit");

std::string OutputTooLargeMessage() {
  return ToEngineText(
      QStringLiteral("输出内容过大，超出窗口可显示的上限（256 MiB）。"
                     "请使用 kolvane-cli gen 将任意大小的输出写入文件。"));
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

void StartConversion(MainWindow& window, std::uint64_t maxOutputBytes) {
  const GenerationOutcome outcome = RunWithWaitCursor(ReadInput(window), maxOutputBytes);
  if (outcome.outputTooLarge) {
    window.ShowMessage(OutputTooLargeMessage());
    return;
  }
  if (outcome.HasOutput()) {
    window.SetText(EditBox::Output, outcome.output);
    return;
  }
  window.ShowMessage(outcome.missingInput->message);
  window.GiveFocus(BoxOf(outcome.missingInput->box));
}

}  // namespace kolvane
