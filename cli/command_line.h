#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace kolvane::cli {

// What gen was given; an option left out is empty, or nothing where that differs.
struct GenArguments {
  std::string start;
  std::string end;
  std::optional<std::string> templateText;
  std::optional<std::string> templateFile;
  std::string rule1;
  std::string rule2;
  bool lineBreaks = false;
  bool rewriting = false;
  std::optional<std::string> encoding;
};

// What eval was given, the expressions in the order given.
struct EvalArguments {
  std::optional<std::string> encoding;
  std::vector<std::string> expressions;
};

// Reads the arguments after the program's name. An argument starting with "-" that is
// none of eval's options is an expression for eval, and so is everything after "--". A
// missing or repeated value, a value that is one of the program's options, or an unknown
// argument is a usage error; "--end=" gives --end the empty value. When the command line is
// answered already (--help, --version, a usage error), gives the exit status instead.
std::variant<GenArguments, EvalArguments, int> ParseCommandLine(std::span<char* const> args);

}  // namespace kolvane::cli
