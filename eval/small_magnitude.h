#pragma once

// Where code outside eval/ still looks for the 128-bit magnitude helpers; include
// eval/decimal/small_magnitude.h instead.
#include "eval/decimal/small_magnitude.h"
