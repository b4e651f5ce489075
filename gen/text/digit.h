#pragma once

namespace kolvane {

// An ASCII decimal digit, the only digits a number text holds.
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace kolvane
