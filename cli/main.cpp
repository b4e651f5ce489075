#include <cerrno>
#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/io_failure.h"

namespace kolvane::cli {

constexpr std::string_view kUsage =
    "usage: kolvane-cli gen --start S --end E (--template T | --template-file F)\n"
    "                       [--rule1 R] [--rule2 R] [--line-breaks] [--encoding NAME]\n"
    "                       [--rewriting]\n"
    "       kolvane-cli eval [--encoding NAME] [--] [EXPR...]\n"
    "       kolvane-cli --help\n"
    "\n"
    "gen   writes one copy of the template per counter value from S to E, with _|_\n"
    "      replaced by the counter, _||_ by rule 1 and _|||_ by rule 2\n"
    "eval  prints the value of each expression (or of each line of stdin), one a line\n"
    "\n"
    "--rewriting evaluates rules by rewriting the text only: the same output, far slower\n"
    "(and ERR sooner for values of many thousand digits); for checking the fast evaluator.\n"
    "\n"
    "Texts are read and written in the locale's encoding; --encoding gb18030 (or gbk)\n"
    "passes bytes through unchanged, another name converts from and to that encoding.\n";

int PrintHelp() {
  return WriteAll(1, kUsage) ? kExitOk : ReportIoFailure("writing the usage", errno);
}

int ReportUsageError(const char* reason) {
  const std::string message = std::string("kolvane-cli: ") + reason + "\n" + std::string(kUsage);
  [[maybe_unused]] bool ignored = WriteAll(2, message);
  return kExitUsage;
}

}  // namespace kolvane::cli

int main(int argc, char** argv) {
  using namespace kolvane::cli;
  const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  if (args.empty()) return ReportUsageError("no command given");
  const std::string_view command = args.front();
  if (command == "--help" || command == "-h" || command == "help") {
    return PrintHelp();
  }
  if (command == "gen") return RunGenCommand(args.subspan(1));
  if (command == "eval") return RunEvalCommand(args.subspan(1));
  return ReportUsageError(("unknown command " + std::string(command)).c_str());
}
