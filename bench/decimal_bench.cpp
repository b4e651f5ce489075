#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "eval/decimal/decimal.h"

namespace kolvane {
namespace {

Decimal Number(std::string_view text) {
  Decimal value;
  value.FromText(text);
  return value;
}

// A fixed pseudo-random number with `integerDigits` digits before the point and
// `fractionDigits` after it.
Decimal LongNumber(int integerDigits, int fractionDigits, unsigned seed) {
  std::mt19937 random(seed);
  std::string text(1, static_cast<char>('1' + random() % 9));
  for (int i = 1; i < integerDigits + fractionDigits; ++i) {
    if (i == integerDigits) text += '.';
    text += static_cast<char>('0' + random() % 10);
  }
  return Number(text);
}

void BM_AddSmall(benchmark::State& state) {
  const Decimal a = Number("12345");
  const Decimal b = Number("-67.25");
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Add(a, b));
}
BENCHMARK(BM_AddSmall);

void BM_MultiplySmall(benchmark::State& state) {
  const Decimal a = Number("12345");
  const Decimal b = Number("-67.25");
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Multiply(a, b));
}
BENCHMARK(BM_MultiplySmall);

void BM_DivideSmall(benchmark::State& state) {
  const Decimal a = Number("12345");
  const Decimal b = Number("-67.25");
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Divide(a, b, 11));
}
BENCHMARK(BM_DivideSmall);

// Two operands of range(0) digits, a tenth of the first one after the point.
void BM_MultiplyLong(benchmark::State& state) {
  const auto digits = static_cast<int>(state.range(0));
  const Decimal a = LongNumber(digits - digits / 10, digits / 10, 1);
  const Decimal b = LongNumber(digits, 0, 2);
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Multiply(a, b));
}
BENCHMARK(BM_MultiplyLong)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A 1,000-digit dividend by a divisor of range(0) digits at scale 11.
void BM_Divide1000Digits(benchmark::State& state) {
  const Decimal a = LongNumber(1000, 0, 3);
  const Decimal b = LongNumber(static_cast<int>(state.range(0)), 0, 4);
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Divide(a, b, 11));
}
BENCHMARK(BM_Divide1000Digits)->Arg(7)->Arg(500)->Arg(1000);

void BM_DivideToLongScale(benchmark::State& state) {
  const Decimal a = Number("1");
  const Decimal b = Number("7");
  const auto scale = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Divide(a, b, scale));
}
BENCHMARK(BM_DivideToLongScale)->Arg(100000)->Unit(benchmark::kMillisecond);

// p = 100,000 with a divisor of 50,000 digits: the long-division worst case of a rule.
void BM_DivideLongByLong(benchmark::State& state) {
  const Decimal a = LongNumber(100000, 0, 5);
  const Decimal b = LongNumber(50000, 0, 6);
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Divide(a, b, 100000));
}
BENCHMARK(BM_DivideLongByLong)->Unit(benchmark::kMillisecond);

void BM_ToText1000Digits(benchmark::State& state) {
  const Decimal a = LongNumber(900, 100, 7);
  for (auto _ : state) benchmark::DoNotOptimize(a.ToText());
}
BENCHMARK(BM_ToText1000Digits);

// Reads and writes the kinds of number a rule with quotients produces.
void BM_TextRoundTripSmall(benchmark::State& state) {
  const std::string texts[] = {"12345", "-67.25", "1763.57142857142", "0.374485596366666666"};
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (const std::string& text : texts) Number(text).AppendText(out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_TextRoundTripSmall);

// Counter values below 10^10, as a rule sees them after its marker is filled.
std::vector<std::string> CounterTexts() {
  std::mt19937_64 random(8);
  std::vector<std::string> texts(1024);
  for (std::string& text : texts) text = std::to_string(random() % 10000000000ULL);
  return texts;
}

Decimal Canonical(Decimal value) {
  value.DropSurplusFraction();
  return value;
}

// One evaluation of a rule as the direct evaluator runs it: read the operands, compute, make each
// result canonical and write the last one out.
template <typename Rule>
void RunRule(benchmark::State& state, Rule rule) {
  const std::vector<std::string> counters = CounterTexts();
  std::string out;
  std::size_t next = 0;
  for (auto _ : state) {
    out.clear();
    rule(counters[next++ % counters.size()]).AppendText(out);
    benchmark::DoNotOptimize(out.data());
  }
}

// "x*3+1"
void BM_RuleMultiplyAdd(benchmark::State& state) {
  RunRule(state, [](std::string_view x) {
    const Decimal product = Canonical(Decimal::Multiply(Number(x), Number("3")));
    return Canonical(Decimal::Add(product, Number("1")));
  });
}
BENCHMARK(BM_RuleMultiplyAdd);

// "(x^2)%7"
void BM_RuleSquareRemainder(benchmark::State& state) {
  RunRule(state, [](std::string_view x) {
    const Decimal square = Canonical(*Decimal::Power(Number(x), 2, 100000));
    return Canonical(Decimal::Remainder(square, Number("7")));
  });
}
BENCHMARK(BM_RuleSquareRemainder);

// "x/7"
void BM_RuleDivide(benchmark::State& state) {
  RunRule(state, [](std::string_view x) {
    return Canonical(Decimal::Divide(Number(x), Number("7"), 11));
  });
}
BENCHMARK(BM_RuleDivide);

// 3.7^k writes about 1.568 * k digits: 1,000 and 100,000 for these k.
void BM_Power(benchmark::State& state) {
  const Decimal base = Number("3.7");
  const auto k = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Power(base, k, 1000000));
}
BENCHMARK(BM_Power)->Arg(638)->Arg(63776)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvane
