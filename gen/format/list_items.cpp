/*
 * Reads a list format such as "[a,b,c]" into its items, then writes the item a whole value picks,
 * cycling through them. ParseListItems splits the bracketed text one whole character at a time
 * (CharacterLength) at each separator, and AppendListItem indexes the resulting vector.
 */
#include "gen/format/list_items.h"

#include "gen/format/whole_value.h"
#include "gen/text/character_length.h"

namespace kolvane {

namespace {

bool IsItemSeparator(std::string_view character) {
  return character == "," || character == "\xA3\xAC" || character == "\xA1\xA2";  // ，、
}

}  // namespace

std::optional<std::vector<std::string>> ParseListItems(std::string_view formatText) {
  if (!formatText.starts_with('[')) return std::nullopt;
  // Starts with one empty item, so the result is never empty and "[]" gives one empty item.
  std::vector<std::string> items(1);
  for (std::size_t at = 1; at < formatText.size();) {
    const std::size_t length = CharacterLength(formatText, at);
    const std::string_view character = formatText.substr(at, length);
    at += length;
    // Only a "]" ending the text closes the list; an earlier "]" becomes item text.
    if (character == "]" && at == formatText.size()) return items;
    if (IsItemSeparator(character)) {
      items.emplace_back();
    } else {
      items.back() += character;
    }
  }
  return std::nullopt;
}

bool AppendListItem(std::string& out, const std::vector<std::string>& items,
                    const NumberParts& value) {
  if (HasFraction(value)) return false;
  // Item i for value v is ((v - 1) mod n) + 1: the remainder of v picks the one before it.
  const std::size_t count = items.size();
  // With items a, b, c: value 1 gives remainder 1, so index (1+2)%3=0 is "a"; value 3 gives
  // remainder 0, so index 2 is "c".
  const std::size_t remainder = NonNegativeRemainder(value, count);
  out += items[(remainder + count - 1) % count];
  return true;
}

}  // namespace kolvane
