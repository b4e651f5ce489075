#include "gen/counter_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gen/text/number_text.h"

namespace kolvane {
namespace {

// Each step's text against writing the value afresh, over runs that cross zero, carry
// through nines and end at the largest counter.
TEST(CounterTextTest, EachStepWritesWhatIntegerToTextWrites) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  const std::int64_t starts[] = {-12, 0, 1, 8, 95, 997, 99'995, kMax - 3, kMin, 999'999'990};
  for (const std::int64_t start : starts) {
    CounterText counter(start);
    for (std::int64_t value = start; value <= std::min(start + 20, kMax); ++value) {
      ASSERT_EQ(counter.Value(), value);
      ASSERT_EQ(counter.Text(), IntegerToText(static_cast<std::int32_t>(value))) << start;
      counter.StepUp();
    }
  }
}

}  // namespace
}  // namespace kolvane
