#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kolvane::cli {

// The options one command takes.
struct OptionTable {
  std::vector<std::string_view> valueOptions;  // "--name VALUE" or "--name=VALUE"
  std::vector<std::string_view> flagOptions;   // "--name"
  // When set, an argument that is none of the options (even one starting with "-") is
  // an operand, and everything after "--" is too; otherwise it is a usage error.
  bool takesOperands = false;
};

struct ParsedArguments {
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> flags;
  std::vector<std::string> operands;

  bool Has(std::string_view flag) const { return flags.contains(flag); }
  // The option's value; the empty text when it was left out.
  std::string Value(std::string_view option) const;
};

struct UsageError {
  std::string reason;
};

std::variant<ParsedArguments, UsageError> ParseArguments(std::span<char* const> args,
                                                         const OptionTable& table);

}  // namespace kolvane::cli
