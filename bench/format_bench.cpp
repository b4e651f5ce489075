// What a number format adds per value, next to what producing the value costs, and whole
// runs with and without a format: a run with a format should take at most 1.35 times the run
// without one (BM_Run's ratio).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "eval/evaluate.h"
#include "gen/format/format_plan.h"
#include "gen/generation_run.h"
#include "gen/output_sink.h"

namespace kolvane {
namespace {

// Rules as a line would evaluate them, with the format each is likely to get.
struct FormattedRule {
  std::string_view expression;
  std::string_view format;
};
constexpr std::array<FormattedRule, 5> kRules = {{
    {"7", "03"},
    {"12345*3+1", ","},
    {"12345/7", ".2f"},
    {"255*1000", "#010x"},
    {"-3.25*(17+2^5)/(8-1.5)", "*^24,.4f"},
}};

const FormattedRule& RuleAt(const benchmark::State& state) {
  return kRules[static_cast<std::size_t>(state.range(0))];
}

void BM_EvaluateValue(benchmark::State& state) {
  const FormattedRule& rule = RuleAt(state);
  state.SetLabel(std::string(rule.expression));
  std::string out;
  for (auto _ : state) {
    out.clear();
    AppendEvaluation(out, rule.expression);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_EvaluateValue)->DenseRange(0, kRules.size() - 1);

void BM_FormatValue(benchmark::State& state) {
  const FormattedRule& rule = RuleAt(state);
  state.SetLabel(std::string(rule.expression) + ":" + std::string(rule.format));
  const std::string value = Evaluate(rule.expression);
  const FormatPlan plan(rule.format);
  std::string out;
  for (auto _ : state) {
    out = value;
    plan.RewriteTrailing(out, 0);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_FormatValue)->DenseRange(0, kRules.size() - 1);

// Values up to the evaluator's 100,000-digit bound, in the formats that cost the most.
constexpr std::array<std::string_view, 4> kBigFormats = {"x", "_b", ",", ",.2f"};

void BM_FormatBigValue(benchmark::State& state) {
  const std::string_view formatText = kBigFormats[static_cast<std::size_t>(state.range(0))];
  const auto digits = static_cast<std::size_t>(state.range(1));
  state.SetLabel(std::string(formatText));
  std::string value;
  for (std::size_t i = 0; i < digits; ++i) value += static_cast<char>('1' + i * 7 % 9);
  value += ".125";
  if (formatText.find('.') == std::string_view::npos) value.resize(digits);
  const FormatPlan plan(formatText);
  std::string out;
  for (auto _ : state) {
    out = value;
    plan.RewriteTrailing(out, 0);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_FormatBigValue)
    ->ArgsProduct({{0, 1, 2, 3}, {1000, 100000}})
    ->Unit(benchmark::kMillisecond);

// Whole runs of 100,000 lines, each rule without a format next to the same rule with one.
struct RunPair {
  std::string_view plain;
  std::string_view formatted;
};
// The counter alone is written from its integer, so an evaluated value in a base is here too.
constexpr std::array<RunPair, 8> kRunPairs = {{
    {"_||_", "_||_:03"},
    {"_||_*1000", "_||_*1000:,"},
    {"_||_/3", "_||_/3:.2f"},
    {"_||_", "_||_:#010x"},
    {"_||_", "_||_:x"},
    {"_||_", "_||_:>6"},
    {"_||_/8", "_||_/8:.1%"},
    {"_||_*3", "_||_*3:x"},
}};

class CountingSink final : public OutputSink {
 public:
  bool Append(std::string_view bytes) override {
    bytes_ += bytes.size();
    return true;
  }
  std::uint64_t bytes() const { return bytes_; }

 private:
  std::uint64_t bytes_ = 0;
};

// Seconds one run of `rule` takes.
double TimeRun(std::string_view rule) {
  GenerationInput input;
  input.startText = "1";
  input.endText = "100000";
  input.templateText = "item _||_;";
  input.rule1Text = rule;
  input.lineBreaks = true;
  CountingSink sink;
  const auto start = std::chrono::steady_clock::now();
  StreamGeneration(input, sink);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  benchmark::DoNotOptimize(sink.bytes());
  return taken.count();
}

// Each iteration runs the rule without its format, then with it, so that both see the same
// machine; the time reported is the formatted run's, and `ratio` what it costs next to the
// plain one (the goal: at most 1.35).
void BM_Run(benchmark::State& state) {
  const RunPair& pair = kRunPairs[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(pair.formatted) + " against " + std::string(pair.plain));
  double plainSeconds = 0;
  double formattedSeconds = 0;
  for (auto _ : state) {
    plainSeconds += TimeRun(pair.plain);
    const double formatted = TimeRun(pair.formatted);
    formattedSeconds += formatted;
    state.SetIterationTime(formatted);
  }
  state.counters["plain_ms"] = benchmark::Counter(plainSeconds * 1000 / state.iterations());
  state.counters["ratio"] = benchmark::Counter(formattedSeconds / plainSeconds);
}
BENCHMARK(BM_Run)
    ->DenseRange(0, kRunPairs.size() - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvane
