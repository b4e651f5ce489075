// Any text as a rule: Evaluate, with its direct path, must give exactly what rewriting
// gives, and that must be ERR or one number.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "eval/evaluate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string expression(reinterpret_cast<const char*>(data), size);
  const std::string fast = kolvane::Evaluate(expression);
  const std::string rewritten = kolvane::EvaluateByRewriting(expression);
  if (fast != rewritten) std::abort();
  if (fast != "ERR" && !kolvane::IsNumberText(fast)) std::abort();
  return 0;
}
