#pragma once

#include <string>
#include <string_view>

namespace kolvane {

// Where a run puts its output as it is produced.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // False stops the run after this piece.
  virtual bool Append(std::string_view bytes) = 0;
};

class StringSink final : public OutputSink {
 public:
  explicit StringSink(std::string& target) : target_(target) {}
  bool Append(std::string_view bytes) override {
    target_.append(bytes);
    return true;
  }

 private:
  std::string& target_;
};

}  // namespace kolvane
