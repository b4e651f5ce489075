#pragma once

#include <optional>
#include <string>

namespace kolvane {

// The boxes a run cannot do without, in the order they are checked.
enum class InputBox { Start, End, Template };

struct MissingInput {
  InputBox box;
  std::string message;  // GB18030 bytes, shown to the user as it stands
};

struct GenerationOutcome {
  std::string output;  // meaningful only with HasOutput()
  std::optional<MissingInput> missingInput;
  // The output would have passed the run's limit, or memory ran out while it grew.
  bool outputTooLarge = false;

  bool HasOutput() const { return !missingInput.has_value() && !outputTooLarge; }
};

}  // namespace kolvane
