/*
 * Times the direct evaluator and the rewriting evaluator on the same five rules, so the two paths
 * can be compared rule by rule through the shared index.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "eval/evaluate.h"

namespace kolvane {
namespace {

constexpr std::array<std::string_view, 5> kRules = {
    "12345*3+1",
    "(12345^2)%7",
    "2(3+4)-10/4",
    "12345/7",
    "-3.25*(17+2^5)/(8-1.5)%4+123456789*2-7",  // 40 characters, every level
};

void BM_Evaluate(benchmark::State& state) {
  const std::string_view rule = kRules[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(rule));
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(rule));
}
// DenseRange registers one run for each index from 0 to the last of kRules, each labelled with its
// rule text.
BENCHMARK(BM_Evaluate)->DenseRange(0, kRules.size() - 1);

void BM_EvaluateByRewriting(benchmark::State& state) {
  const std::string_view rule = kRules[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(rule));
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateByRewriting(rule));
}
BENCHMARK(BM_EvaluateByRewriting)->DenseRange(0, kRules.size() - 1);

}  // namespace
}  // namespace kolvane
