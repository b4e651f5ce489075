#pragma once

// Where code outside eval/ still looks for kErrorText and the evaluation bounds; include
// eval/shared/evaluator_constants.h instead.
#include "eval/shared/evaluator_constants.h"
