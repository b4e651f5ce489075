#pragma once

// How a box wraps its text. Wrapping lays out every line, which for a million lines takes
// seconds; lines that cannot reach the box's width need no wrapping at all.

#include <QFontMetrics>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace kolvane {

enum class Wrap {
  None,      // no line can be as wide as the box
  Words,     // at word boundaries
  Anywhere,  // at any character: some line is too long for word boundaries to stay quick
};

// Wrapping a line at word boundaries takes time that grows with its length for each of its
// rows; up to this length it takes a few tens of milliseconds.
inline constexpr std::size_t kLongestWordWrappedLine = 20000;

// Bytes in the longest line of UTF-8 text with "\n" (or "\r\n") line breaks.
std::size_t LongestLineLength(std::string_view utf8);

// LongestLineLength of a text that comes in pieces, a line break possibly split between two.
class LongestLine {
 public:
  void Add(std::string_view piece);
  std::size_t Length() const { return std::max(longest_, current_); }

 private:
  std::size_t longest_ = 0;
  std::size_t current_ = 0;  // bytes since the last "\n"
  bool endsInCr_ = false;    // the last of them is a "\r"
};

// An upper bound, in pixels, on how far one byte of the UTF-8 text can advance in `font`:
// the widest of its ASCII characters (a tab as a full tab stop), and the font's widest
// glyph once the text holds anything else.
int WidestAdvance(std::string_view utf8, const QFontMetrics& font, int tabWidth);

// The wrap a text needs whose longest line and widest advance are given, in a box whose
// text area is `width` pixels wide.
Wrap ChooseWrap(std::size_t longestLine, int widestAdvance, int width);

// An upper bound, in pixels, on the width of the widest line of the UTF-8 text: per line,
// the advance of each of its ASCII characters and the font's widest glyph for each other
// character. "\r" and "\n" both end a line.
int WidestLineBound(std::string_view utf8, const QFontMetrics& font, int tabWidth);

// The wrap the UTF-8 text needs in a box whose text area is `width` pixels wide: the quick
// bound of ChooseWrap first, and where that finds a line too wide, the line by line one, so
// that lines of a few wide characters among narrow ones are not wrapped for nothing.
Wrap ChooseWrap(std::string_view utf8, const QFontMetrics& font, int tabWidth, int width);
// The same for a text whose longest line is known already.
Wrap ChooseWrap(std::string_view utf8, std::size_t longestLine, const QFontMetrics& font,
                int tabWidth, int width);

}  // namespace kolvane
