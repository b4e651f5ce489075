/*
 * Builds a scope whose cancellation is this thread's innermost watched flag, read once at
 * construction.
 */
#include "eval/shared/evaluation_scope.h"

#include "eval/shared/cancellation_watch.h"

namespace kolvane {

EvaluationScope::EvaluationScope(std::int32_t scale)
    : divisionScale(scale), cancellation_(WatchedCancellation()) {}

}  // namespace kolvane
