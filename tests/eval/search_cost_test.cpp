/*
 * Checks the first position at which a level, sign-pair or group search can match, with kNoMatch
 * when none can. Also checks how SearchCost charges a search from the text length, that start
 * position and a weight.
 */
#include "eval/rewriting/search_cost.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kolvane {
namespace {

// Where each search may start: no match of its pattern can start before it.
TEST(SearchCostTest, FindsWhereAMatchCanStart) {
  const struct {
    std::string_view text;
    std::size_t level;  // of "*/%"
    std::size_t signPair;
    std::size_t group;
  } rows[] = {
      {"12", kNoMatch, kNoMatch, kNoMatch},
      {"12%3", 0, kNoMatch, kNoMatch},
      {"7^2+1*3", 2, kNoMatch, kNoMatch},
      {"9^2*(1.5)*(3)", 2, kNoMatch, 4},
      {"2^-3*--4", 2, 5, kNoMatch},
      {"3--2", kNoMatch, 1, kNoMatch},
      {"1-(2)", kNoMatch, 1, 2},
      {"5-", kNoMatch, kNoMatch, kNoMatch},
      {"((1)+(2))", kNoMatch, kNoMatch, 1},
      {"1)+(2)", kNoMatch, kNoMatch, 1},
      {"()(3)", kNoMatch, kNoMatch, 0},
  };
  for (const auto& [text, level, signPair, group] : rows) {
    EXPECT_EQ(LevelMatchStart(text, "*/%"), level) << text;
    EXPECT_EQ(SignPairMatchStart(text), signPair) << text;
    EXPECT_EQ(GroupMatchStart(text), group) << text;
  }
}

TEST(SearchCostTest, ChargesTheTriedBytesByWeightAndTheScannedOnesLightly) {
  // With no match only the scan is charged: one per 256 bytes, plus one.
  EXPECT_EQ(SearchCost(1000, kNoMatch, kLevelWeight), 1 + 1000 / 256);
  // From start 400 in 1000 bytes, the 600 bytes tried are charged at 3 each, on top of the 1 + 3
  // for the scan.
  EXPECT_EQ(SearchCost(1000, 400, kLevelWeight), 1 + 1000 / 256 + 3 * 600);
  // Even empty text costs 1.
  EXPECT_EQ(SearchCost(0, kNoMatch, kSignFoldWeight), 1u);
}

}  // namespace
}  // namespace kolvane
