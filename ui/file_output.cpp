/*
 * Buffers appended text into blocks, converts each block to the target encoding when it differs
 * from the source, and writes it through SaveFile. The first failure records a Chinese reason and
 * cancels the file, and from then on Append, Flush and Commit all return false.
 */
#include "ui/file_output.h"

#include "ui/system_reason.h"

namespace kolvane {
namespace {

// Append flushes once the buffer reaches this size, so it holds less than this plus one appended
// piece.
constexpr std::size_t kBlockSize = 1u << 20;

const char* EncodingName(FileEncoding encoding) {
  return encoding == FileEncoding::Utf8 ? "UTF-8" : kEngineEncoding;
}

}  // namespace

FileSink::FileSink(const SaveTarget& target, FileEncoding source)
    : file_(target.path, target.calls) {
  if (target.encoding != source) {
    converter_ =
        std::make_unique<EncodingConverter>(EncodingName(source), EncodingName(target.encoding));
  }
  buffer_.reserve(kBlockSize);
  if (file_.Error() != 0) FailWithSystemReason();
}

bool FileSink::Append(std::string_view bytes) {
  if (!error_.isEmpty()) return false;
  buffer_.append(bytes);
  return buffer_.size() < kBlockSize || Flush();
}

bool FileSink::Commit() {
  if (!Flush()) return false;
  return file_.Commit() || FailWithSystemReason();
}

bool FileSink::Flush() {
  if (!error_.isEmpty()) return false;
  std::string_view bytes = buffer_;
  if (converter_) {
    converted_.clear();
    // Lines end between characters, so nothing is left pending at a flush.
    if (!converter_->Convert(buffer_, converted_, /*last=*/true)) {
      return Fail(QStringLiteral("文本中有无法以所选编码写出的字符"));
    }
    bytes = converted_;
  }
  const bool written = file_.Write(bytes.data(), bytes.size());
  buffer_.clear();
  return written || FailWithSystemReason();
}

bool FileSink::Fail(const QString& reason) {
  // Only the first reason is kept; later failures still cancel the file.
  if (error_.isEmpty()) error_ = reason;
  file_.Cancel();
  return false;
}

bool FileSink::FailWithSystemReason() {
  return Fail(SystemReason(file_.Error()));
}

}  // namespace kolvane
