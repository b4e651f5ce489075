/*
 * Converts between engine text and the multi-line boxes' UTF-8 one block of lines at a time, each
 * block ending just after a line feed, so FromEngineText and ToEngineText only see a few kilobytes
 * at once.
 */
#include "ui/large_text.h"

#include <QString>

#include <cstring>

#include "ui/control_text.h"

namespace kolvane {
namespace {

// About this many bytes at a time; a block ends after a "\n", which in both encodings
// never stands inside a character.
constexpr std::size_t kBlockBytes = 16 << 10;

template <typename ConvertBlock>
void ForEachBlockOfLines(std::string_view text, ConvertBlock convert) {
  std::size_t start = 0;
  while (start < text.size()) {
    // The block is stretched to the next line feed; with none after the 16 KiB mark, the rest of
    // the text forms one block.
    std::size_t end = std::min(text.size(), start + kBlockBytes);
    if (end < text.size()) {
      const void* lineFeed = std::memchr(text.data() + end, '\n', text.size() - end);
      end = lineFeed
                ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - text.data()) + 1
                : text.size();
    }
    convert(text.substr(start, end - start));
    start = end;
  }
}

// Turns each "\n" into "\r\n", putting back the breaks FromEngineText made "\n"; a last line
// without a line feed is copied as it stands.
void AppendWithCrLf(const QByteArray& lineFeeds, QByteArray& out) {
  qsizetype start = 0;
  while (start < lineFeeds.size()) {
    qsizetype lineFeed = lineFeeds.indexOf('\n', start);
    if (lineFeed < 0) lineFeed = lineFeeds.size();
    out.append(lineFeeds.constData() + start, lineFeed - start);
    if (lineFeed < lineFeeds.size()) out.append("\r\n", 2);
    start = lineFeed + 1;
  }
}

}  // namespace

QByteArray Utf8OfEngineText(std::string_view engine) {
  QByteArray utf8;
  utf8.reserve(static_cast<qsizetype>(engine.size() + engine.size() / 8));
  ForEachBlockOfLines(engine, [&utf8](std::string_view block) {
    AppendWithCrLf(FromEngineText(block).toUtf8(), utf8);
  });
  return utf8;
}

std::string EngineTextOfUtf8(std::string_view utf8) {
  std::string engine;
  engine.reserve(utf8.size());
  ForEachBlockOfLines(utf8, [&engine](std::string_view block) {
    QString text = QString::fromUtf8(block.data(), static_cast<qsizetype>(block.size()));
    // Line breaks are made "\n" first, because ToEngineText turns each "\n" into "\r\n" and would
    // give "\r\r\n" for a kept "\r\n".
    engine += ToEngineText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  });
  return engine;
}

}  // namespace kolvane
