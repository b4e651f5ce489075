#pragma once

#include <string>

namespace kolvane {

// The texts of the window's boxes at the moment a run starts, as GB18030 bytes.
struct GenerationInput {
  std::string startText;
  std::string endText;
  std::string templateText;
  std::string rule1Text;
  std::string rule2Text;
  bool lineBreaks = false;
};

}  // namespace kolvane
