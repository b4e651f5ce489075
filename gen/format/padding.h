#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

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

// Writes `count` one-byte fill characters; returns where they end. Most values have no fill on
// at least two of their three sides: those cost one test.
inline char* Fill(char* at, char fill, std::size_t count) {
  if (count > 0) std::memset(at, fill, count);
  return at + count;
}

// The fill, sign and base prefix before the digits; returns where the digits go.
inline char* WriteLead(char* at, char sign, std::string_view prefix, const Padding& padding,
                       char fill) {
  at = Fill(at, fill, padding.before);
  if (sign != '\0') *at++ = sign;
  if (!prefix.empty()) {
    std::memcpy(at, prefix.data(), prefix.size());
    at += prefix.size();
  }
  return Fill(at, fill, padding.afterSign);
}

}  // namespace kolvane
