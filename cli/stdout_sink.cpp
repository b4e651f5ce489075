#include "cli/stdout_sink.h"

#include <unistd.h>

#include <cerrno>

namespace kolvane::cli {
namespace {

constexpr std::size_t kBlockSize = 1u << 20;

bool IsAscii(std::string_view bytes) {
  unsigned char seen = 0;
  for (char c : bytes) seen |= static_cast<unsigned char>(c);
  return seen < 0x80;
}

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
  buffer_.append(bytes);
  return buffer_.size() < kBlockSize || Flush();
}

bool StdoutSink::Flush() {
  if (failed_ || buffer_.empty()) return !failed_;
  if (converter_ && !(asciiPassesThrough_ && IsAscii(buffer_))) {
    converted_.clear();
    // Lines end between characters, so nothing is left pending at a flush.
    failed_ = !converter_->Convert(buffer_, converted_, /*last=*/true) || !WriteAll(converted_);
  } else {
    failed_ = !WriteAll(buffer_);
  }
  buffer_.clear();
  return !failed_;
}

bool StdoutSink::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace kolvane::cli
