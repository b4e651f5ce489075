#pragma once

#include <string>
#include <vector>

namespace kolvane::testing {

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // The path of `name` inside the folder.
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
  long peakKiB = 0;  // the most memory the program held at once
};

// Runs the built kolvane-cli with `args`, `input` on its stdin and LANG=C.UTF-8.
CliResult RunCli(const std::vector<std::string>& args, const std::string& input = "");

// Where the program's standard streams lead instead, to see it meet failing ones.
struct CliStreams {
  std::string stdinPath = {};  // opened as stdin when set
  bool stdinClosed = false;
  std::string stdoutPath = {};    // opened as stdout when set (out stays empty)
  bool stdoutPipeClosed = false;  // a pipe nobody reads, with SIGPIPE ignored
};
CliResult RunCliWith(const std::vector<std::string>& args, const CliStreams& streams);

}  // namespace kolvane::testing
