#pragma once

#include <cstdint>
#include <optional>

#include "gen/generation_input.h"
#include "gen/generation_outcome.h"
#include "gen/line_plan.h"
#include "gen/output_sink.h"

namespace kolvane {

// The first of the start, end and template boxes that is empty, with its message.
std::optional<MissingInput> FindMissingInput(const GenerationInput& input);

// How many lines the run makes: end - start + 1, or 0 when start > end.
std::uint64_t LineCount(const GenerationInput& input);

// Writes every line of the run into `sink`, without checking for missing input.
// False when the sink stopped the run early. Once `cancellation` is requested, every rule
// value still to come is ERR, soon after a slow one that is under way, so that a caller on
// another thread may stop the sink and drop the output without waiting long.
bool StreamGeneration(const GenerationInput& input, OutputSink& sink,
                      RuleEvaluation evaluation = RuleEvaluation::Direct,
                      Cancellation cancellation = {});

// The whole run: the joined lines, or the first missing input, or output too large when
// the lines would pass `maxOutputBytes` or memory runs out. A run whose output cannot fit
// is refused before it starts; otherwise it stops as soon as the next line would not fit.
GenerationOutcome RunGeneration(const GenerationInput& input,
                                std::uint64_t maxOutputBytes = kUnlimitedOutput);

}  // namespace kolvane
