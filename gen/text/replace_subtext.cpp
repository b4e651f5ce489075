#include "gen/text/replace_subtext.h"

#include "gen/text/byte_text.h"

namespace kolvane {

void AppendReplaced(std::string& out, std::string_view source, std::string_view sought,
                    std::string_view replacement) {
  if (sought.empty()) {
    out.append(source);
    return;
  }
  std::size_t cursor = 0;
  std::size_t copiedUpTo = 0;
  while (source.size() - cursor >= sought.size()) {
    if (source.compare(cursor, sought.size(), sought) == 0) {
      out.append(source.substr(copiedUpTo, cursor - copiedUpTo));
      out.append(replacement);
      cursor += sought.size();
      copiedUpTo = cursor;
    } else if (IsLeadByte(source[cursor]) && cursor + 1 < source.size()) {
      cursor += 2;
    } else {
      // A lead byte cut short at the very end is copied alone.
      cursor += 1;
    }
  }
  out.append(source.substr(copiedUpTo));
}

std::string ReplaceSubtext(std::string_view source, std::string_view sought,
                           std::string_view replacement) {
  std::string result;
  result.reserve(source.size());
  AppendReplaced(result, source, sought, replacement);
  return result;
}

}  // namespace kolvane
