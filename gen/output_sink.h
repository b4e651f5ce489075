#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kolvane {

// Where a run puts its output as it is produced.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // False stops the run; the sink alone knows whether it kept this piece.
  virtual bool Append(std::string_view bytes) = 0;
};

inline constexpr std::uint64_t kUnlimitedOutput = std::numeric_limits<std::uint64_t>::max();

// Collects the output in memory up to `maxBytes`; a piece that would take it past that is
// dropped and stops the run, so the target never holds more than `maxBytes`.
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
