#pragma once

#include <span>
#include <string_view>

namespace kolvane::cli {

// The options of kolvane-cli's commands, the one list that both the parser and --help
// read, so the manual page generated from --help names every option the parser takes.
struct CliOption {
  std::string_view name;       // "--start"
  std::string_view valueName;  // "S"; empty for a flag
  std::string_view description;
  bool forGen = false;
  bool forEval = false;
};

std::span<const CliOption> CliOptions();

// True for "--", "-h" and any of the program's options, with or without "=VALUE": a
// text that the parser would not take as an option's value.
bool IsOptionOfTheCli(std::string_view text);

}  // namespace kolvane::cli
