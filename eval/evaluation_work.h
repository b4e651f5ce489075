#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace kolvane {

// The work one evaluation may do, so that no rule text, however it was built, keeps its
// caller busy for long: an evaluation that runs out gives ERR, as a power too long to
// write does. Both allowances are far beyond what a rule with values of sensible length
// needs, and each takes a few tenths of a second at most to use up.
//
// Arithmetic is counted in the units of operation_work.h, about a nanosecond each, the
// same on both evaluation paths, so that they agree on which rules run out. The
// rewriting pipeline also counts the bytes it searches, about a hundred nanoseconds each
// on long numbers: a long text of a shape that only rewriting takes costs the square of
// its length. One evaluation may use up both, about half a second in all.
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

// Gives the evaluation that starts now both allowances in full.
void StartEvaluationWork();

// Takes the work from its allowance; false, leaving the allowance used up, when it does
// not fit.
bool SpendArithmeticWork(std::uint64_t units);
bool SpendRewritingWork(std::size_t bytes);

// While it lives, this thread's evaluations stop early once `cancelled` is set: every
// spending is then refused, so the evaluation under way ends with ERR at its next counted
// step. Lets a caller on another thread abandon a run without waiting for a slow rule.
class CancellationWatch {
 public:
  explicit CancellationWatch(const std::atomic<bool>& cancelled);
  ~CancellationWatch();
  CancellationWatch(const CancellationWatch&) = delete;
  CancellationWatch& operator=(const CancellationWatch&) = delete;

 private:
  const std::atomic<bool>* previous_;
};

// Whether an allowance ran out since StartEvaluationWork.
bool RewritingWorkExhausted();
bool EvaluationWorkExhausted();

}  // namespace kolvane
