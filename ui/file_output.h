#pragma once

#include <QString>

#include <memory>
#include <string>
#include <string_view>

#include "gen/output_sink.h"
#include "gen/text/encoding.h"
#include "ui/save_file.h"

namespace kolvane {

enum class FileEncoding { Utf8, Gb18030 };

// A file the user chose to save into, and the encoding to write it in.
struct SaveTarget {
  QString path;
  FileEncoding encoding = FileEncoding::Utf8;
  FileCalls calls = SystemFileCalls();  // tests make disks fill up
};

// Writes text into `target` in its encoding, in large blocks and in constant memory; the
// text comes as engine bytes, or as UTF-8 where `source` says so. Nothing appears at the
// path until Commit succeeds, except where the file had to be written in place (see
// SaveFile); a sink destroyed before that, or one that failed, leaves no new file behind.
class FileSink final : public OutputSink {
 public:
  explicit FileSink(const SaveTarget& target, FileEncoding source = FileEncoding::Gb18030);

  // False once opening, converting or writing has failed.
  bool Append(std::string_view bytes) override;
  // Writes what is buffered and puts the file in place; false on any failure.
  bool Commit();
  // The reason for the first failure, in Chinese.
  QString ErrorText() const { return error_; }
  // True when a failure or a cancel may have left the file itself incomplete.
  bool MayLeaveIncompleteFile() const { return file_.WritesInPlace(); }

 private:
  bool Flush();
  bool Fail(const QString& reason);
  bool FailWithSystemReason();

  SaveFile file_;
  std::unique_ptr<EncodingConverter> converter_;  // none when the bytes pass unchanged
  std::string buffer_;
  std::string converted_;
  QString error_;
};

}  // namespace kolvane
