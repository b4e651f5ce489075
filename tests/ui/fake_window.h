#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window_operations.h"

namespace kolvane::testing {

// A window for the commands' tests: the boxes' texts and selections are engine texts in
// maps, messages are recorded with where the focus was while they showed, and background
// work runs at once on the calling thread.
class FakeWindow : public WindowOperations {
 public:
  struct Message {
    std::string text;
    std::optional<EditBox> focusWhileShown;
  };

  std::string GetText(EditBox box) const override;
  void SetText(EditBox box, std::string_view text) override;
  std::string GetSelectedText(EditBox box) const override;
  bool IsTicked() const override { return ticked; }
  void SelectAll(EditBox box) override { selected[box] = GetText(box); }
  void GiveFocus(EditBox box) override { focus = box; }
  void ShowMessage(std::string_view text) override;
  std::string_view Utf8Text(EditBox box) const override;
  std::unique_ptr<OutputReceiver> ReceiveOutput(std::uint64_t lineCount,
                                                std::uint64_t maxBytes) override;
  bool AskToSave(std::string_view text) override;
  std::optional<SaveTarget> ChooseSaveTarget() override;
  RunEnd RunInBackground(std::uint64_t lineCount,
                         const std::function<void(RunProgress& progress)>& work) override;

  std::map<EditBox, std::string> texts;
  std::map<EditBox, std::string> selected;
  bool ticked = false;
  std::optional<EditBox> focus;
  std::vector<Message> messages;  // ShowMessage and AskToSave, in order
  bool saveAnswer = false;        // the answer to AskToSave
  std::optional<SaveTarget> chosenFile;
  int fileQuestions = 0;
  bool cancelRuns = false;  // the user cancels every run before it ends

 private:
  mutable std::map<EditBox, QByteArray> utf8_;
};

}  // namespace kolvane::testing
