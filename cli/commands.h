#pragma once

#include "cli/command_line.h"

namespace CLI {
class App;
}

namespace kolvane::cli {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

int RunGenCommand(const GenArguments& arguments);
int RunEvalCommand(const EvalArguments& arguments);

// A one-line reason and the synopsis on stderr; returns kExitUsage.
int ReportUsageError(const char* reason);
// The help on stdout, as --help asks, listing the options that `program` and its commands
// take: kExitOk, or kExitFailure after reporting a failed write.
int PrintHelp(const CLI::App& program);
// "kolvane-cli VERSION" on stdout, as --version asks; the same statuses as PrintHelp.
int PrintVersion();

}  // namespace kolvane::cli
