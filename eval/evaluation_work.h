#pragma once

// Where code outside eval/ still looks for CancellationWatch; include
// eval/shared/cancellation_watch.h instead.
#include "eval/shared/cancellation_watch.h"
