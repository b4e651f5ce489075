/*
 * Parses one command's arguments against its option table and settles its encoding, answering
 * --help and usage errors itself.
 */
#include "cli/prepared_command.h"

#include "cli/commands.h"

namespace kolvane::cli {

std::variant<PreparedCommand, int> PrepareCommand(std::span<char* const> args,
                                                  const OptionTable& table) {
  auto parsedOrError = ParseArguments(args, table);
  if (auto* error = std::get_if<UsageError>(&parsedOrError)) {
    return ReportUsageError(error->reason.c_str());
  }
  auto& parsed = std::get<ParsedArguments>(parsedOrError);
  if (parsed.Has("--help")) return PrintHelp();
  // Without --encoding the locale's encoding is used; either way an encoding that cannot be found
  // is a usage error.
  auto encoding = parsed.values.contains("--encoding")
                      ? BoundaryEncoding::Named(parsed.Value("--encoding"))
                      : BoundaryEncoding::FromLocale();
  if (!encoding) return ReportUsageError("unknown encoding given to --encoding");
  return PreparedCommand{std::move(parsed), std::move(*encoding)};
}

}  // namespace kolvane::cli
