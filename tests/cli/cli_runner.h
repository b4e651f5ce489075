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

}  // namespace kolvane::testing
