/*
 * Reads the five boxes' texts and the 换行 tick into a GenerationInput. When something is missing,
 * it shows a message and puts the focus in the box that needs text. Otherwise it streams the
 * generation on a background run, through a bounded UTF-8 sink, into the receiver that the window
 * hands out for 转换后. The wait cursor and the receiver live in an inner block, so both are gone
 * before any question is asked. When the output does not fit or the receiver will not show it, the
 * user may save the whole run to a file instead.
 */
#include "ui/start_conversion.h"

#include <memory>
#include <new>

#include "gen/generation_run.h"
#include "ui/background_run.h"
#include "ui/control_text.h"
#include "ui/save_to_file.h"
#include "ui/utf8_output_sink.h"
#include "ui/wait_cursor.h"

namespace kolvane {
namespace {

GenerationInput ReadInput(const WindowOperations& window) {
  GenerationInput input;
  input.startText = window.GetText(EditBox::Start);
  input.endText = window.GetText(EditBox::End);
  input.templateText = window.GetText(EditBox::Template);
  input.rule1Text = window.GetText(EditBox::Rule1);
  input.rule2Text = window.GetText(EditBox::Rule2);
  input.lineBreaks = window.IsTicked();
  return input;
}

// InputBox::Template breaks out to the return after the switch, so every path returns, including a
// value outside the enum.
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

std::string OutputTooLargeMessage(std::uint64_t maxOutputBytes) {
  // For example, a maxOutputBytes of 209715200 divided by 1048576 reads as "200" MiB in the
  // question.
  const QString mebibytes = QString::number(static_cast<double>(maxOutputBytes) / (1u << 20));
  return ToEngineText(
      QStringLiteral("输出内容超过窗口可显示的上限（%1 MiB）。是否将全部结果保存到文件？")
          .arg(mebibytes));
}

// The run's output in memory, as 转换后 holds it; false when it would pass `maxOutputBytes`
// or memory ran out, which both stop the run at once.
bool GenerateIntoMemory(const GenerationInput& input, std::uint64_t maxOutputBytes,
                        OutputReceiver& output, RunProgress& progress) {
  try {
    Utf8OutputSink bounded(output, maxOutputBytes, progress.cancelled);
    ProgressSink sink(bounded, progress);
    const Cancellation cancellation(progress.cancelled);
    // A cancelled run also counts as true, so it is never taken for too large output. The caller
    // returns on RunEnd::Cancelled anyway. A stream that stopped without a cancel, or a failed
    // Finish, gives false, and so does running out of memory.
    if ((StreamGeneration(input, sink, RuleEvaluation::Direct, cancellation) && bounded.Finish()) ||
        progress.cancelled) {
      return true;
    }
  } catch (const std::bad_alloc&) {
  }
  return false;
}

}  // namespace

void StartConversion(WindowOperations& window, std::uint64_t maxOutputBytes) {
  const GenerationInput input = ReadInput(window);
  if (const auto missing = FindMissingInput(input)) {
    window.ShowMessage(missing->message);
    window.GiveFocus(BoxOf(missing->box));
    return;
  }
  {
    const WaitCursor wait;
    const std::uint64_t lineCount = LineCount(input);
    const std::unique_ptr<OutputReceiver> output = window.ReceiveOutput(lineCount, maxOutputBytes);
    bool fits = true;
    // The work sets `fits` by reference; the code reads it only after RunInBackground has
    // returned.
    const RunEnd end = window.RunInBackground(lineCount, [&](RunProgress& progress) {
      fits = GenerateIntoMemory(input, maxOutputBytes, *output, progress);
    });
    // A cancel leaves 转换后 untouched and asks nothing.
    if (end == RunEnd::Cancelled) return;
    // A Show that fails falls through to the save question, the same as output that passed the
    // bound.
    if (fits && output->Show()) return;
  }
  // This runs outside the block, so the wait cursor is already restored and the receiver freed
  // while the user decides.
  if (window.AskToSave(OutputTooLargeMessage(maxOutputBytes))) SaveRunToFile(window, input);
}

}  // namespace kolvane
