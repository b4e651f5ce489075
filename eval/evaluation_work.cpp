/*
 * Keeps each thread's work allowances for arithmetic and rewriting, and a pointer to a
 * cancellation flag. StartEvaluationWork refills both allowances before an evaluation; each Spend
 * call draws on one of them and fails once cancellation is requested or too little is left.
 * CancellationWatch installs a flag for its lifetime and restores the previous one, so watches
 * nest.
 */
#include "eval/evaluation_work.h"

namespace kolvane {
namespace {

// Work that may still be done; an allowance that refused once stays at zero.
struct Allowance {
  std::uint64_t left;
  bool exhausted = false;

  bool Spend(std::uint64_t work) {
    // After one refusal, even a smaller later request fails until StartEvaluationWork refills the
    // allowance.
    if (exhausted || work > left) {
      exhausted = true;
      left = 0;
      return false;
    }
    left -= work;
    return true;
  }
};

thread_local Allowance arithmetic{kArithmeticWorkLimit};
thread_local const std::atomic<bool>* cancellation = nullptr;

bool Cancelled() {
  // With no watch installed, work is never cancelled.
  return cancellation != nullptr && cancellation->load(std::memory_order_relaxed);
}
thread_local Allowance rewriting{kRewritingWorkLimit};

}  // namespace

void StartEvaluationWork() {
  arithmetic = Allowance{kArithmeticWorkLimit};
  rewriting = Allowance{kRewritingWorkLimit};
}

bool SpendArithmeticWork(std::uint64_t units) {
  // Cancellation is checked first, so a cancelled request neither spends work nor marks the
  // allowance exhausted.
  return !Cancelled() && arithmetic.Spend(units);
}

bool SpendRewritingWork(std::size_t bytes) {
  return !Cancelled() && rewriting.Spend(bytes);
}

CancellationWatch::CancellationWatch(const std::atomic<bool>& cancelled) : previous_(cancellation) {
  cancellation = &cancelled;
}

CancellationWatch::~CancellationWatch() {
  cancellation = previous_;
}

bool RewritingWorkExhausted() {
  return rewriting.exhausted;
}

bool EvaluationWorkExhausted() {
  return arithmetic.exhausted || rewriting.exhausted;
}

}  // namespace kolvane
