// What the window's progress counting costs a run: the same cheapest lines written
// straight into memory and through the sink that counts them and watches for a cancel.
#include <benchmark/benchmark.h>

#include <string>

#include "gen/generation_run.h"
#include "ui/run_progress.h"

namespace kolvane {
namespace {

const GenerationInput kCheapLines{"1", "1000000", "a_|_b", "", "", true};

void BM_LinesIntoMemory(benchmark::State& state) {
  std::string output;  // kept between rounds, so page faults don't drown the difference
  for (auto _ : state) {
    output.clear();
    StringSink sink(output);
    StreamGeneration(kCheapLines, sink);
    benchmark::DoNotOptimize(output.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_LinesIntoMemory)->Unit(benchmark::kMillisecond);

void BM_LinesIntoMemoryCounted(benchmark::State& state) {
  std::string output;
  for (auto _ : state) {
    output.clear();
    StringSink memory(output);
    RunProgress progress;
    ProgressSink sink(memory, progress);
    StreamGeneration(kCheapLines, sink);
    benchmark::DoNotOptimize(output.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_LinesIntoMemoryCounted)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvane
