/*
 * Gives each byte a style, flipping it between neighbouring ASCII bytes.
 */
#include "ui/long_line_styles.h"

namespace kolvane {

namespace {

bool IsAscii(char byte) {
  return static_cast<unsigned char>(byte) < 0x80;
}

}  // namespace

void WriteAlternatingStyles(std::string_view bytes, char* styles) {
  char style = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // "abc" gets 0, 1, 0; next to a non-ASCII byte the style stays.
    if (i > 0 && IsAscii(bytes[i - 1]) && IsAscii(bytes[i])) style ^= kTwinStyle;
    styles[i] = style;
  }
}

}  // namespace kolvane
