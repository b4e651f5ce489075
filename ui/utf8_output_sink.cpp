#include "ui/utf8_output_sink.h"

#include "ui/large_text.h"

#include <algorithm>

namespace kolvane {
namespace {

constexpr std::size_t kBlockBytes = 1u << 20;

// In one pass that the compiler vectorises.
bool IsAscii(std::string_view text) {
  unsigned char seen = 0;
  for (const char byte : text) seen |= static_cast<unsigned char>(byte);
  return seen < 0x80;
}

}  // namespace

Utf8OutputSink::Utf8OutputSink(OutputReceiver& target, std::uint64_t maxBytes,
                               const std::atomic<bool>& stop)
    : target_(target), maxBytes_(maxBytes), stop_(stop), converter_(kEngineEncoding, "UTF-8") {
  pending_.reserve(kBlockBytes + kBlockBytes / 8);
}

bool Utf8OutputSink::Append(std::string_view line) {
  pending_.append(line);
  // A byte the engine cut out of a character becomes U+FFFD, three bytes of UTF-8, and no
  // engine byte makes more; within that reach of the bound each line is converted at once,
  // so that the run stops on the line that passes it.
  const bool mayPassBound = written_ + 3 * pending_.size() > maxBytes_;
  return (pending_.size() < kBlockBytes && !mayPassBound) || ConvertPending();
}

bool Utf8OutputSink::EndLine() {
  ++linesDone_;
  return true;
}

bool Utf8OutputSink::Finish() {
  return (pending_.empty() || ConvertPending()) && (block_.empty() || HandOver());
}

bool Utf8OutputSink::ConvertPending() {
  std::string_view utf8 = pending_;
  if (!IsAscii(pending_)) {
    converted_.clear();
    // Lines end between characters; a text the engine cut inside one takes the slow path,
    // which marks the broken character.
    if (!converter_.Convert(pending_, converted_, /*last=*/true)) {
      const QByteArray slow = Utf8OfEngineText(pending_);
      converted_.assign(slow.constData(), static_cast<std::size_t>(slow.size()));
    }
    utf8 = converted_;
  }
  const bool fits = written_ + utf8.size() <= maxBytes_ && Write(utf8);
  pending_.clear();
  linesConverted_ = linesDone_;
  return fits;
}

bool Utf8OutputSink::Write(std::string_view utf8) {
  while (!utf8.empty()) {
    if (block_.capacity() == 0) {
      // Room for what the bound still allows, up to a block.
      block_.reserve(static_cast<std::size_t>(
          std::min<std::uint64_t>(kOutputBlockBytes, maxBytes_ - written_)));
    }
    const std::size_t part = std::min(kOutputBlockBytes - block_.size(), utf8.size());
    block_.append(utf8.substr(0, part));
    written_ += part;
    utf8.remove_prefix(part);
    if (block_.size() == kOutputBlockBytes && !HandOver()) return false;
  }
  return true;
}

bool Utf8OutputSink::HandOver() {
  std::string full;
  full.swap(block_);
  return target_.Receive(std::move(full), linesConverted_, stop_);
}

}  // namespace kolvane
