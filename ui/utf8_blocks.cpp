#include "ui/utf8_blocks.h"

#include "ui/large_text.h"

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

Utf8BlockSink::Utf8BlockSink(Utf8Blocks& target, std::uint64_t maxBytes)
    : target_(target), maxBytes_(maxBytes), converter_(kEngineEncoding, "UTF-8") {
  pending_.reserve(kBlockBytes + kBlockBytes / 8);
}

bool Utf8BlockSink::Append(std::string_view line) {
  pending_.append(line);
  // A byte the engine cut out of a character becomes U+FFFD, three bytes of UTF-8, and no
  // engine byte makes more; within that reach of the bound each line is converted at once,
  // so that the run stops on the line that passes it.
  const bool mayPassBound = target_.size + 3 * pending_.size() > maxBytes_;
  return (pending_.size() < kBlockBytes && !mayPassBound) || ConvertPending();
}

bool Utf8BlockSink::Finish() {
  return pending_.empty() || ConvertPending();
}

bool Utf8BlockSink::ConvertPending() {
  std::string block;
  if (IsAscii(pending_)) {
    block.swap(pending_);
    pending_.reserve(kBlockBytes + kBlockBytes / 8);
  } else {
    // Lines end between characters; a text the engine cut inside one takes the slow path,
    // which marks the broken character.
    if (!converter_.Convert(pending_, block, /*last=*/true)) {
      const QByteArray utf8 = Utf8OfEngineText(pending_);
      block.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    pending_.clear();
  }
  if (target_.size + block.size() > maxBytes_) return false;
  target_.size += block.size();
  // Lines converted one at a time near the bound join the last block.
  if (!target_.blocks.empty() && target_.blocks.back().size() + block.size() <= kBlockBytes) {
    target_.blocks.back() += block;
  } else {
    target_.blocks.push_back(std::move(block));
  }
  return true;
}

}  // namespace kolvane
