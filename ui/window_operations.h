#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/background_run.h"
#include "ui/file_output.h"
#include "ui/output_receiver.h"

namespace kolvane {

// The six edit boxes, by their role.
enum class EditBox {
  Template,  // 原始
  Start,     // 开始
  End,       // 结束
  Output,    // 转换后
  Rule1,     // 规则1
  Rule2,     // 规则2
};

// All that the window's commands may do to the window. Texts cross as engine texts: GB18030
// bytes with "\r\n" line breaks. Each operation acts at once, on the user-interface thread.
// MainWindow is the real window; the commands' tests use a fake.
class WindowOperations {
 public:
  virtual ~WindowOperations() = default;

  virtual std::string GetText(EditBox box) const = 0;
  // Leaves nothing selected, the caret at the start and the view scrolled to it.
  virtual void SetText(EditBox box, std::string_view text) = 0;
  // Also while the box lacks the focus; empty when nothing is selected.
  virtual std::string GetSelectedText(EditBox box) const = 0;
  virtual bool IsTicked() const = 0;  // 换行, the only check box
  virtual void SelectAll(EditBox box) = 0;
  virtual void GiveFocus(EditBox box) = 0;
  // Returns when the user has closed the message box; the window is then active again.
  virtual void ShowMessage(std::string_view text) = 0;

  // For runs and saves too large to pass through engine texts:
  // a multi-line box's text as the box holds it, UTF-8 with "\r\n" line breaks, valid until
  // the text changes;
  virtual std::string_view Utf8Text(EditBox box) const = 0;
  // SetText for 转换后 with a run's output already in that form, taken in while the run of
  // `lineCount` lines and at most `maxBytes` goes on;
  virtual std::unique_ptr<OutputReceiver> ReceiveOutput(std::uint64_t lineCount,
                                                        std::uint64_t maxBytes) = 0;
  // the too-large question: true when the user chose to save to a file;
  virtual bool AskToSave(std::string_view text) = 0;
  // the file to save into, or nothing when the user cancelled;
  virtual std::optional<SaveTarget> ChooseSaveTarget() = 0;
  // `work` in the background under the progress box, as the free RunInBackground runs it.
  virtual RunEnd RunInBackground(std::uint64_t lineCount,
                                 const std::function<void(RunProgress& progress)>& work) = 0;
};

}  // namespace kolvane
