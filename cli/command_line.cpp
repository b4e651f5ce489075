#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "cli/cli_options.h"
#include "cli/commands.h"

namespace kolvane::cli {
namespace {

// The parser takes the next argument as a value whatever it looks like; this turns away
// the options, so that "--start --end 5" is no start value of "--end".
const CLI::Validator kNotAnOption(
    [](const std::string& value) {
      return IsOptionOfTheCli(value) ? "needs a value, not the option " + value : std::string();
    },
    "", "not an option");

bool TakesOption(Command command, const CliOption& option) {
  return command == Command::Gen ? option.forGen : option.forEval;
}

struct CommandOptions {
  CLI::App* app;
  Command command;
  std::vector<std::pair<std::string_view, CLI::Option*>> options;
};

CommandOptions AddCommand(CLI::App& program, Command command) {
  const bool isGen = command == Command::Gen;
  CommandOptions added{program.add_subcommand(isGen ? "gen" : "eval"), command, {}};
  for (const CliOption& option : CliOptions()) {
    if (!TakesOption(command, option)) continue;
    const std::string name(option.name);
    CLI::Option* parsed = option.valueName.empty() ? added.app->add_flag(name)
                                                   : added.app->add_option(name)
                                                         ->type_name(std::string(option.valueName))
                                                         ->check(kNotAnOption);
    // Kept, to be reported in the program's words.
    parsed->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    added.options.emplace_back(option.name, parsed);
  }
  // Unknown arguments are kept, in order, as the expressions.
  added.app->allow_extras(!isGen);
  return added;
}

// The first option given more than once, or nothing.
std::optional<std::string_view> RepeatedOption(const CommandOptions& command) {
  for (const auto& [name, option] : command.options) {
    if (option->count() > 1) return name;
  }
  return std::nullopt;
}

ParsedArguments Collect(const CommandOptions& command) {
  ParsedArguments parsed;
  parsed.command = command.command;
  for (const auto& [name, option] : command.options) {
    if (option->count() == 0) continue;
    if (option->get_expected_max() == 0) {
      parsed.flags.emplace(name);
    } else {
      parsed.values.emplace(name, option->results().front());
    }
  }
  parsed.expressions = command.app->remaining();
  return parsed;
}

// True for "--end=" when the command has a value option "--end".
bool IsEmptyValueSpelling(Command command, std::string_view arg) {
  return arg.ends_with('=') && std::ranges::any_of(CliOptions(), [&](const CliOption& option) {
           return TakesOption(command, option) && !option.valueName.empty() &&
                  arg.substr(0, arg.size() - 1) == option.name;
         });
}

// The arguments last to first, as CLI11 reads them. CLI11 takes "--end=" for "--end" and
// the next argument for its value: it is given the empty value separately instead.
std::vector<std::string> ReversedForCli11(std::span<char* const> args) {
  const Command command =
      !args.empty() && std::string_view(args.front()) == "eval" ? Command::Eval : Command::Gen;
  std::vector<std::string> reversed;
  for (auto arg = args.rbegin(); arg != args.rend(); ++arg) {
    const std::string_view text = *arg;
    if (IsEmptyValueSpelling(command, text)) {
      reversed.emplace_back();
      reversed.emplace_back(text.substr(0, text.size() - 1));
    } else {
      reversed.emplace_back(text);
    }
  }
  return reversed;
}

// Why no command was found, in place of CLI11's "A subcommand is required".
std::string UnknownCommand(const CLI::App& program) {
  const std::vector<std::string> unknown = program.remaining();
  return unknown.empty() ? "no command given" : "unknown command " + unknown.front();
}

}  // namespace

std::string ParsedArguments::Value(std::string_view option) const {
  const auto it = values.find(option);
  return it == values.end() ? std::string() : it->second;
}

std::variant<ParsedArguments, int> ParseCommandLine(std::span<char* const> args) {
  CLI::App program;
  program.set_version_flag("--version", std::string());
  program.require_subcommand(1);
  // "help" as a command, as many programs take it.
  CLI::App* help = program.add_subcommand("help")->group("");
  const CommandOptions commands[] = {AddCommand(program, Command::Gen),
                                     AddCommand(program, Command::Eval)};
  // CLI11 gives "--" to the enclosing command when a command has no positional arguments,
  // where "--help" would be the program's option; the expressions after it are set apart.
  const auto mark = std::ranges::find(args, std::string_view("--"));
  try {
    program.parse(ReversedForCli11(args.first(static_cast<std::size_t>(mark - args.begin()))));
  } catch (const CLI::CallForHelp&) {
    return PrintHelp();
  } catch (const CLI::CallForVersion&) {
    return PrintVersion();
  } catch (const CLI::ParseError& error) {
    if (program.get_subcommands().empty()) return ReportUsageError(UnknownCommand(program).c_str());
    return ReportUsageError(error.what());
  }
  if (help->parsed()) return PrintHelp();
  for (const CommandOptions& command : commands) {
    if (auto repeated = RepeatedOption(command)) {
      return ReportUsageError((std::string(*repeated) + " is given more than once").c_str());
    }
  }
  if (commands[0].app->parsed()) {
    if (mark != args.end()) return ReportUsageError("gen takes no arguments after --");
    return Collect(commands[0]);
  }
  ParsedArguments parsed = Collect(commands[1]);
  if (mark != args.end()) parsed.expressions.insert(parsed.expressions.end(), mark + 1, args.end());
  return parsed;
}

}  // namespace kolvane::cli
