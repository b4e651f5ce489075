#include "cli/command_line.h"

#include <algorithm>

namespace kolvane::cli {
namespace {

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string ParsedArguments::Value(std::string_view option) const {
  const auto it = values.find(option);
  return it == values.end() ? std::string() : it->second;
}

std::variant<ParsedArguments, UsageError> ParseArguments(std::span<char* const> args,
                                                         const OptionTable& table) {
  ParsedArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (table.takesOperands && arg == "--") {
      for (++i; i < args.size(); ++i) parsed.operands.emplace_back(args[i]);
      break;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    if (Contains(table.valueOptions, name)) {
      if (equals != std::string_view::npos) {
        parsed.values[std::string(name)] = std::string(arg.substr(equals + 1));
      } else if (i + 1 < args.size()) {
        parsed.values[std::string(name)] = args[++i];
      } else {
        return UsageError{"option " + std::string(name) + " needs a value"};
      }
    } else if (Contains(table.flagOptions, arg)) {
      parsed.flags.emplace(arg);
    } else if (table.takesOperands) {
      parsed.operands.emplace_back(arg);
    } else if (arg.starts_with("-")) {
      return UsageError{"unknown option " + std::string(arg)};
    } else {
      return UsageError{"unexpected argument " + std::string(arg)};
    }
  }
  return parsed;
}

}  // namespace kolvane::cli
