#pragma once

#include <cstddef>

#include "gen/format/number_format.h"

namespace kolvane {

// Fill characters before the sign, between the sign (or base prefix) and the digits, and
// after everything.
struct Padding {
  std::size_t before = 0;
  std::size_t afterSign = 0;
  std::size_t after = 0;
};

// `count` fill characters placed as `align` says; a centred value leans left.
inline Padding SplitPadding(FormatAlign align, std::size_t count) {
  Padding padding;
  switch (align) {
    case FormatAlign::Right:
      padding.before = count;
      break;
    case FormatAlign::Center:
      padding.before = count / 2;
      padding.after = count - padding.before;
      break;
    case FormatAlign::Left:
      padding.after = count;
      break;
    case FormatAlign::AfterSign:
      padding.afterSign = count;
      break;
  }
  return padding;
}

// The sign a value takes: '\0' for none.
inline char SignOf(bool negative, FormatSign sign) {
  if (negative) return '-';
  if (sign == FormatSign::Always) return '+';
  return sign == FormatSign::SpaceForPositive ? ' ' : '\0';
}

}  // namespace kolvane
