#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string_view>

#include "cli/commands.h"

namespace kolvane::cli {
namespace {

bool TakesValue(const CLI::Option& option) {
  return option.get_expected_max() > 0;
}

// True for "--" and for any option of the program or of its commands, a value option's
// also with "=VALUE" after it.
bool IsOptionOf(const CLI::App& program, const std::string& text) {
  if (text == "--") return true;
  const std::string name = text.substr(0, text.find('='));
  std::vector<const CLI::App*> apps = program.get_subcommands([](const CLI::App*) { return true; });
  apps.push_back(&program);
  return std::ranges::any_of(apps, [&](const CLI::App* app) {
    const CLI::Option* option = app->get_option_no_throw(name);
    return option != nullptr && (TakesValue(*option) || name == text);
  });
}

// CLI11 takes the argument after an option as its value, whatever it is; one that is an
// option means the value was left out, as in "--start --end 5". Every value option of the
// program's commands turns such a value away.
void RefuseOptionsAsValues(CLI::App& program) {
  const CLI::Validator notAnOption(
      [&program](std::string& value) {
        return IsOptionOf(program, value) ? "needs a value, not the option " + value
                                          : std::string();
      },
      "", "not an option");
  for (CLI::App* command : program.get_subcommands([](CLI::App*) { return true; })) {
    for (CLI::Option* option : command->get_options()) {
      if (TakesValue(*option)) option->check(notAnOption);
    }
  }
}

void AddEncoding(CLI::App& command, std::optional<std::string>& encoding) {
  command
      .add_option("--encoding", encoding,
                  "read and write texts in NAME instead of the locale's encoding; gb18030 (or "
                  "gbk) passes bytes through unchanged")
      ->type_name("NAME");
}

CLI::App* AddGen(CLI::App& program, GenArguments& gen) {
  CLI::App* command = program.add_subcommand("gen");
  command->add_option("--start", gen.start, "the first counter value")->type_name("S");
  command->add_option("--end", gen.end, "the last counter value")->type_name("E");
  command->add_option("--template", gen.templateText, "the template text")->type_name("T");
  command->add_option("--template-file", gen.templateFile, "the template read from the file F")
      ->type_name("F");
  command->add_option("--rule1", gen.rule1, "rule 1, put in place of _||_")->type_name("R");
  command->add_option("--rule2", gen.rule2, "rule 2, put in place of _|||_")->type_name("R");
  command->add_flag("--line-breaks", gen.lineBreaks, "end every copy of the template with CR LF");
  command->add_flag("--rewriting", gen.rewriting,
                    "evaluate rules by rewriting the text only: the same output, far slower (and "
                    "ERR sooner for values of many thousand digits); for checking the direct "
                    "evaluator");
  AddEncoding(*command, gen.encoding);
  return command;
}

CLI::App* AddEval(CLI::App& program, EvalArguments& eval) {
  CLI::App* command = program.add_subcommand("eval");
  AddEncoding(*command, eval.encoding);
  // Every other argument is kept, in order, as an expression.
  command->allow_extras();
  return command;
}

// The first option of `command` given more than once, or nothing.
std::optional<std::string> RepeatedOption(const CLI::App& command) {
  for (const CLI::Option* option : command.get_options()) {
    if (option->count() > 1) return option->get_name();
  }
  return std::nullopt;
}

// The arguments for CLI11, the program's name first. CLI11 reads "--end=" as "--end" and
// takes the next argument for its value; an empty argument put after it gives it the empty
// value instead, as "--end=" means everywhere else.
std::vector<const char*> ForCli11(std::span<char* const> args, const CLI::App& program) {
  std::vector<const char*> arguments{"kolvane-cli"};
  const std::vector<const CLI::App*> named =
      args.empty() ? std::vector<const CLI::App*>()
                   : program.get_subcommands(
                         [&](const CLI::App* command) { return command->check_name(args[0]); });
  for (const char* arg : args) {
    arguments.push_back(arg);
    const std::string_view text = arg;
    if (named.empty() || !text.ends_with('=')) continue;
    const CLI::Option* option =
        named.front()->get_option_no_throw(std::string(text.substr(0, text.size() - 1)));
    if (option != nullptr && TakesValue(*option)) arguments.push_back("");
  }
  return arguments;
}

// Why no command was found, in place of CLI11's "A subcommand is required".
std::string UnknownCommand(const CLI::App& program) {
  const std::vector<std::string> unknown = program.remaining();
  return unknown.empty() ? "no command given" : "unknown command " + unknown.front();
}

}  // namespace

std::variant<GenArguments, EvalArguments, int> ParseCommandLine(std::span<char* const> args) {
  CLI::App program;
  program.set_help_flag("-h,--help", "print this help and exit");
  program.set_version_flag("--version", std::string(), "print the name and version and exit");
  program.require_subcommand(1);
  // Kept, to be reported in the program's words.
  program.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // "help" as a command, as many programs take it.
  CLI::App* help = program.add_subcommand("help")->group("");
  GenArguments gen;
  EvalArguments eval;
  CLI::App* const genCommand = AddGen(program, gen);
  CLI::App* const evalCommand = AddEval(program, eval);
  RefuseOptionsAsValues(program);

  // CLI11 ends a command at "--" when it has no positional arguments to fill, and reads what
  // follows as the program's ("--help" its help): eval's expressions after it are set apart.
  const auto mark = std::ranges::find(args, std::string_view("--"));
  const std::vector<const char*> arguments =
      ForCli11(args.first(static_cast<std::size_t>(mark - args.begin())), program);
  try {
    program.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::CallForHelp&) {
    return PrintHelp(program);
  } catch (const CLI::CallForVersion&) {
    return PrintVersion();
  } catch (const CLI::ParseError& error) {
    if (program.get_subcommands().empty()) return ReportUsageError(UnknownCommand(program).c_str());
    return ReportUsageError(error.what());
  }
  if (help->parsed()) return PrintHelp(program);
  for (const CLI::App* command : {genCommand, evalCommand}) {
    if (auto repeated = RepeatedOption(*command)) {
      return ReportUsageError((*repeated + " is given more than once").c_str());
    }
  }
  if (genCommand->parsed()) {
    if (mark != args.end()) return ReportUsageError("gen takes no arguments after --");
    return gen;
  }
  eval.expressions = evalCommand->remaining();
  if (mark != args.end()) eval.expressions.insert(eval.expressions.end(), mark + 1, args.end());
  return eval;
}

}  // namespace kolvane::cli
