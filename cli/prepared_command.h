#pragma once

#include <span>
#include <variant>

#include "cli/boundary_encoding.h"
#include "cli/command_line.h"

namespace kolvane::cli {

struct PreparedCommand {
  ParsedArguments arguments;
  BoundaryEncoding encoding;
};

// Parses a command's arguments and settles its encoding. When the command is already
// answered (--help, a usage error), gives the exit status instead.
std::variant<PreparedCommand, int> PrepareCommand(std::span<char* const> args,
                                                  const OptionTable& table);

}  // namespace kolvane::cli
