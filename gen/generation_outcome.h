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
  std::string output;  // meaningful only when nothing is missing
  std::optional<MissingInput> missingInput;

  bool HasOutput() const { return !missingInput.has_value(); }
};

}  // namespace kolvane
