#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gen/line_plan.h"
#include "gen/line_writer.h"

namespace kolvane {

// A line made by replacing the markers one after another (the rule-1 marker, then the
// rule-2 marker, then the counter marker, each in the text the one before made, as
// ReplaceSubtext finds them), for values that may make markers with the text around them,
// which a LinePlan would miss. The text streams through the replacements to a LineWriter:
// each holds back only the few bytes that may still begin its marker, so that the line is
// never whole in memory, however many long values it takes.
class MarkerChain {
 public:
  MarkerChain(bool rule1Set, bool rule2Set);

  // Writes `text` with the markers replaced by `values` (indexed by Slot) to `out`.
  bool WriteLine(std::string_view text, const std::array<std::string_view, 3>& values,
                 LineWriter& out) {
    Start(values, out);
    return Append(text) && Finish();
  }

  // The same for a text that comes in pieces: Start, Append for each piece, then Finish.
  // `values` and `out` must outlive the text. False once `out` has stopped the run.
  void Start(const std::array<std::string_view, 3>& values, LineWriter& out);
  bool Append(std::string_view piece) { return Feed(0, piece); }
  bool Finish() { return Flush(0); }

 private:
  struct Step {
    std::string_view marker;
    Slot slot;
    std::string heldBack;  // where the next piece's bytes are needed to decide
  };

  bool Feed(std::size_t step, std::string_view piece);
  // Passes on the part of `text` that is decided; `stop` is where the undecided rest begins.
  bool Scan(std::size_t step, std::string_view text, std::size_t& stop);
  bool Flush(std::size_t step);

  std::vector<Step> steps_;
  std::array<std::string_view, 3> values_{};
  LineWriter* out_ = nullptr;
};

}  // namespace kolvane
