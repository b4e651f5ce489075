#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kolvane {

// Where a run puts its output as it is produced. A line arrives as pieces (Append), in
// order, then one EndLine; the line break, when there is one, is the line's last piece. How
// a line is cut is the run's choice: a long line comes in many pieces, so that no sink and
// no run ever needs the whole line in memory. A piece ends between two characters.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // False stops the run, in the middle of a line too; the sink alone knows whether it kept
  // this piece.
  virtual bool Append(std::string_view bytes) = 0;
  // The line's last piece has come. False stops the run.
  virtual bool EndLine() { return true; }
  // False for a sink that only keeps bytes: the run may then hand it several lines in one
  // piece, and need not tell where a line ends.
  virtual bool NeedsLineEnds() const { return true; }
};

inline constexpr std::uint64_t kUnlimitedOutput = std::numeric_limits<std::uint64_t>::max();

// Collects the output in memory up to `maxBytes`; a piece that would take it past that is
// dropped and stops the run, wherever it falls in its line, so the target never holds more
// than `maxBytes`.
class StringSink final : public OutputSink {
 public:
  explicit StringSink(std::string& target, std::uint64_t maxBytes = kUnlimitedOutput)
      : target_(target), maxBytes_(maxBytes) {}
  bool Append(std::string_view bytes) override {
    if (target_.size() + bytes.size() > maxBytes_) return false;
    target_.append(bytes);
    return true;
  }

 private:
  std::string& target_;
  std::uint64_t maxBytes_;
};

}  // namespace kolvane
