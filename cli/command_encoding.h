#pragma once

#include <variant>

#include "cli/boundary_encoding.h"
#include "cli/command_line.h"

namespace kolvane::cli {

// The encoding that --encoding names, or the locale's without it; the usage error's exit
// status after reporting it when the name is unknown.
std::variant<BoundaryEncoding, int> ChooseEncoding(const ParsedArguments& parsed);

}  // namespace kolvane::cli
