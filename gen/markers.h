/*
 * The three marker texts a template holds: counter, rule 1 and rule 2.
 */
#pragma once

#include <string_view>

namespace kolvane {

inline constexpr std::string_view kCounterMarker = "_|_";
inline constexpr std::string_view kRule1Marker = "_||_";
inline constexpr std::string_view kRule2Marker = "_|||_";

}  // namespace kolvane
