#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kolvane {

// The digits of a magnitude in fixed point: the integer part without leading zeros ("0" when
// it is zero) and the fraction part.
struct FixedDigits {
  std::string integer;
  std::string fraction;
};

// Sets `digits` to integerDigits.fractionDigits rounded as rounding.h says to `places` fraction
// digits, or exact with every written fraction digit kept when `places` is nothing. Reuses the
// memory `digits` holds, so that one FixedDigits kept from value to value stops allocating.
void WriteFixedDigits(FixedDigits& digits, std::string_view integerDigits,
                      std::string_view fractionDigits, std::optional<std::size_t> places);

}  // namespace kolvane
