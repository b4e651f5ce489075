#pragma once

#include <string>
#include <vector>

namespace kolvane::testing {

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
