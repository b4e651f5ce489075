#pragma once

#include <string>

#include "eval/evaluate.h"

namespace kolvane {

// The texts of the window's boxes at the moment a run starts, as GB18030 bytes, and how the
// run's caller may stop it.
struct GenerationInput {
  std::string startText;
  std::string endText;
  std::string templateText;
  std::string rule1Text;
  std::string rule2Text;
  bool lineBreaks = false;
  // Once requested, every rule value still to come is ERR, soon after a slow one that is
  // under way; the caller then drops the output.
  Cancellation cancellation;
};

}  // namespace kolvane
