/*
 * Builds the help and usage texts. Each is a fixed synopsis and description, then one entry per
 * option taken from the CLI11 app, so the list follows the options the commands register. Options
 * shared by several commands appear once, tagged with the commands that take them, and the
 * program's own options follow. Entries are wrapped by hand to a fixed column and width. Every
 * text goes out through WriteAll, with a failed write turned into an exit status.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/io_failure.h"

namespace kolvane::cli {
namespace {

// Shared by --help and by every usage error, so both show the same forms.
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
    "f, %, d, x, X, o and b.\n"
    "\n"
    "A format may also spell the value: A or a in letters (28:A gives AB), R or r in\n"
    "Roman numerals (1994:R gives MCMXCIV), each after an optional fill, align and\n"
    "width (1:>3A gives \"  A\"); the Chinese names of Chinese numerals, capital\n"
    "numerals and amounts; a date or time as an example of the first one\n"
    "(31:2026-01-01 gives 2026-02-01, 15:08:00 gives 08:15); or a list of items\n"
    "taken in turn (4:[red,green,blue] gives red).\n";

constexpr std::size_t kDescriptionColumn = 24;
constexpr std::size_t kLineWidth = 79;

// "-h, --help" or "--start".
std::string Names(const CLI::Option& option) {
  std::string names;
  // Short names come before long ones, joined with ", ".
  const auto add = [&names](std::string_view dashes, const std::string& name) {
    names += (names.empty() ? "" : ", ") + std::string(dashes) + name;
  };
  for (const std::string& name : option.get_snames()) add("-", name);
  for (const std::string& name : option.get_lnames()) add("--", name);
  return names;
}

// "  --name VALUE" and the description from kDescriptionColumn on, wrapped between words.
std::string OptionLines(const CLI::Option& option, const std::string& description) {
  std::string lines;
  std::string line = "  " + Names(option);
  if (!option.get_type_name().empty()) line += " " + option.get_type_name();
  const auto startDescription = [&line] {
    // Pads to kDescriptionColumn but never with fewer than two spaces: a start of 11 bytes gets 13
    // spaces, while one of 30 bytes gets 2 and pushes its description right.
    line.append(
        std::max<std::size_t>(kDescriptionColumn - std::min(line.size(), kDescriptionColumn), 2),
        ' ');
  };
  startDescription();
  std::string_view words = description;
  // The first word always goes on the first line, however long; after that, a word that would take
  // the line past kLineWidth starts a new line indented to the description column.
  for (bool lineHasWords = false; !words.empty(); lineHasWords = true) {
    const std::string_view word = words.substr(0, words.find(' '));
    // Consumes the word and the single space after it; the last word has no space after it, hence
    // the min.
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

struct CommandOption {
  const CLI::Option* option;
  std::vector<std::string> commands;  // those that take it
};

// The options of the program's commands, each once, in the order the commands add them.
std::vector<CommandOption> CommandOptions(const CLI::App& program) {
  std::vector<CommandOption> listed;
  // A command with an empty group is left out, as CLI11 hides such commands from help.
  const auto shown = [](const CLI::App* command) { return !command->get_group().empty(); };
  for (const CLI::App* command : program.get_subcommands(shown)) {
    for (const CLI::Option* option : command->get_options()) {
      // Each command's own help flag is skipped so it is not listed once per command.
      if (option == command->get_help_ptr()) continue;
      const auto same = std::ranges::find_if(listed, [&](const CommandOption& other) {
        // Options are matched by name, so the same option declared by two commands shares one
        // entry.
        return other.option->get_name() == option->get_name();
      });
      if (same == listed.end()) {
        listed.push_back({option, {command->get_name()}});
      } else {
        same->commands.push_back(command->get_name());
      }
    }
  }
  return listed;
}

// Most options are gen's; the others say which commands take them.
std::string DescriptionOf(const CommandOption& listed) {
  // For example, an option taken by gen and then eval is described as "(gen and eval) " followed
  // by its own description, and one taken by eval alone as "(eval) ".
  if (listed.commands == std::vector<std::string>{"gen"}) return listed.option->get_description();
  std::string commands;
  for (const std::string& command : listed.commands) {
    commands += (commands.empty() ? "(" : " and ") + command;
  }
  return commands + ") " + listed.option->get_description();
}

std::string HelpText(const CLI::App& program) {
  std::string text = std::string(kSynopsis) + std::string(kDescription) + "\nOptions:\n";
  for (const CommandOption& listed : CommandOptions(program)) {
    text += OptionLines(*listed.option, DescriptionOf(listed));
  }
  // The program's own options come last, without a command tag.
  for (const CLI::Option* option : program.get_options()) {
    text += OptionLines(*option, option->get_description());
  }
  return text;
}

int Print(std::string_view what, std::string_view text) {
  // errno is read right after WriteAll, which leaves it set when it fails.
  return WriteAll(1, text) ? kExitOk : ReportIoFailure(what, errno);
}

}  // namespace

int PrintHelp(const CLI::App& program) {
  return Print("writing the usage", HelpText(program));
}

int PrintVersion() {
  // KOLVANE_VERSION is pasted beside string literals, so it must expand to one.
  return Print("writing the version", "kolvane-cli " KOLVANE_VERSION "\n");
}

int ReportUsageError(const char* reason) {
  const std::string message = std::string("kolvane-cli: ") + reason + "\n" +
                              std::string(kSynopsis) +
                              "Run 'kolvane-cli --help' for the options.\n";
  // A usage error that cannot be written still returns kExitUsage.
  [[maybe_unused]] bool ignored = WriteAll(2, message);
  return kExitUsage;
}

}  // namespace kolvane::cli
