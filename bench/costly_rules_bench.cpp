// The slowest rules found for their length: rules of at most 1,000 bytes that repeat the
// costliest terms there are, which must each answer well under a second, and rule texts
// of a megabyte, whose time should grow with their length.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "eval/evaluate.h"

namespace kolvane {
namespace {

// `head`, then `term` joined by `separator` as often as fits in `size` bytes.
std::string Filled(std::string_view head, std::string_view term, std::string_view separator,
                   std::size_t size) {
  std::string text(head);
  text += term;
  while (text.size() + separator.size() + term.size() <= size) (text += separator) += term;
  return text;
}

std::string Repeated(std::string_view term, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += term;
  return text;
}

struct CostlyRule {
  const char* name;
  std::string text;
};

const CostlyRule kShortRules[] = {
    {"powers", Filled("", "9^99999", "+", 1000)},
    {"powers, rewriting only", Filled("(", "9^99999", "+", 1000)},
    {"products", Filled("", "2^49000*3^30000", "+", 1000)},
    {"quotients", Filled("", "9^99999/7^50000", "+", 1000)},
    {"remainders", Filled("", "9^99999%7^50000", "+", 1000)},
    {"remainders, rewriting only", Filled("(", "9^99999%7^50000", "+", 1000)},
    {"wide remainders", Filled("", "(9^99999+0.1^99998)%7^50000", "+", 1000)},
    {"small values, rewriting only", Filled("(", "12*3-4", "+", 1000)},
    // The direct evaluator does nearly an allowance of work before it meets the unclosed "(",
    // and rewriting gets only what is left.
    {"one allowance over both paths", Filled("(", "(9^99999%7)", "+", 24 * 12)},
    {"negative power of a base below 1", "0.5^-99999"},
    // A shape only rewriting takes, which uses up its allowance on long numbers.
    {"long numbers, rewriting only",
     Filled("+(", "(9^99999%7)", "+", 2 + 24 * 12) + Filled("+", "1", "+", 400) + ")"},
    // The direct evaluator computes long values, then meets unclosed groups: rewriting
    // takes its results instead of computing them again, and searches long numbers.
    {"a quotient before unclosed groups", "0.5^99999((0.5^99999((9^99999/7^50000"},
    {"a remainder before unclosed groups", "0.5^99999((0.5^99999((9^99999%7^50000"},
    {"a power before unclosed groups", "0.5^99999((0.5^99999((0.5^-99999"},
    {"a quotient before an unclosed group", "0.5^99999((9^99999/7^50000"},
    {"searches that fail, rewriting only",
     "(" + Repeated("1.5*(", 100) + Filled("", "1", "*", 480)},
};

// `open` `depth` times, `inner`, then as many ")".
std::string Nested(std::string_view open, int depth, std::string_view inner) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  return text + std::string(static_cast<std::size_t>(depth), ')');
}

const CostlyRule kLongRules[] = {
    // The slowest found: every search tries each position of the "1.5*(" run, and only
    // rewriting takes the text, which uses up its allowance.
    {"searches that fail, 30 KB", "(" + Repeated("1.5*(", 6000) + Filled("", "1", "*", 799)},
    {"searches that fail", "(" + Repeated("1.5*(", 200000) + Filled("", "1", "*", 199)},
    {"sums", Filled("", "123", "+", 1 << 20)},
    {"every level", Filled("", "12*(34-5)/7^2%9", "+", 1 << 20)},
    {"negated groups", Filled("", "-(12+3)", "+", 1 << 20)},
    {"nested groups",
     Filled("", std::string(900, '(') + "1" + std::string(900, ')'), "+", 1 << 20)},
    {"a long number", std::string(1 << 20, '7') + "%13"},
    {"a lone number of ten megabytes", std::string(10'000'000, '7')},
    {"deep groups", Nested("(", 1 << 19, "1")},
    {"deep products", Nested("1(", 1 << 18, "1")},
    {"deep negations", Nested("-(", 1 << 18, "5")},
    {"deep double negations", Nested("--(", 1 << 18, "5")},
    {"deep products of double negations", Nested("1*--(", 1 << 17, "5")},
    {"small values, rewriting only", Filled("(", "12*3-4", "+", 1 << 20)},
};

void Run(benchmark::State& state, const CostlyRule& rule) {
  std::string value;
  for (auto _ : state) {
    value = Evaluate(rule.text);
    benchmark::DoNotOptimize(value);
  }
  state.SetLabel(std::to_string(rule.text.size()) + " bytes, value " +
                 (value.size() > 12 ? value.substr(0, 12) + "..." : value));
}

int Register() {
  for (const CostlyRule& rule : kShortRules) {
    benchmark::RegisterBenchmark((std::string("ShortRule/") + rule.name).c_str(), Run, rule)
        ->Unit(benchmark::kMillisecond);
  }
  for (const CostlyRule& rule : kLongRules) {
    benchmark::RegisterBenchmark((std::string("LongRule/") + rule.name).c_str(), Run, rule)
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}
const int kRegistered = Register();

}  // namespace
}  // namespace kolvane
