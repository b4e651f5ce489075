/*
 * Builds replacement and splitting on ForEachPieceBetween, which finds the occurrences character
 * by character.
 */
#include "gen/text/replace_subtext.h"

namespace kolvane {

void AppendReplaced(std::string& out, std::string_view source, std::string_view sought,
                    std::string_view replacement) {
  ForEachPieceBetween(source, sought, [&](std::string_view piece, bool isLast) {
    out.append(piece);
    // No replacement follows the last piece. For example, "a_|_b" with "_|_" gives the pieces "a"
    // and "b", so one replacement is made.
    if (!isLast) out.append(replacement);
  });
}

std::string ReplaceSubtext(std::string_view source, std::string_view sought,
                           std::string_view replacement) {
  std::string result;
  // Reserves the source's size as a first guess; longer replacements grow the string.
  result.reserve(source.size());
  AppendReplaced(result, source, sought, replacement);
  return result;
}

std::vector<std::string_view> SplitAtOccurrences(std::string_view source, std::string_view sought) {
  std::vector<std::string_view> pieces;
  ForEachPieceBetween(source, sought,
                      [&](std::string_view piece, bool) { pieces.push_back(piece); });
  return pieces;
}

}  // namespace kolvane
