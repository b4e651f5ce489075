#pragma once

#include <QWidget>

#include <optional>

#include "ui/file_output.h"

namespace kolvane {

// Where the window asks for a file to save into: the real file dialog for users, a
// stand-in for tests that must not block.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The file and encoding the user chose, or nothing when they cancelled.
  virtual std::optional<SaveTarget> ChooseSaveTarget(QWidget& owner) = 0;
};

// The toolkit's save dialog, modal to `owner`, with one name filter per encoding: UTF-8
// first, GB18030 second.
class SaveFileDialog : public FileChooser {
 public:
  std::optional<SaveTarget> ChooseSaveTarget(QWidget& owner) override;
};

}  // namespace kolvane
