#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "eval/decimal.h"

namespace kolvane {
namespace {

Decimal Number(const std::string& text) {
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

void BM_Multiply1000Digits(benchmark::State& state) {
  const Decimal a = LongNumber(900, 100, 1);
  const Decimal b = LongNumber(1000, 0, 2);
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Multiply(a, b));
}
BENCHMARK(BM_Multiply1000Digits);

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

// 3.7^k writes about 1.568 * k digits: 1,000 and 100,000 for these k.
void BM_Power(benchmark::State& state) {
  const Decimal base = Number("3.7");
  const auto k = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::Power(base, k, 1000000));
}
BENCHMARK(BM_Power)->Arg(638)->Arg(63776)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvane
