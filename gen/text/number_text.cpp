/*
 * Converts between integers or reals and texts, after folding full-width forms and a few
 * look-alikes to ASCII so that they read as their plain characters. FoldFullWidth walks the text
 * by CharacterLength. TextToInteger and TextToReal both fold first, skip leading white space and
 * read the longest prefix they accept. Integers wrap modulo 2^32, and reals are read in the C
 * locale, so the result does not depend on the process locale.
 */
#include "gen/text/number_text.h"

#include <locale.h>
#include <clocale>
#include <cstdlib>

#include "gen/text/character_length.h"
#include "gen/text/digit.h"

namespace kolvane {
namespace {

// Lead byte of the two-byte forms that FoldedAscii maps by taking 0x80 off the trail byte.
constexpr unsigned char kFullWidthLead = 0xA3;
constexpr unsigned char kSymbolLead = 0xA1;

// Trail bytes after kSymbolLead that fold to an ASCII look-alike; 0 for any other, so
// FoldFullWidth keeps that character as it is.
char FoldSymbol(unsigned char trail) {
  switch (trail) {
    case 0xA1:
      return ' ';  // ideographic space
    case 0xAB:
      return '~';
    case 0xEE:
    case 0xEF:
      return '*';
    default:
      return 0;
  }
}

// Space, tab, newline, vertical tab, form feed and carriage return: the C locale's white space.
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t SkipSpace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Length of the longest prefix of `text` of the form [+-]digits[.digits][(E|e|D|d)[+-]digits],
// with at least one mantissa digit on either side of the point; 0 when there is none.
std::size_t RealPrefixLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t intStart = i;
  i = SkipDigits(text, i);
  std::size_t digits = i - intStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fracStart = ++i;
    i = SkipDigits(text, i);
    digits += i - fracStart;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t expEnd = SkipDigits(text, j);
    // An exponent letter with no digits after it is left out. For example, "1.5e" gives 3, "-.5"
    // gives 3 and "." gives 0.
    if (expEnd > j) i = expEnd;
  }
  return i;
}

// Made once and reused, so strtod_l reads '.' as the decimal point whatever locale the process has
// set.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

// The ASCII character that a two-byte full-width form or look-alike stands for; 0 for any
// other character.
char FoldedAscii(std::string_view character) {
  if (character.size() != 2) return 0;
  const auto lead = static_cast<unsigned char>(character[0]);
  const auto trail = static_cast<unsigned char>(character[1]);
  if (lead == kFullWidthLead && trail >= 0xA1 && trail <= 0xFE) {
    // Trail bytes 0xA1..0xFE map to 0x21..0x7E; for example, trail 0xB1 gives 0x31, the digit '1'.
    return static_cast<char>(trail - 0x80);
  }
  return lead == kSymbolLead ? FoldSymbol(trail) : 0;
}

}  // namespace

std::string FoldFullWidth(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  // Steps a whole character at a time, so the trail byte of one character is never taken as the
  // lead of another.
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view character = text.substr(i, CharacterLength(text, i));
    if (const char ascii = FoldedAscii(character); ascii != 0) {
      folded.push_back(ascii);
    } else {
      folded.append(character);
    }
    i += character.size();
  }
  return folded;
}

void AppendIntegerText(std::string& out, std::int32_t value) {
  // Ten digits cover 2147483648, the largest magnitude; the digits are written backwards from the
  // end.
  char digits[11];
  char* end = digits + sizeof digits;
  char* p = end;
  // Widened first so that the smallest value negates without overflow.
  std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) out.push_back('-');
  out.append(p, end);
}

std::string IntegerToText(std::int32_t value) {
  std::string text;
  AppendIntegerText(text, value);
  return text;
}

std::int32_t TextToInteger(std::string_view text) {
  // Folding first lets full-width digits and signs read like ASCII ones.
  const std::string folded = FoldFullWidth(text);
  std::size_t i = SkipSpace(folded);
  bool negative = false;
  if (i < folded.size() && (folded[i] == '+' || folded[i] == '-')) negative = folded[i++] == '-';
  std::uint32_t value = 0;
  for (; i < folded.size() && IsDigit(folded[i]); ++i) {
    value = value * 10u + static_cast<std::uint32_t>(folded[i] - '0');
  }
  // Negation and the final cast wrap modulo 2^32. For example, "-5" becomes 4294967291 and then
  // -5, and "4294967297" gives 1.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

double TextToReal(std::string_view text) {
  std::string folded = FoldFullWidth(text);
  std::string_view rest = std::string_view(folded).substr(SkipSpace(folded));
  // Copied so that strtod_l gets a NUL-terminated text that ends exactly where the prefix ends.
  std::string number(rest.substr(0, RealPrefixLength(rest)));
  if (number.empty()) return 0.0;
  for (char& c : number) {
    // strtod knows only e or E as the exponent letter.
    if (c == 'd' || c == 'D') c = 'e';
  }
  return strtod_l(number.c_str(), nullptr, CLocale());
}

}  // namespace kolvane
