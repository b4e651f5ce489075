/*
 * Drops the program's name, parses the rest and runs the chosen command, returning its exit
 * status; an argc of zero gives no arguments.
 */
#include <span>

#include "cli/command_line.h"
#include "cli/commands.h"

int main(int argc, char** argv) {
  using namespace kolvane::cli;
  const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  auto parsed = ParseCommandLine(args);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  if (const GenArguments* gen = std::get_if<GenArguments>(&parsed)) return RunGenCommand(*gen);
  return RunEvalCommand(std::get<EvalArguments>(parsed));
}
