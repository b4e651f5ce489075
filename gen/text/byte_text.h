#pragma once

// Byte-level operations on texts. A text is a std::string of GB18030/GBK bytes;
// positions are 1-based and every count is a number of bytes, so these may cut a
// two-byte character in two.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kolvane {

std::string TextLeft(std::string_view text, int count);
std::string RemoveAt(std::string_view text, int position, int count);
std::size_t TextLength(std::string_view text);
bool TextEquals(std::string_view a, std::string_view b);
std::string Concatenate(std::initializer_list<std::string_view> parts);

// A byte of 0x80 or above begins a character of two or four bytes (character_length.h).
constexpr bool IsLeadByte(char byte) {
  return static_cast<unsigned char>(byte) >= 0x80;
}

// Whether every byte is below 0x80: the same text in GB18030, UTF-8 and most encodings.
inline bool IsAsciiText(std::string_view text) {
  unsigned char seen = 0;
  for (char c : text) seen |= static_cast<unsigned char>(c);
  return seen < 0x80;
}

}  // namespace kolvane
