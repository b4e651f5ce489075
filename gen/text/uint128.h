#pragma once

namespace kolvane {

// The widest integer the compiler offers: Decimal's fast paths and the number formats' base
// conversion work in it.
__extension__ using Uint128 = unsigned __int128;

}  // namespace kolvane
