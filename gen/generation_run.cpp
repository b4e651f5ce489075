#include "gen/generation_run.h"

#include <algorithm>
#include <new>

#include "gen/counter_text.h"
#include "gen/line_plan.h"
#include "gen/line_writer.h"
#include "gen/marker_chain.h"
#include "gen/markers.h"
#include "gen/text/number_text.h"

namespace kolvane {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
// Beyond this the output grows as it goes instead of being reserved up front.
constexpr std::uint64_t kMaxReservation = 256u << 20;

MissingInput Missing(InputBox box) {
  switch (box) {
    case InputBox::Start:
      return {box, "\xc7\xeb\xca\xe4\xc8\xeb\xc6\xf0\xca\xbc\xca\xfd\xd6\xb5\xa3\xa1"};
    case InputBox::End:
      return {box, "\xc7\xeb\xca\xe4\xc8\xeb\xd6\xd5\xd6\xb9\xca\xfd\xd6\xb5\xa3\xa1"};
    case InputBox::Template:
      break;
  }
  return {box,
          "\xc7\xeb\xd4\xda\xd7\xf3\xb2\xe0\xce\xc4\xb1\xbe\xbf\xf2\xca\xe4\xc8\xeb\xc4\xa3\xb0"
          "\xe5\xce\xc4\xb1\xbe\xa3\xa1"};
}

std::uint64_t EstimatedSize(const GenerationInput& input) {
  const std::uint64_t perLine =
      input.templateText.size() + 11 + (input.lineBreaks ? kLineBreak.size() : 0);
  const std::uint64_t lines = LineCount(input);
  return lines > kMaxReservation / perLine ? kMaxReservation : lines * perLine;
}

// Whether a rule's value may make a marker with the template around it, which a plan
// made from the template alone would miss.
bool ValuesMayMakeMarkers(const GenerationInput& input) {
  const RulePlan rule1(input.rule1Text, kRule1Marker, RuleEvaluation::Direct);
  const RulePlan rule2(input.rule2Text, kRule2Marker, RuleEvaluation::Direct);
  return rule1.MayWriteMarkerCharacters() || rule2.MayWriteMarkerCharacters();
}

// No line is shorter than the template without its markers, with one byte for each
// counter and none for a rule value. A value that makes a marker with the template takes
// template bytes with it, so then nothing is known but the line break.
std::uint64_t ShortestLine(const GenerationInput& input) {
  const std::uint64_t lineBreak = input.lineBreaks ? kLineBreak.size() : 0;
  if (ValuesMayMakeMarkers(input)) return lineBreak;
  const LinePlan plan(input.templateText, !input.rule1Text.empty(), !input.rule2Text.empty());
  std::string line;
  StringSink sink(line);
  LineWriter writer(sink);
  plan.WriteLine({"", "", "0"}, writer);
  writer.EndLine();
  writer.Finish();
  return line.size() + lineBreak;
}

// True only when even the shortest lines would pass the limit, so no run that fits is
// refused.
bool CannotFit(const GenerationInput& input, std::uint64_t maxOutputBytes) {
  const std::uint64_t shortest = ShortestLine(input);
  return shortest > 0 && LineCount(input) > maxOutputBytes / shortest;
}

GenerationOutcome TooLarge() {
  GenerationOutcome outcome;
  outcome.outputTooLarge = true;
  return outcome;
}

}  // namespace

std::optional<MissingInput> FindMissingInput(const GenerationInput& input) {
  if (input.startText.empty()) return Missing(InputBox::Start);
  if (input.endText.empty()) return Missing(InputBox::End);
  if (input.templateText.empty()) return Missing(InputBox::Template);
  return std::nullopt;
}

std::uint64_t LineCount(const GenerationInput& input) {
  const std::int64_t start = TextToInteger(input.startText);
  const std::int64_t end = TextToInteger(input.endText);
  return start > end ? 0 : static_cast<std::uint64_t>(end - start) + 1;
}

// Each line goes to the sink in pieces, literal by literal and value by value, so that
// the run holds a rule's value but never a whole line, however long the lines grow.
bool StreamGeneration(const GenerationInput& input, OutputSink& sink, RuleEvaluation evaluation,
                      Cancellation cancellation) {
  const std::int32_t start = TextToInteger(input.startText);
  const std::int32_t end = TextToInteger(input.endText);
  const bool rule1Set = !input.rule1Text.empty();
  const bool rule2Set = !input.rule2Text.empty();
  const LinePlan plan(input.templateText, rule1Set, rule2Set);
  RulePlan rule1(input.rule1Text, kRule1Marker, evaluation, cancellation);
  RulePlan rule2(input.rule2Text, kRule2Marker, evaluation, cancellation);
  const bool markerByMarker = rule1.MayWriteMarkerCharacters() || rule2.MayWriteMarkerCharacters();
  MarkerChain chain(rule1Set, rule2Set);
  // A rule whose marker the template lacks cannot change the line, unless rule 1's value
  // makes rule 2's marker.
  const bool needsRule1 = plan.Uses(Slot::Rule1) || (markerByMarker && rule1Set);
  const bool needsRule2 = plan.Uses(Slot::Rule2) || (markerByMarker && rule2Set);
  LineWriter writer(sink);
  std::string value1, value2;
  // A 64-bit counter so that a run ending at the largest integer stops instead of wrapping.
  for (CounterText counter(start); counter.Value() <= end; counter.StepUp()) {
    const std::int64_t i = counter.Value();
    value1.clear();
    if (needsRule1) rule1.AppendValue(value1, i, counter.Text());
    value2.clear();
    if (needsRule2) rule2.AppendValue(value2, i, counter.Text());
    const std::array<std::string_view, 3> values{value1, value2, counter.Text()};
    const bool written = markerByMarker ? chain.WriteLine(input.templateText, values, writer)
                                        : plan.WriteLine(values, writer);
    if (!written || (input.lineBreaks && !writer.Append(kLineBreak)) || !writer.EndLine()) {
      return false;
    }
  }
  return writer.Finish();
}

GenerationOutcome RunGeneration(const GenerationInput& input, std::uint64_t maxOutputBytes) {
  if (auto missing = FindMissingInput(input)) return {{}, std::move(missing)};
  try {
    if (CannotFit(input, maxOutputBytes)) return TooLarge();
    GenerationOutcome outcome;
    outcome.output.reserve(std::min(EstimatedSize(input), maxOutputBytes));
    StringSink sink(outcome.output, maxOutputBytes);
    if (StreamGeneration(input, sink)) return outcome;
  } catch (const std::bad_alloc&) {
    // Running out of memory ends the run as an output past the limit does.
  }
  return TooLarge();
}

}  // namespace kolvane
