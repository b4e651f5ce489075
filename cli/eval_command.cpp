#include <unistd.h>

#include <cerrno>
#include <string>

#include "cli/boundary_encoding.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/io_failure.h"
#include "cli/prepared_command.h"
#include "cli/stdout_sink.h"
#include "eval/evaluate.h"
#include "eval/evaluator_settings.h"

namespace kolvane::cli {
namespace {

const OptionTable kEvalOptions{{"--encoding"}, {"--help"}, true};

int ReportWriteFailure(const StdoutSink& sink) {
  return ReportIoFailure("writing the output", sink.Error());
}

// Writes the value of one expression given in the outside encoding as one line.
void EvaluateLine(const BoundaryEncoding& encoding, std::string_view expression, StdoutSink& sink) {
  // Bytes that are not valid in the outside encoding are no expression either.
  const auto engineText = encoding.ToEngine(expression);
  sink.Append(engineText ? Evaluate(*engineText) : std::string(kErrorText));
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

int RunEvalCommand(std::span<char* const> args) {
  auto prepared = PrepareCommand(args, kEvalOptions);
  if (const int* status = std::get_if<int>(&prepared)) return *status;
  const auto& [parsed, encoding] = std::get<PreparedCommand>(prepared);

  StdoutSink sink(encoding);
  if (parsed.operands.empty()) return EvaluateStdin(encoding, sink);
  for (const std::string& expression : parsed.operands) EvaluateLine(encoding, expression, sink);
  return sink.Flush() ? kExitOk : ReportWriteFailure(sink);
}

}  // namespace kolvane::cli
