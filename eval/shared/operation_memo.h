#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "eval/decimal/decimal.h"

namespace kolvane {

// The results of one evaluation's costly operations, so that the rewriting after a handover
// takes what the direct evaluator computed instead of computing it again. It still pays the
// operation's cost, so that a rule gives what it gave without the memo, only sooner. Only
// operations of at least kMinimumCost units are kept, and no more limbs in all than
// kMaxLimbs: the common rules keep nothing, and memory stays bounded whatever the rule.
class OperationMemo {
 public:
  static constexpr std::uint64_t kMinimumCost = 1'000'000;
  static constexpr std::size_t kMaxLimbs = 16'000'000;  // 64 MB

  struct Entry {
    char op;
    Decimal left;
    Decimal right;
    double exponent;
    Decimal result;
    std::uint64_t cost;
  };

  // What was kept for `op` on these operands; a power is told by its base and exponent.
  const Entry* Find(char op, const Decimal& left, const Decimal& right, double exponent) const;
  void Keep(char op, const Decimal& left, const Decimal& right, double exponent,
            const Decimal& result, std::uint64_t cost);

 private:
  std::vector<Entry> entries_;
  std::size_t limbs_ = 0;
};

}  // namespace kolvane
