#include "cli/stdout_sink.h"

#include <unistd.h>

#include <cerrno>

#include "cli/io_failure.h"
#include "gen/text/byte_text.h"

namespace kolvane::cli {
namespace {

constexpr std::size_t kBlockSize = 1u << 20;

}  // namespace

StdoutSink::StdoutSink(const BoundaryEncoding& encoding, int fd)
    : fd_(fd), asciiPassesThrough_(encoding.KeepsAscii()) {
  if (!encoding.PassesThrough()) {
    converter_ = std::make_unique<EncodingConverter>(kEngineEncoding, encoding.Name().c_str());
  }
  buffer_.reserve(kBlockSize);
}

StdoutSink::~StdoutSink() {
  Flush();
}

bool StdoutSink::Append(std::string_view bytes) {
  if (failed_) return false;
  // A piece of a block or more goes out as it is instead of being copied first.
  if (bytes.size() >= kBlockSize) return Flush() && Emit(bytes);
  buffer_.append(bytes);
  return buffer_.size() < kBlockSize || Flush();
}

bool StdoutSink::Flush() {
  if (failed_) return false;
  const bool written = Emit(buffer_);
  buffer_.clear();
  return written;
}

bool StdoutSink::Emit(std::string_view bytes) {
  if (bytes.empty()) return true;
  if (converter_ && !(asciiPassesThrough_ && IsAsciiText(bytes))) {
    converted_.clear();
    // Pieces end between characters, so nothing is left pending.
    if (!converter_->Convert(bytes, converted_, /*last=*/true)) {
      failed_ = true;
      error_ = EILSEQ;
    } else {
      failed_ = !Write(converted_);
    }
  } else {
    failed_ = !Write(bytes);
  }
  return !failed_;
}

bool StdoutSink::Write(std::string_view bytes) {
  if (WriteAll(fd_, bytes)) return true;
  error_ = errno;
  return false;
}

}  // namespace kolvane::cli
