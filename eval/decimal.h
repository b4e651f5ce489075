#pragma once

// Where code outside eval/ still looks for Decimal; include eval/decimal/decimal.h instead.
#include "eval/decimal/decimal.h"
