/*
 * Plain scans that find where each rewriting pattern's first match can start, and the charge a
 * search makes given that start.
 */
#include "eval/rewriting/search_cost.h"

#include "gen/text/digit.h"

namespace kolvane {
namespace {

bool IsOperandCharacter(char c) {
  return IsDigit(c) || c == '.' || c == '+' || c == '-' || c == '(' || c == ')';
}

}  // namespace

std::size_t LevelMatchStart(std::string_view text, std::string_view operators) {
  std::size_t start = text.find_first_of(operators);
  if (start == std::string_view::npos) return kNoMatch;
  while (start > 0 && IsOperandCharacter(text[start - 1])) --start;
  return start;
}

std::size_t SignPairMatchStart(std::string_view text) {
  for (std::size_t minus = text.find('-'); minus != std::string_view::npos;
       minus = text.find('-', minus + 1)) {
    if (minus + 1 == text.size()) break;
    const char next = text[minus + 1];
    // Only a "-" followed by "(", "+" or "-" can begin a sign-pair match, and a "-" at the very
    // end cannot.
    if (next == '(' || next == '+' || next == '-') return minus;
  }
  return kNoMatch;
}

// A group holds no parenthesis, so one that ends after the first ")" starts after it.
std::size_t GroupMatchStart(std::string_view text) {
  const std::size_t close = text.find(')');
  if (close == std::string_view::npos) return kNoMatch;
  const std::size_t open = text.rfind('(', close);
  // In "(1+(2))" the first ")" is at 5 and the last "(" before it at 3, so the start is 3; with no
  // "(" before it the ")" itself is returned.
  return open == std::string_view::npos ? close : open;
}

std::uint64_t SearchCost(std::size_t textSize, std::size_t start, std::uint64_t weight) {
  constexpr std::uint64_t kScannedBytesPerUnit = 256;
  const std::uint64_t tried = start == kNoMatch ? 0 : textSize - start;
  // With 1000 bytes, start 600 and weight 2, the charge is 1 + 1000/256 + 2*400 = 1 + 3 + 800 =
  // 804; kNoMatch charges only the scan.
  return 1 + textSize / kScannedBytesPerUnit + weight * tried;
}

}  // namespace kolvane
