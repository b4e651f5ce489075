#pragma once

#include <optional>
#include <string>
#include <variant>

#include "cli/boundary_encoding.h"

namespace kolvane::cli {

// The encoding that --encoding names, or the locale's without it; the usage error's exit
// status after reporting it when the name is unknown.
std::variant<BoundaryEncoding, int> ChooseEncoding(const std::optional<std::string>& name);

}  // namespace kolvane::cli
