#include "cli/command_encoding.h"

#include "cli/commands.h"

namespace kolvane::cli {

std::variant<BoundaryEncoding, int> ChooseEncoding(const ParsedArguments& parsed) {
  auto encoding = parsed.values.contains("--encoding")
                      ? BoundaryEncoding::Named(parsed.Value("--encoding"))
                      : BoundaryEncoding::FromLocale();
  if (!encoding) return ReportUsageError("unknown encoding given to --encoding");
  return std::move(*encoding);
}

}  // namespace kolvane::cli
