/*
 * Holds the one table of kolvane-cli's command options and answers whether an argument names one
 * of them. Each row gives a name, a value name, a description and the commands that take it;
 * --encoding is the only row marked for eval.
 */
#include "cli/cli_options.h"

#include <algorithm>

namespace kolvane::cli {
namespace {

constexpr CliOption kOptions[] = {
    {"--start", "S", "the first counter value", true, false},
    {"--end", "E", "the last counter value", true, false},
    {"--template", "T", "the template text", true, false},
    {"--template-file", "F", "the template read from the file F", true, false},
    {"--rule1", "R", "rule 1, put in place of _||_", true, false},
    {"--rule2", "R", "rule 2, put in place of _|||_", true, false},
    {"--line-breaks", "", "end every copy of the template with CR LF", true, false},
    {"--rewriting", "",
     "evaluate rules by rewriting the text only: the same output, far slower (and ERR "
     "sooner for values of many thousand digits); for checking the direct evaluator",
     true, false},
    {"--encoding", "NAME",
     "read and write texts in NAME instead of the locale's encoding; gb18030 (or gbk) "
     "passes bytes through unchanged",
     true, true},
};

// Options of the program itself, which the parser adds on its own.
constexpr std::string_view kProgramOptions[] = {"-h", "--help", "--version", "--"};

}  // namespace

std::span<const CliOption> CliOptions() {
  return kOptions;
}

bool IsOptionOfTheCli(std::string_view text) {
  // Without '=' find gives npos and substr keeps the whole text, so name equals text.
  const std::string_view name = text.substr(0, text.find('='));
  // Program options must match the whole text, so "--help=x" is not one. A flag counts only
  // without "=VALUE", a value option either way. For example, "--start=5" gives "--start", which
  // takes a value, so the result is true, while "--rewriting=1" gives false.
  return std::ranges::find(kProgramOptions, text) != std::end(kProgramOptions) ||
         std::ranges::any_of(kOptions, [&](const CliOption& option) {
           return option.name == name && (option.valueName.size() > 0 || name == text);
         });
}

}  // namespace kolvane::cli
