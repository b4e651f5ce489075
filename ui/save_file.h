#pragma once

#include <sys/types.h>

#include <QString>

#include <cstddef>

namespace kolvane {

// The system calls that open and write a saved file: open(2) and write(2), or stand-ins for
// tests that must make a disk fill up or a folder refuse new files.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* bytes, std::size_t count);
};

// The system's own calls.
FileCalls SystemFileCalls();

// A file written as a whole or not at all: the bytes go into a new file beside the target,
// which takes the target's place on Commit, so that a failure or a cancel leaves the target
// as it was. When no file can be made in the target's folder but the target itself may be
// written, it is written in place: the only way to save there, at the price that a failure
// then leaves it incomplete. Failures are errno values; the first one is kept.
class SaveFile {
 public:
  SaveFile(const QString& path, FileCalls calls);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // All of `bytes`, or false: a short write counts as a failure, with the system's reason.
  bool Write(const char* bytes, std::size_t count);
  // The bytes on the disk and the file in place.
  bool Commit();
  // Stops without putting anything in place; a file written in place stays as far as it got.
  void Cancel();

  int Error() const { return error_; }
  bool WritesInPlace() const { return inPlace_; }

 private:
  bool Fail(int error);
  void OpenBesideTarget();
  void OpenInPlace(int besideError);

  QString target_;
  QString temporary_;
  FileCalls calls_;
  int fd_ = -1;
  int error_ = 0;
  bool inPlace_ = false;
};

}  // namespace kolvane
