/*
 * Keeps copies of costly operations' operands and results in a flat list searched linearly, with a
 * running limb total that bounds its memory.
 */
#include "eval/shared/operation_memo.h"

namespace kolvane {

const OperationMemo::Entry* OperationMemo::Find(char op, const Decimal& left, const Decimal& right,
                                                double exponent) const {
  for (const Entry& entry : entries_) {
    if (entry.op != op || !entry.left.IsIdenticalTo(left)) continue;
    // A power is matched on its exponent as a double, and its right operand is not compared.
    if (op == '^' ? entry.exponent == exponent : entry.right.IsIdenticalTo(right)) {
      return &entry;
    }
  }
  return nullptr;
}

void OperationMemo::Keep(char op, const Decimal& left, const Decimal& right, double exponent,
                         const Decimal& result, std::uint64_t cost) {
  const std::size_t limbs = left.LimbCount() + right.LimbCount() + result.LimbCount();
  // Written as a subtraction so the sum cannot overflow; an entry that would pass kMaxLimbs is
  // dropped, and earlier entries are never evicted.
  if (limbs > kMaxLimbs - limbs_) return;
  limbs_ += limbs;
  Entry& entry = entries_.emplace_back(Entry{op, {}, {}, exponent, {}, cost});
  entry.left.Copy(left);
  entry.right.Copy(right);
  entry.result.Copy(result);
}

}  // namespace kolvane
