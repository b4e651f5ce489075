#pragma once

#include <string>
#include <string_view>

namespace kolvane::cli {

// Writes all of `bytes` to `fd`, retrying short writes; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes);

// The whole content of the file at `path`, or the errno that stopped reading it.
struct FileContent {
  std::string bytes;
  int error = 0;
};
FileContent ReadWholeFile(const std::string& path);

// "kolvane-cli: <what> failed: <reason of error>" on stderr; returns kExitFailure.
int ReportIoFailure(std::string_view what, int error);

}  // namespace kolvane::cli
