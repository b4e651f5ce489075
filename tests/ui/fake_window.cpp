/*
 * Implements the fake window's operations over its maps and records. Setting a box's text drops
 * its selection, and each message is stored with wherever the focus was when it showed. Output
 * blocks are joined and written to the output box only when Show is called. Background work runs
 * at once on the calling thread, and its progress already reads as cancelled when runs are set to
 * be cancelled.
 */
#include "fake_window.h"

#include "ui/large_text.h"

namespace kolvane::testing {

std::string FakeWindow::GetText(EditBox box) const {
  const auto text = texts.find(box);
  // A box that was never set reads as empty, and the lookup does not add it to the map.
  return text == texts.end() ? std::string() : text->second;
}

void FakeWindow::SetText(EditBox box, std::string_view text) {
  texts[box] = std::string(text);
  // Dropping the selection mirrors a real box, where new text clears what was selected.
  selected.erase(box);
}

std::string FakeWindow::GetSelectedText(EditBox box) const {
  const auto text = selected.find(box);
  return text == selected.end() ? std::string() : text->second;
}

void FakeWindow::ShowMessage(std::string_view text) {
  messages.push_back({std::string(text), focus});
}

std::string_view FakeWindow::Utf8Text(EditBox box) const {
  // The converted bytes are cached per box in the mutable map, so the returned view stays valid
  // after the call until the same box is read again and its entry is replaced.
  const QByteArray& utf8 = utf8_[box] = Utf8OfEngineText(GetText(box));
  return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

namespace {

// Joins the blocks, and sets 转换后's text from them when shown.
class JoiningReceiver final : public OutputReceiver {
 public:
  explicit JoiningReceiver(FakeWindow& window) : window_(window) {}
  // Every block is accepted and appended; the other arguments are ignored.
  bool Receive(std::string&& block, std::uint64_t, const std::atomic<bool>&) override {
    whole_ += block;
    return true;
  }
  bool Show() override {
    // The joined UTF-8 is turned back into engine text before being stored, so GetText returns it
    // like any other box.
    window_.SetText(EditBox::Output, EngineTextOfUtf8(whole_));
    return true;
  }

 private:
  FakeWindow& window_;
  std::string whole_;
};

}  // namespace

std::unique_ptr<OutputReceiver> FakeWindow::ReceiveOutput(std::uint64_t, std::uint64_t) {
  return std::make_unique<JoiningReceiver>(*this);
}

bool FakeWindow::AskToSave(std::string_view text) {
  ShowMessage(text);
  return saveAnswer;
}

std::optional<SaveTarget> FakeWindow::ChooseSaveTarget() {
  ++fileQuestions;
  return chosenFile;
}

RunEnd FakeWindow::RunInBackground(std::uint64_t,
                                   const std::function<void(RunProgress& progress)>& work) {
  RunProgress progress;
  // The flag is set before the work starts, so the work sees a cancelled run from its first check.
  progress.cancelled = cancelRuns;
  work(progress);
  return cancelRuns ? RunEnd::Cancelled : RunEnd::Finished;
}

}  // namespace kolvane::testing
