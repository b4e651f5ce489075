#include "ui/control_text.h"

#include <QChar>

#include <algorithm>

#include "gen/text/character_length.h"
#include "gen/text/encoding.h"

namespace kolvane {
namespace {

constexpr const char* kWindowEncoding = "UTF-8";
constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";
constexpr std::string_view kGb18030Replacement = "\x84\x31\xA4\x37";  // U+FFFD

using CharacterLengthOf = std::size_t (*)(std::string_view text, std::size_t at);

std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The last character boundary up to the middle of `text`, or the end of its first
// character when that reaches past the middle; the end of the text only when it holds a
// single character.
std::size_t SplitPoint(std::string_view text, CharacterLengthOf length) {
  std::size_t at = std::min(length(text, 0), text.size());
  while (at < text.size()) {
    const std::size_t next = at + length(text, at);
    if (next > text.size() / 2) break;
    at = next;
  }
  return at;
}

// The engine can cut a four-byte character apart, and a lone surrogate has no form in
// either encoding, so a failed conversion is narrowed down by halves to the characters at
// fault, which become U+FFFD; the rest of the text survives.
void AppendConverted(std::string_view text, const char* from, const char* to,
                     CharacterLengthOf length, std::string_view replacement, std::string& out) {
  if (text.empty()) return;
  if (auto whole = ConvertEncoding(text, from, to)) {
    out += *whole;
    return;
  }
  const std::size_t split = SplitPoint(text, length);
  if (split == text.size()) {
    out += replacement;
    return;
  }
  AppendConverted(text.substr(0, split), from, to, length, replacement, out);
  AppendConverted(text.substr(split), from, to, length, replacement, out);
}

}  // namespace

std::string ToEngineText(const QString& text) {
  QString crlf = text;
  crlf.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  crlf.replace(u'\n', QStringLiteral("\r\n"));
  const QByteArray utf8 = crlf.toUtf8();
  std::string engine;
  AppendConverted(std::string_view(utf8.constData(), utf8.size()), kWindowEncoding, kEngineEncoding,
                  Utf8CharacterLength, kGb18030Replacement, engine);
  return engine;
}

QString FromEngineText(std::string_view text) {
  std::string utf8;
  AppendConverted(text, kEngineEncoding, kWindowEncoding, CharacterLength, kUtf8Replacement, utf8);
  QString control = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return control.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace kolvane
