/*
 * Times whole runs of a counter-only template up to range(0), reporting each line of the run as an
 * item processed.
 */
#include <benchmark/benchmark.h>

#include "gen/generation_run.h"

namespace kolvane {
namespace {

void BM_RunGenerationCounterOnly(benchmark::State& state) {
  GenerationInput input{"1", std::to_string(state.range(0)), "id_|_", "", "", true};
  for (auto _ : state) benchmark::DoNotOptimize(RunGeneration(input));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunGenerationCounterOnly)->Arg(100000);

}  // namespace
}  // namespace kolvane
