#include <unistd.h>

#include <cerrno>
#include <string>

#include "cli/boundary_encoding.h"
#include "cli/command_encoding.h"
#include "cli/commands.h"
#include "cli/io_failure.h"
#include "cli/stdout_sink.h"
#include "gen/format/format_plan.h"
#include "gen/format/rule_format_split.h"
#include "gen/rule_value.h"
#include "gen/text/error_text.h"

namespace kolvane::cli {
namespace {

int ReportWriteFailure(const StdoutSink& sink) {
  return ReportIoFailure("writing the output", sink.Error());
}

// The value of an expression in engine bytes, written in the format it may end with, as a
// rule's would be.
std::string FormattedValue(std::string_view engineText) {
  const RuleParts parts = SplitRuleFormat(engineText);
  std::string value;
  AppendRuleValue(value, parts.expression, FormatPlan(parts.formatText));
  return value;
}

// Writes the value of one expression given in the outside encoding as one line.
void EvaluateLine(const BoundaryEncoding& encoding, std::string_view expression, StdoutSink& sink) {
  // Bytes that are not valid in the outside encoding are no expression either; converted
  // first, so that the full-width colon is found in engine bytes.
  std::string converted;
  const auto engineText = encoding.AsEngine(expression, converted);
  sink.Append(engineText ? FormattedValue(*engineText) : std::string(kErrorText));
  sink.Append("\n");
}

// A line of a file with CR LF line ends, such as `gen --line-breaks` writes, without its CR.
std::string_view WithoutCarriageReturn(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// One result line per input line, split at "\n", a "\r" before it dropped; the last line
// needs no "\n". Each byte is searched once, so a long line costs its length. Reports a
// failed read or write and returns kExitFailure for it.
int EvaluateStdin(const BoundaryEncoding& encoding, StdoutSink& sink) {
  const bool interactive = isatty(1) == 1;
  std::string pending;
  std::size_t searched = 0;  // the bytes of pending known to hold no "\n"
  char block[1 << 16];
  for (;;) {
    const ssize_t got = read(0, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReportIoFailure("reading the standard input", errno);
    if (got == 0) break;
    pending.append(block, static_cast<std::size_t>(got));
    std::size_t lineStart = 0;
    for (std::size_t end; (end = pending.find('\n', searched)) != std::string::npos;
         lineStart = searched = end + 1) {
      const std::string_view line = std::string_view(pending).substr(lineStart, end - lineStart);
      EvaluateLine(encoding, WithoutCarriageReturn(line), sink);
      if (interactive && !sink.Flush()) return ReportWriteFailure(sink);
    }
    pending.erase(0, lineStart);
    searched = pending.size();
  }
  if (!pending.empty()) EvaluateLine(encoding, pending, sink);
  return sink.Flush() ? kExitOk : ReportWriteFailure(sink);
}

}  // namespace

int RunEvalCommand(const EvalArguments& arguments) {
  const auto chosen = ChooseEncoding(arguments.encoding);
  if (const int* status = std::get_if<int>(&chosen)) return *status;
  const BoundaryEncoding& encoding = std::get<BoundaryEncoding>(chosen);

  StdoutSink sink(encoding);
  if (arguments.expressions.empty()) return EvaluateStdin(encoding, sink);
  for (const std::string& expression : arguments.expressions) {
    EvaluateLine(encoding, expression, sink);
  }
  return sink.Flush() ? kExitOk : ReportWriteFailure(sink);
}

}  // namespace kolvane::cli
