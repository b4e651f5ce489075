/*
 * Checks the operation memo an EvaluationScope carries. ApplyOperatorAndKeep stores a result
 * together with the work it consumed once that work reaches OperationMemo::kMinimumCost. Find
 * looks entries up by operator and operands. RecallOrApplyOperator returns a kept result and
 * charges its stored cost again. Operand identity goes through Decimal::IsIdenticalTo.
 */
#include "eval/shared/operation_memo.h"

#include <gtest/gtest.h>

#include <optional>

#include "eval/shared/evaluation_scope.h"
#include "eval/shared/operator_rules.h"

namespace kolvane {
namespace {

// Nothing FromText returns is checked, so every row must hold a valid number.
Decimal Read(const char* text) {
  Decimal value;
  value.FromText(text);
  return value;
}

// The rewriting after a handover takes what the direct evaluator kept, and pays what it cost.
TEST(OperationMemoTest, RecallsCostlyResultsForTheirCost) {
  EvaluationScope direct;
  const Decimal nine = Read("9");
  const std::optional<Decimal> power =
      ApplyOperatorAndKeep('^', nine, Read("99999"), 99999, direct);
  ASSERT_TRUE(power.has_value());
  // A fresh scope starts with kArithmeticWorkLimit, so this difference is the work the power
  // consumed.
  const std::uint64_t cost = kArithmeticWorkLimit - direct.ArithmeticWorkLeft();
  ASSERT_GE(cost, OperationMemo::kMinimumCost);

  const OperationMemo::Entry* kept = direct.memo.Find('^', nine, Read("99999"), 99999);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->result.IsIdenticalTo(*power));
  EXPECT_EQ(kept->cost, cost);
  // A power is told by its exponent; other operations by both operands.
  EXPECT_EQ(direct.memo.Find('^', nine, Read("99999.5"), 99999.5), nullptr);
  EXPECT_EQ(direct.memo.Find('*', nine, Read("99999"), 99999), nullptr);

  const std::uint64_t before = direct.ArithmeticWorkLeft();
  const std::optional<Decimal> recalled =
      RecallOrApplyOperator('^', nine, Read("99999"), 99999, direct);
  ASSERT_TRUE(recalled.has_value());
  EXPECT_TRUE(recalled->IsIdenticalTo(*power));
  // A recall charges the stored cost, so the work left falls by the same amount as if the power
  // were computed again.
  EXPECT_EQ(before - direct.ArithmeticWorkLeft(), cost);
}

TEST(OperationMemoTest, KeepsNeitherCheapOperationsNorFailures) {
  EvaluationScope scope;
  // 12*34 costs less than the minimum, so it is not kept.
  ASSERT_TRUE(ApplyOperatorAndKeep('*', Read("12"), Read("34"), 0, scope).has_value());
  EXPECT_EQ(scope.memo.Find('*', Read("12"), Read("34"), 0), nullptr);
  // A failed power gives no value, and nothing is stored for it.
  ASSERT_FALSE(ApplyOperatorAndKeep('^', Read("9"), Read("200000"), 200000, scope).has_value());
  EXPECT_EQ(scope.memo.Find('^', Read("9"), Read("200000"), 200000), nullptr);
}

TEST(OperationMemoTest, TellsOperandsApartBySignAndFractionWidth) {
  const struct {
    const char* a;
    const char* b;
    bool identical;
  } rows[] = {
      {"5", "5", true},      {"5", "-5", false},
      {"2.5", "2.50", true}, {"2.5", "2.5000000000", false},
      {"-0.0", "0", false},  {"10", "1", false},
  };
  // The rows show that sign matters, that "-0.0" differs from "0", and that "2.50" equals "2.5"
  // while ten fraction places do not.
  for (const auto& [a, b, identical] : rows) {
    EXPECT_EQ(Read(a).IsIdenticalTo(Read(b)), identical) << a << " and " << b;
  }
}

}  // namespace
}  // namespace kolvane
