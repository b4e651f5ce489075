/*
 * Picks the boundary encoding from --encoding or the locale; an unknown name becomes a reported
 * usage error and its exit status.
 */
#include "cli/command_encoding.h"

#include "cli/commands.h"

namespace kolvane::cli {

std::variant<BoundaryEncoding, int> ChooseEncoding(const std::optional<std::string>& name) {
  auto encoding = name ? BoundaryEncoding::Named(*name) : BoundaryEncoding::FromLocale();
  if (!encoding) return ReportUsageError("unknown encoding given to --encoding");
  return std::move(*encoding);
}

}  // namespace kolvane::cli
