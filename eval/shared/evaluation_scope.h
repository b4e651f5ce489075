#pragma once

#include <cstddef>
#include <cstdint>

#include "eval/shared/cancellation.h"
#include "eval/shared/evaluator_constants.h"
#include "eval/shared/operation_memo.h"

namespace kolvane {

// The work one evaluation may do, so that no rule text, however it was built, keeps its
// caller busy for long: an evaluation that runs out gives ERR, as a power too long to
// write does. Both allowances are far beyond what a rule with values of sensible length
// needs, and each takes a few tenths of a second at most to use up.
//
// Arithmetic is counted in the units of operation_cost.h, about a nanosecond each, the
// same on both evaluation paths, so that they agree on which rules run out. The
// rewriting pipeline also counts the bytes it searches, each weighted by its pattern
// (rewriting/search_cost.h), about two hundred nanoseconds a unit at most: a long text of a
// shape that only rewriting takes costs the square of its length. One evaluation may use
// up both, about half a second in all.
#ifdef KOLVANE_FUZZING_BUILD
// The fuzzers' sanitizers and coverage make arithmetic about a hundred times slower and
// searching about thirty; far smaller allowances keep their timeout a test that every
// slow step is counted.
inline constexpr std::uint64_t kArithmeticWorkLimit = 3'000'000;
inline constexpr std::uint64_t kRewritingWorkLimit = 100'000;
#else
inline constexpr std::uint64_t kArithmeticWorkLimit = 300'000'000;
inline constexpr std::uint64_t kRewritingWorkLimit = 3'000'000;
#endif

// All that one evaluation carries from step to step: the scale of its divisions, what the
// direct evaluator computed at cost, and the work it may still do. Evaluate
// starts one and hands it to every step, so that no step depends on what an earlier
// evaluation left behind, and a path that gives up leaves the next only what it did not
// spend.
class EvaluationScope {
 public:
  // Both allowances in full; every spending is refused once `cancellation` is requested.
  explicit EvaluationScope(std::int32_t scale = kDefaultDivisionScale,
                           Cancellation cancellation = {})
      : divisionScale(scale), cancellation_(cancellation) {}
  EvaluationScope(const EvaluationScope&) = delete;
  EvaluationScope& operator=(const EvaluationScope&) = delete;

  // The scale of every division in this evaluation.
  const std::int32_t divisionScale;
  // What the direct evaluator computed at cost, for the rewriting after a handover.
  OperationMemo memo;

  // Takes the work from its allowance; false, leaving the allowance used up, when it does
  // not fit.
  bool SpendArithmeticWork(std::uint64_t units) {
    return !cancellation_.Requested() && arithmetic_.Spend(units);
  }
  bool SpendRewritingWork(std::size_t bytes) {
    return !cancellation_.Requested() && rewriting_.Spend(bytes);
  }

  // What the arithmetic allowance still holds.
  std::uint64_t ArithmeticWorkLeft() const { return arithmetic_.left; }
  // Whether an allowance ran out.
  bool RewritingWorkExhausted() const { return rewriting_.exhausted; }
  bool WorkExhausted() const { return arithmetic_.exhausted || rewriting_.exhausted; }

 private:
  // Work that may still be done; an allowance that refused once stays at zero.
  struct Allowance {
    std::uint64_t left;
    bool exhausted = false;

    bool Spend(std::uint64_t work) {
      if (exhausted || work > left) {
        exhausted = true;
        left = 0;
        return false;
      }
      left -= work;
      return true;
    }
  };

  Allowance arithmetic_{kArithmeticWorkLimit};
  Allowance rewriting_{kRewritingWorkLimit};
  const Cancellation cancellation_;
};

}  // namespace kolvane
