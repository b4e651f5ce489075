#pragma once

#include <string>

namespace kolvane::testing {

// The private-use code points that glibc's GB18030 converter refuses; every one of them
// must reach the engine and come back unchanged.
inline constexpr char32_t kUnmappedByGlibc[] = {
    0xE78D, 0xE78E, 0xE78F, 0xE790, 0xE791, 0xE792, 0xE793, 0xE794, 0xE795, 0xE796, 0xE816, 0xE817,
    0xE818, 0xE81E, 0xE826, 0xE82B, 0xE82C, 0xE831, 0xE832, 0xE83B, 0xE843, 0xE854, 0xE855, 0xE864};

// The three-byte UTF-8 form of each, in order.
inline std::string UnmappedByGlibcUtf8() {
  std::string utf8;
  for (char32_t c : kUnmappedByGlibc) {
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  return utf8;
}

}  // namespace kolvane::testing
