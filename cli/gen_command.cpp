/*
 * Runs gen by settling the boundary encoding, taking the template from --template or from the
 * bytes of --template-file, and converting every option into engine bytes. It then streams the
 * generation into a sink on standard output. Each check before generating can end the run early.
 * An encoding that cannot be chosen returns the status ChooseEncoding gives. Both template
 * options, an unreadable file or unconvertible bytes are usage errors. Missing input prints its
 * message and gives kExitFailure.
 */
#include <unistd.h>

#include <cstring>
#include <string>

#include "cli/boundary_encoding.h"
#include "cli/command_encoding.h"
#include "cli/commands.h"
#include "cli/io_failure.h"
#include "cli/stdout_sink.h"
#include "gen/generation_run.h"

namespace kolvane::cli {
namespace {

// Fills one engine text from an option's outside bytes, which it then frees (a template
// file can be large); false after reporting.
bool TakeText(const BoundaryEncoding& encoding, std::string_view option, std::string raw,
              std::string& target) {
  auto converted = encoding.ToEngine(raw);
  if (!converted) {
    // The message names the option the text came from, so a template read from a file is reported
    // as --template-file.
    ReportUsageError(
        ("the value of " + std::string(option) + " is not valid " + encoding.Name()).c_str());
    return false;
  }
  target = std::move(*converted);
  return true;
}

void WriteMessage(const BoundaryEncoding& encoding, const std::string& engineText) {
  // When the message cannot be put in the outside encoding, its engine bytes are written as they
  // are rather than losing it; a failed write to stderr is ignored.
  std::string line = encoding.FromEngine(engineText).value_or(engineText) + "\n";
  [[maybe_unused]] auto ignored = write(2, line.data(), line.size());
}

}  // namespace

int RunGenCommand(const GenArguments& arguments) {
  const auto chosen = ChooseEncoding(arguments.encoding);
  if (const int* status = std::get_if<int>(&chosen)) return *status;
  const BoundaryEncoding& encoding = std::get<BoundaryEncoding>(chosen);

  std::string templateRaw = arguments.templateText.value_or(std::string());
  std::string_view templateOption = "--template";
  if (arguments.templateFile) {
    if (arguments.templateText) {
      return ReportUsageError("--template and --template-file cannot both be given");
    }
    const std::string& path = *arguments.templateFile;
    FileContent content = ReadWholeFile(path);
    if (content.error != 0) {
      return ReportUsageError(
          ("cannot read the template file " + path + ": " + std::strerror(content.error)).c_str());
    }
    templateRaw = std::move(content.bytes);
    templateOption = "--template-file";
  }

  GenerationInput input;
  input.lineBreaks = arguments.lineBreaks;
  // The conversions short-circuit, so only the first option with invalid bytes is reported,
  // checked in the order start, end, template, rule1, rule2.
  if (!TakeText(encoding, "--start", arguments.start, input.startText) ||
      !TakeText(encoding, "--end", arguments.end, input.endText) ||
      !TakeText(encoding, templateOption, std::move(templateRaw), input.templateText) ||
      !TakeText(encoding, "--rule1", arguments.rule1, input.rule1Text) ||
      !TakeText(encoding, "--rule2", arguments.rule2, input.rule2Text)) {
    return kExitUsage;
  }

  if (auto missing = FindMissingInput(input)) {
    WriteMessage(encoding, missing->message);
    return kExitFailure;
  }
  StdoutSink sink(encoding);
  StreamGeneration(input, sink,
                   arguments.rewriting ? RuleEvaluation::RewritingOnly : RuleEvaluation::Direct);
  // Flushed here rather than left to the sink's destructor, so that a failed write or conversion
  // becomes kExitFailure.
  if (!sink.Flush()) return ReportIoFailure("writing the output", sink.Error());
  return kExitOk;
}

}  // namespace kolvane::cli
