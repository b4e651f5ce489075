#pragma once

// Styles that keep the component quick on long lines. It measures a run of text of one style
// through Qt's text layout a hundred bytes at a time, and Qt goes over such a piece again for
// every character it places when the piece holds no letter, as the digits and commas of a run
// without line breaks do: seconds for a line of a megabyte. Two styles that look the same,
// alternating between ASCII characters, cut a long line into runs of one character, which the
// component measures once each and then finds in its cache of measured runs.

#include <cstddef>
#include <string_view>

namespace kolvane {

inline constexpr int kTwinStyle = 1;  // looks exactly as style 0

// Writes one style (0 or kTwinStyle) for each byte of `bytes` into `styles`, starting with 0:
// the style changes between two ASCII characters and nowhere else, so that a character beyond
// ASCII stays in one run with its neighbours and is measured as Qt shapes it.
void WriteAlternatingStyles(std::string_view bytes, char* styles);

// Calls onLongLine(offset, length) for each line of `text` ("\n" or "\r\n" line breaks) longer
// than `minLength` bytes, its line break not counted.
template <class OnLongLine>
void ForEachLongLine(std::string_view text, std::size_t minLength, OnLongLine&& onLongLine) {
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    std::size_t length = lineEnd - lineStart;
    if (lineEnd < text.size() && length > 0 && text[lineEnd - 1] == '\r') --length;
    if (length > minLength) onLongLine(lineStart, length);
    lineStart = lineEnd + 1;
  }
}

}  // namespace kolvane
