#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvane {

// Full-width ASCII forms and a few look-alikes folded to plain ASCII; every other
// character is kept as it is.
std::string FoldFullWidth(std::string_view text);

std::string IntegerToText(std::int32_t value);
void AppendIntegerText(std::string& out, std::int32_t value);

// Leading white space, one optional sign and the digits after it, wrapping modulo 2^32;
// 0 when no digit follows.
std::int32_t TextToInteger(std::string_view text);

// The longest leading decimal number (with an optional E/e/D/d exponent) read as the
// nearest double; 0 when there is none.
double TextToReal(std::string_view text);

}  // namespace kolvane
