/*
 * File-descriptor helpers shared by the commands: writing a whole buffer, reading a whole file
 * into memory, and reporting a failed operation on stderr with its errno text.
 */
#include "cli/io_failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/commands.h"

namespace kolvane::cli {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A write interrupted by a signal is retried; a short write leaves the rest for the next
      // pass.
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

FileContent ReadWholeFile(const std::string& path) {
  FileContent content;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {{}, errno};
  // Read at once into a buffer of the file's size, where the system knows it.
  struct stat status {};
  // Pipes and other non-regular files have no useful size, so they are read without reserving.
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    content.bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
  }
  char block[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) content.error = errno;
    if (got <= 0) break;
    content.bytes.append(block, static_cast<std::size_t>(got));
  }
  close(fd);
  // On a read error the partial bytes are dropped, so a caller sees either the whole file or an
  // error.
  if (content.error != 0) content.bytes.clear();
  return content;
}

int ReportIoFailure(std::string_view what, int error) {
  const std::string line =
      "kolvane-cli: " + std::string(what) + " failed: " + std::strerror(error) + "\n";
  [[maybe_unused]] bool ignored = WriteAll(2, line);
  return kExitFailure;
}

}  // namespace kolvane::cli
