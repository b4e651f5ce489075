#include "ui/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace kolvane {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as for any new file

QByteArray NativePath(const QString& path) {
  return QFile::encodeName(path);
}

// The file a save means: the target of a symbolic link, so that the link stays one.
QString ResolvedTarget(const QString& path) {
  const QFileInfo info(path);
  return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

int OpenFile(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

}  // namespace

FileCalls SystemFileCalls() {
  return {OpenFile, ::write};
}

SaveFile::SaveFile(const QString& path, FileCalls calls)
    : target_(ResolvedTarget(path)), calls_(calls) {
  OpenBesideTarget();
}

SaveFile::~SaveFile() {
  Cancel();
}

void SaveFile::OpenBesideTarget() {
  struct stat existing {};
  const QByteArray target = NativePath(target_);
  const bool exists = ::stat(target.constData(), &existing) == 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = target_ + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8,
                                                         16, QLatin1Char('0'));
    fd_ = calls_.open(NativePath(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      kNewFileMode);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    const int besideError = errno;
    temporary_.clear();
    // Only a folder that refuses new files; a full or read-only disk refuses the file too.
    if (exists && (besideError == EACCES || besideError == EPERM)) {
      OpenInPlace(besideError);
    } else {
      Fail(besideError);
    }
    return;
  }
  // The new file takes the place of the old one with its permissions.
  if (exists && ::fchmod(fd_, existing.st_mode & 07777) != 0) Fail(errno);
}

void SaveFile::OpenInPlace(int besideError) {
  fd_ = calls_.open(NativePath(target_).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC, 0);
  if (fd_ < 0) {
    // The folder's reason says more than the file's when neither can be written.
    Fail(errno == EACCES ? besideError : errno);
    return;
  }
  inPlace_ = true;
}

bool SaveFile::Write(const char* bytes, std::size_t count) {
  if (error_ != 0) return false;
  while (count > 0) {
    const ssize_t written = calls_.write(fd_, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail(errno);
    // No progress and no reason: a disk that takes nothing more.
    if (written == 0) return Fail(ENOSPC);
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool SaveFile::Commit() {
  if (error_ != 0) return false;
  // Some file systems report a full disk only when the data reach it.
  if (::fsync(fd_) != 0) return Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return Fail(errno);
  if (!inPlace_ &&
      ::rename(NativePath(temporary_).constData(), NativePath(target_).constData()) != 0) {
    return Fail(errno);
  }
  temporary_.clear();
  return true;
}

void SaveFile::Cancel() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.isEmpty()) {
    ::unlink(NativePath(temporary_).constData());
    temporary_.clear();
  }
}

bool SaveFile::Fail(int error) {
  if (error_ == 0) error_ = error;
  Cancel();
  return false;
}

}  // namespace kolvane
