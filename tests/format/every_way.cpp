/*
 * Test helpers that write a value through FormatPlan in each way a value can reach it and compare
 * every result with one expected text. Formatted rewrites a lone value text from position 0.
 * CheckEveryWay repeats that, then rewrites the value after kBefore from that offset, so the
 * prefix must survive. For a value whose text is exactly an int64's own, it also appends the
 * integer through AppendWhole.
 */
#include "format/every_way.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>

#include "gen/format/format_plan.h"

namespace kolvane {

namespace {

// The value as an int64 when its text is an int64's own: not "+5", "007" or "-0".
std::optional<std::int64_t> AsInteger(std::string_view value) {
  std::int64_t integer = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), integer);
  // A partial parse, such as "5.5", or a value out of range is refused.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  // The round trip refuses texts that from_chars accepts but that an int64 writes differently,
  // such as "007" and "-0".
  if (std::to_string(integer) != value) return std::nullopt;
  return integer;
}

// Text the line already holds before the value, which the writer must keep.
constexpr std::string_view kBefore = "line 12 holds ";

}  // namespace

std::string Formatted(std::string_view value, std::optional<std::string_view> formatText) {
  std::string out(value);
  FormatPlan(formatText).RewriteTrailing(out, 0);
  return out;
}

void CheckEveryWay(std::string_view value, std::optional<std::string_view> formatText,
                   std::string_view expected) {
  const FormatPlan plan(formatText);
  const std::string context =
      std::string(value) + " with " + std::string(formatText.value_or("no format"));
  EXPECT_EQ(Formatted(value, formatText), expected) << "as a text: " << context;
  std::string line = std::string(kBefore) + std::string(value);
  plan.RewriteTrailing(line, kBefore.size());
  EXPECT_EQ(line, std::string(kBefore) + std::string(expected)) << "after text: " << context;
  if (const std::optional<std::int64_t> integer = AsInteger(value)) {
    // The integer path starts from the prefix alone and appends the value to it, so it must give
    // the same line as the text path.
    line = kBefore;
    plan.AppendWhole(line, *integer);
    EXPECT_EQ(line, std::string(kBefore) + std::string(expected)) << "as an integer: " << context;
  }
}

}  // namespace kolvane
