#include "ui/save_to_file.h"

#include <QDir>

#include "gen/generation_run.h"
#include "ui/background_run.h"
#include "ui/control_text.h"
#include "ui/file_output.h"

namespace kolvane {
namespace {

void ShowFailure(MainWindow& window, const SaveTarget& target, const QString& reason) {
  window.ShowMessage(ToEngineText(
      QStringLiteral("无法保存到文件 %1：%2").arg(QDir::toNativeSeparators(target.path), reason)));
}

}  // namespace

void SaveRunToFile(MainWindow& window, const GenerationInput& input) {
  const std::optional<SaveTarget> target = window.ChooseSaveTarget();
  if (!target) return;
  QString failure;
  const RunEnd end = window.RunInBackground(LineCount(input), [&](RunProgress& progress) {
    FileSink file(*target);
    ProgressSink sink(file, progress);
    if (StreamGeneration(input, sink) && !progress.cancelled && file.Commit()) return;
    failure = file.ErrorText();
  });
  if (end == RunEnd::Finished && !failure.isEmpty()) ShowFailure(window, *target, failure);
}

void SaveOutputToFile(MainWindow& window) {
  const std::optional<SaveTarget> target = window.ChooseSaveTarget();
  if (!target) return;
  FileSink file(*target);
  if (!file.Append(window.GetText(EditBox::Output)) || !file.Commit()) {
    ShowFailure(window, *target, file.ErrorText());
  }
}

}  // namespace kolvane
