#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kolvane {

// Where the rewriting's searches can find their first match, and what each search spends
// from the rewriting allowance.
//
// Boost.Regex tries every position of a text with every alternative, some hundreds of
// instructions each, so a search that finds nothing in a long number is slow. Each of these
// finds, with a plain scan, the first position where a match of its pattern can start:
// the search starts there, and is skipped when there is none. The match found is the
// leftmost of the whole text all the same.
inline constexpr std::size_t kNoMatch = std::string::npos;

// The level pattern of the operators `operators` ("^~", "*/%" or "+-"): a match holds one
// of them, after its left operand, a run of digits, ".", signs and parentheses.
std::size_t LevelMatchStart(std::string_view text, std::string_view operators);
// The sign-folding pattern: a match starts with a "-" followed by "(" or a sign.
std::size_t SignPairMatchStart(std::string_view text);
// The innermost-group pattern: a match ends at the first ")" that closes a group.
std::size_t GroupMatchStart(std::string_view text);

// The units one search spends: the bytes it tries times its pattern's weight, and the
// bytes scanned for its start, 256 to the unit. A weight is the pattern's cost a byte on
// the costliest texts found (a long number, "1.5*(" or "-(" repeated), in instructions,
// over about a thousand, rounded up, so that no search costs much more than its units say.
inline constexpr std::uint64_t kValidationWeight = 1;       // 950 instructions a byte
inline constexpr std::uint64_t kImplicitProductWeight = 3;  // 1,070
inline constexpr std::uint64_t kGroupWeight = 1;            // 440, and 560 to test the group
inline constexpr std::uint64_t kSignFoldWeight = 2;         // 1,460
inline constexpr std::uint64_t kLevelWeight = 3;            // 2,600
std::uint64_t SearchCost(std::size_t textSize, std::size_t start, std::uint64_t weight);

}  // namespace kolvane
