#include "ui/file_output.h"

namespace kolvane {
namespace {

constexpr std::size_t kBlockSize = 1u << 20;

}  // namespace

FileSink::FileSink(const SaveTarget& target) : file_(target.path) {
  if (target.encoding == FileEncoding::Utf8) {
    converter_ = std::make_unique<EncodingConverter>(kEngineEncoding, "UTF-8");
  }
  buffer_.reserve(kBlockSize);
  if (!file_.open(QIODevice::WriteOnly)) Fail(file_.errorString());
}

bool FileSink::Append(std::string_view bytes) {
  if (!error_.isEmpty()) return false;
  buffer_.append(bytes);
  return buffer_.size() < kBlockSize || Flush();
}

bool FileSink::Commit() {
  if (!Flush()) return false;
  return file_.commit() || Fail(file_.errorString());
}

bool FileSink::Flush() {
  if (!error_.isEmpty()) return false;
  std::string_view bytes = buffer_;
  if (converter_) {
    converted_.clear();
    // Lines end between characters, so nothing is left pending at a flush.
    if (!converter_->Convert(buffer_, converted_, /*last=*/true)) {
      return Fail(QStringLiteral("文本中有无法以 UTF-8 写出的字符"));
    }
    bytes = converted_;
  }
  const qint64 written = file_.write(bytes.data(), static_cast<qint64>(bytes.size()));
  buffer_.clear();
  return written == static_cast<qint64>(bytes.size()) || Fail(file_.errorString());
}

bool FileSink::Fail(const QString& reason) {
  if (error_.isEmpty()) error_ = reason;
  file_.cancelWriting();
  return false;
}

}  // namespace kolvane
