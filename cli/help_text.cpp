#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/io_failure.h"

namespace kolvane::cli {
namespace {

constexpr std::string_view kSynopsis =
    "Usage: kolvane-cli gen --start S --end E (--template T | --template-file F) [OPTION]...\n"
    "  or:  kolvane-cli eval [--encoding NAME] [--] [EXPR]...\n"
    "  or:  kolvane-cli --help | --version\n";

constexpr std::string_view kDescription =
    "Expand a template text over a range of integers, or evaluate expressions.\n"
    "\n"
    "gen writes one copy of the template per counter value from S to E, with _|_\n"
    "replaced by the counter, _||_ by rule 1 and _|||_ by rule 2.\n"
    "\n"
    "eval prints the value of each expression EXPR, or of each line of the standard\n"
    "input when there is none, one a line; input lines may end in CR LF. An argument\n"
    "starting with \"-\" is an expression unless it is an option, and so is every\n"
    "argument after \"--\".\n"
    "\n"
    "A rule, or an expression given to eval, may end with \":\" (or the full-width\n"
    "colon) and a number format: 7:03 gives 007, 1/8:.2 gives 0.13, 255:#06x gives\n"
    "0x00ff, and a format that does not read gives ERR. Its form:\n"
    "\n"
    "[[fill]align][sign][#][0][width][grouping][.precision][type], with the types\n"
    "f, %, d, x, X, o and b.\n";

// The options that the parser adds on its own.
constexpr std::string_view kProgramOptions =
    "  -h, --help            print this help and exit\n"
    "  --version             print the name and version and exit\n";

constexpr std::size_t kDescriptionColumn = 24;
constexpr std::size_t kLineWidth = 79;

// "  --name VALUE" and the description from kDescriptionColumn on, wrapped between words.
std::string OptionLines(const CliOption& option) {
  std::string lines;
  std::string line = "  " + std::string(option.name);
  if (!option.valueName.empty()) line += " " + std::string(option.valueName);
  const auto startDescription = [&line] {
    line.append(
        std::max<std::size_t>(kDescriptionColumn - std::min(line.size(), kDescriptionColumn), 2),
        ' ');
  };
  startDescription();
  // Most options are gen's; the others say which commands take them.
  const std::string description = option.forEval
                                      ? "(gen and eval) " + std::string(option.description)
                                      : std::string(option.description);
  std::string_view words = description;
  for (bool lineHasWords = false; !words.empty(); lineHasWords = true) {
    const std::string_view word = words.substr(0, words.find(' '));
    words.remove_prefix(std::min(word.size() + 1, words.size()));
    if (lineHasWords && line.size() + 1 + word.size() > kLineWidth) {
      lines += line + "\n";
      line.clear();
      startDescription();
    } else if (lineHasWords) {
      line += ' ';
    }
    line += word;
  }
  return lines + line + "\n";
}

std::string HelpText() {
  std::string text = std::string(kSynopsis) + std::string(kDescription) + "\nOptions:\n";
  for (const CliOption& option : CliOptions()) text += OptionLines(option);
  return text + std::string(kProgramOptions);
}

int Print(std::string_view what, std::string_view text) {
  return WriteAll(1, text) ? kExitOk : ReportIoFailure(what, errno);
}

}  // namespace

int PrintHelp() {
  return Print("writing the usage", HelpText());
}

int PrintVersion() {
  return Print("writing the version", "kolvane-cli " KOLVANE_VERSION "\n");
}

int ReportUsageError(const char* reason) {
  const std::string message = std::string("kolvane-cli: ") + reason + "\n" +
                              std::string(kSynopsis) +
                              "Run 'kolvane-cli --help' for the options.\n";
  [[maybe_unused]] bool ignored = WriteAll(2, message);
  return kExitUsage;
}

}  // namespace kolvane::cli
