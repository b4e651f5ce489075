#pragma once

#include <span>

namespace kolvane::cli {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

int RunGenCommand(std::span<char* const> args);
int RunEvalCommand(std::span<char* const> args);

// A one-line reason and the usage on stderr; returns kExitUsage.
int ReportUsageError(const char* reason);
// The usage on stdout, as --help asks: kExitOk, or kExitFailure after reporting a failed write.
int PrintHelp();

}  // namespace kolvane::cli
