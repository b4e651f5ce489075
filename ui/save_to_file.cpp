#include "ui/save_to_file.h"

#include <QDir>

#include <algorithm>
#include <functional>

#include "gen/generation_run.h"
#include "ui/control_text.h"
#include "ui/file_output.h"

namespace kolvane {
namespace {

QString ShownPath(const SaveTarget& target) {
  return QDir::toNativeSeparators(target.path);
}

// Lines of UTF-8 text with "\n" line breaks, the last one counted also without its break.
std::uint64_t LineCountOf(std::string_view text) {
  const auto breaks = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
  return breaks + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// Hands `text` on a line at a time, so that the progress box counts lines.
bool AppendLines(std::string_view text, OutputSink& sink) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    if (!sink.Append(text.substr(0, end))) return false;
    text.remove_prefix(end);
  }
  return true;
}

// `write` puts the text into a file sink for `target`, on a worker thread under the progress
// box, and is given the box's cancel; a failure, or a cancel that leaves a file written in
// place incomplete, is shown.
void SaveInBackground(WindowOperations& window, const SaveTarget& target, FileEncoding source,
                      std::uint64_t lineCount,
                      const std::function<bool(OutputSink&, Cancellation)>& write) {
  QString failure;
  bool inPlace = false;
  const RunEnd end = window.RunInBackground(lineCount, [&](RunProgress& progress) {
    FileSink file(target, source);
    inPlace = file.MayLeaveIncompleteFile();
    ProgressSink sink(file, progress);
    if (write(sink, Cancellation(progress.cancelled)) && !progress.cancelled && file.Commit()) {
      return;
    }
    failure = file.ErrorText();
  });
  if (end == RunEnd::Cancelled) {
    if (inPlace) {
      window.ShowMessage(
          ToEngineText(QStringLiteral("已取消保存，文件 %1 可能不完整。").arg(ShownPath(target))));
    }
    return;
  }
  if (failure.isEmpty()) return;
  const QString incomplete = inPlace ? QStringLiteral("；文件可能不完整") : QString();
  window.ShowMessage(ToEngineText(
      QStringLiteral("无法保存到文件 %1：%2%3").arg(ShownPath(target), failure, incomplete)));
}

}  // namespace

void SaveRunToFile(WindowOperations& window, const GenerationInput& input) {
  const std::optional<SaveTarget> target = window.ChooseSaveTarget();
  if (!target) return;
  SaveInBackground(window, *target, FileEncoding::Gb18030, LineCount(input),
                   [&input](OutputSink& sink, Cancellation cancellation) {
                     return StreamGeneration(input, sink, RuleEvaluation::Direct, cancellation);
                   });
}

void SaveOutputToFile(WindowOperations& window) {
  const std::optional<SaveTarget> target = window.ChooseSaveTarget();
  if (!target) return;
  // The box's own bytes: the window takes no input while they are written.
  const std::string_view text = window.Utf8Text(EditBox::Output);
  SaveInBackground(window, *target, FileEncoding::Utf8, LineCountOf(text),
                   [text](OutputSink& sink, Cancellation) { return AppendLines(text, sink); });
}

}  // namespace kolvane
