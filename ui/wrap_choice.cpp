/*
 * Decides whether a box's UTF-8 text needs wrapping by using cheap bounds before any layout.
 * LongestLine measures the longest line in bytes, even across pieces. WidestAdvance bounds the
 * pixel advance of a single byte. The first ChooseWrap multiplies these two and compares the
 * result with the width. The full ChooseWrap tries the coarsest bound first, which needs no scan
 * of the text, then the bound from the bytes present, and only then WidestLineBound's line by line
 * sum.
 */
#include "ui/wrap_choice.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstring>

namespace kolvane {

std::size_t LongestLineLength(std::string_view utf8) {
  LongestLine longest;
  longest.Add(utf8);
  return longest.Length();
}

void LongestLine::Add(std::string_view piece) {
  while (!piece.empty()) {
    const void* found = std::memchr(piece.data(), '\n', piece.size());
    const std::size_t end =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - piece.data())
              : piece.size();
    // An empty stretch before the "\n" keeps the flag from the previous piece, so a "\r\n" split
    // across pieces still counts as one break.
    if (end > 0) endsInCr_ = piece[end - 1] == '\r';
    current_ += end;
    if (!found) return;
    // The "\r" of "\r\n" is not counted. For example, "ab\r" then "\ncd" gives longest 2, and then
    // current 2.
    longest_ = std::max(longest_, current_ - (endsInCr_ ? 1 : 0));
    current_ = 0;
    endsInCr_ = false;
    piece.remove_prefix(end + 1);
  }
}

namespace {

// The advance of each ASCII character; tab as a full tab stop, control characters none.
std::array<int, 128> AsciiAdvances(const QFontMetrics& font, int tabWidth) {
  std::array<int, 128> advances{};
  // Control characters other than tab keep an advance of 0.
  for (int byte = ' '; byte < 128; ++byte) advances[byte] = font.horizontalAdvance(QChar(byte));
  advances['\t'] = tabWidth * font.horizontalAdvance(u' ');
  return advances;
}

}  // namespace

int WidestAdvance(std::string_view utf8, const QFontMetrics& font, int tabWidth) {
  std::array<bool, 256> present{};
  for (const char byte : utf8) present[static_cast<unsigned char>(byte)] = true;
  int widest = 0;
  for (int byte = 0; byte < 128; ++byte) {
    if (!present[byte]) continue;
    if (byte == '\t') {
      widest = std::max(widest, tabWidth * font.horizontalAdvance(u' '));
    } else if (byte >= ' ') {
      widest = std::max(widest, font.horizontalAdvance(QChar(byte)));
    }
  }
  const bool beyondAscii =
      std::any_of(present.begin() + 128, present.end(), [](bool p) { return p; });
  // Any byte of 0x80 or above stands for a character of unknown width, bounded by the font's
  // widest glyph.
  return beyondAscii ? std::max(widest, font.maxWidth()) : widest;
}

Wrap ChooseWrap(std::size_t longestLine, int widestAdvance, int width) {
  // Past 20000 bytes the width does not matter.
  if (longestLine > kLongestWordWrappedLine) return Wrap::Anywhere;
  const auto widest = static_cast<std::size_t>(std::max(widestAdvance, 0));
  // For example, a 100-byte line at 8 px gives 800, which is more than a width of 600, so Words;
  // in a width of 900 it is None. Negative inputs clamp to 0.
  return longestLine * widest > static_cast<std::size_t>(std::max(width, 0)) ? Wrap::Words
                                                                             : Wrap::None;
}

int WidestLineBound(std::string_view utf8, const QFontMetrics& font, int tabWidth) {
  const std::array<int, 128> advances = AsciiAdvances(font, tabWidth);
  const int otherCharacter = font.maxWidth();
  int widest = 0;
  int line = 0;
  for (const char byte : utf8) {
    const auto code = static_cast<unsigned char>(byte);
    if (code == '\n' || code == '\r') {
      widest = std::max(widest, line);
      line = 0;
    } else if (code < 0x80) {
      line += advances[code];
    } else if (code >= 0xC0) {  // the lead byte of a character; continuation bytes add nothing
      line += otherCharacter;
    }
  }
  // This counts the last line, which has no line break after it.
  return std::max(widest, line);
}

Wrap ChooseWrap(std::string_view utf8, const QFontMetrics& font, int tabWidth, int width) {
  return ChooseWrap(utf8, LongestLineLength(utf8), font, tabWidth, width);
}

Wrap ChooseWrap(std::string_view utf8, std::size_t longestLine, const QFontMetrics& font,
                int tabWidth, int width) {
  // Lines too short to reach the width with the widest advance of any byte need no look at
  // the text, which may be of hundreds of megabytes.
  const std::array<int, 128> advances = AsciiAdvances(font, tabWidth);
  const int widestAny =
      std::max(font.maxWidth(), *std::max_element(advances.begin(), advances.end()));
  // widestAny bounds every possible byte, so None here holds without reading the text.
  if (ChooseWrap(longestLine, widestAny, width) == Wrap::None) return Wrap::None;
  const Wrap quick = ChooseWrap(longestLine, WidestAdvance(utf8, font, tabWidth), width);
  // None and Anywhere are final; only Words is checked again with pixel widths per line.
  if (quick != Wrap::Words) return quick;
  return WidestLineBound(utf8, font, tabWidth) > width ? Wrap::Words : Wrap::None;
}

}  // namespace kolvane
