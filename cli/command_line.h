#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kolvane::cli {

enum class Command { Gen, Eval };

// One command line, read: the command, the options given to it, and for eval the
// expressions in the order given.
struct ParsedArguments {
  Command command = Command::Gen;
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> flags;
  std::vector<std::string> expressions;

  bool Has(std::string_view flag) const { return flags.contains(flag); }
  // The option's value; the empty text when it was left out.
  std::string Value(std::string_view option) const;
};

// Reads the arguments after the program's name. An argument starting with "-" that is
// none of the command's options is an expression for eval, and so is everything after
// "--". A missing or repeated value, a value that is one of the program's options, or
// an unknown argument is a usage error. When the command line is answered already
// (--help, --version, a usage error), gives the exit status instead.
std::variant<ParsedArguments, int> ParseCommandLine(std::span<char* const> args);

}  // namespace kolvane::cli
