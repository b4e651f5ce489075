#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/boundary_encoding.h"
#include "gen/output_sink.h"

namespace kolvane::cli {

// Collects engine bytes into large blocks and writes them to a file descriptor in the
// boundary encoding; a piece as large as a block is written without being collected.
class StdoutSink final : public OutputSink {
 public:
  StdoutSink(const BoundaryEncoding& encoding, int fd = 1);
  ~StdoutSink() override;

  bool Append(std::string_view bytes) override;
  bool NeedsLineEnds() const override { return false; }
  // Writes what is buffered; false when writing or converting failed.
  bool Flush();
  bool Failed() const { return failed_; }
  // Why the sink failed, as an errno value; 0 while it has not.
  int Error() const { return error_; }

 private:
  // Converts and writes `bytes`; false, and the sink failed, when that fails.
  bool Emit(std::string_view bytes);
  bool Write(std::string_view bytes);

  int fd_;
  std::unique_ptr<EncodingConverter> converter_;  // none when bytes pass through
  bool asciiPassesThrough_;
  std::string buffer_;
  std::string converted_;
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace kolvane::cli
