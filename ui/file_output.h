#pragma once

#include <QSaveFile>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

#include "gen/output_sink.h"
#include "gen/text/encoding.h"

namespace kolvane {

enum class FileEncoding { Utf8, Gb18030 };

// A file the user chose to save into, and the encoding to write it in.
struct SaveTarget {
  QString path;
  FileEncoding encoding = FileEncoding::Utf8;
};

// Writes engine bytes into `target` in its encoding, in large blocks and in constant
// memory. Nothing appears at the path until Commit succeeds; a sink destroyed before
// that, or one that failed, leaves no file behind (an existing file keeps its content).
class FileSink final : public OutputSink {
 public:
  explicit FileSink(const SaveTarget& target);

  // False once opening, converting or writing has failed.
  bool Append(std::string_view bytes) override;
  // Writes what is buffered and puts the file in place; false on any failure.
  bool Commit();
  // The system's reason for the first failure.
  QString ErrorText() const { return error_; }

 private:
  bool Flush();
  bool Fail(const QString& reason);

  QSaveFile file_;
  std::unique_ptr<EncodingConverter> converter_;  // none when the engine's bytes pass
  std::string buffer_;
  std::string converted_;
  QString error_;
};

}  // namespace kolvane
