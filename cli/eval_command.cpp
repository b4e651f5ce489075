#include <unistd.h>

#include <cerrno>
#include <string>

#include "cli/boundary_encoding.h"
#include "cli/command_encoding.h"
#include "cli/commands.h"
#include "cli/io_failure.h"
#include "cli/stdout_sink.h"
#include "eval/evaluate.h"
#include "eval/shared/evaluator_constants.h"
#include "gen/format/number_format.h"
#include "gen/format/number_formatting.h"
#include "gen/format/rule_format_split.h"

namespace kolvane::cli {
namespace {

int ReportWriteFailure(const StdoutSink& sink) {
  return ReportIoFailure("writing the output", sink.Error());
}

// The value of an expression in engine bytes, written in the format it may end with, as a
// rule's would be.
std::string FormattedValue(std::string_view engineText) {
  const RuleParts parts = SplitRuleFormat(engineText);
  if (!parts.formatText) return Evaluate(engineText);
  const auto format = ParseNumberFormat(*parts.formatText);
  return format ? FormatNumberText(Evaluate(parts.expression), *format) : std::string(kErrorText);
}

// Writes the value of one expression given in the outside encoding as one line.
void EvaluateLine(const BoundaryEncoding& encoding, std::string_view expression, StdoutSink& sink) {
  // Bytes that are not valid in the outside encoding are no expression either; converted
  // first, so that the full-width colon is found in engine bytes.
  const auto engineText = encoding.ToEngine(expression);
  sink.Append(engineText ? FormattedValue(*engineText) : std::string(kErrorText));
  sink.Append("\n");
}

// One result line per input line, split at "\n" only; the last line needs no "\n".
// Reports a failed read or write and returns kExitFailure for it.
int EvaluateStdin(const BoundaryEncoding& encoding, StdoutSink& sink) {
  const bool interactive = isatty(1) == 1;
  std::string pending;
  char block[1 << 16];
  for (;;) {
    const ssize_t got = read(0, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReportIoFailure("reading the standard input", errno);
    if (got == 0) break;
    pending.append(block, static_cast<std::size_t>(got));
    std::size_t lineStart = 0;
    for (std::size_t end; (end = pending.find('\n', lineStart)) != std::string::npos;
         lineStart = end + 1) {
      EvaluateLine(encoding, std::string_view(pending).substr(lineStart, end - lineStart), sink);
      if (interactive && !sink.Flush()) return ReportWriteFailure(sink);
    }
    pending.erase(0, lineStart);
  }
  if (!pending.empty()) EvaluateLine(encoding, pending, sink);
  return sink.Flush() ? kExitOk : ReportWriteFailure(sink);
}

}  // namespace

int RunEvalCommand(const ParsedArguments& parsed) {
  const auto chosen = ChooseEncoding(parsed);
  if (const int* status = std::get_if<int>(&chosen)) return *status;
  const BoundaryEncoding& encoding = std::get<BoundaryEncoding>(chosen);

  StdoutSink sink(encoding);
  if (parsed.expressions.empty()) return EvaluateStdin(encoding, sink);
  for (const std::string& expression : parsed.expressions) EvaluateLine(encoding, expression, sink);
  return sink.Flush() ? kExitOk : ReportWriteFailure(sink);
}

}  // namespace kolvane::cli
