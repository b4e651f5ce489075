/*
 * Feeds engine-text lines into Utf8OutputSink and checks whether it reports their UTF-8 as staying
 * within the byte bound. Where they fit, the blocks it hands to its receiver, each at most
 * kOutputBlockBytes, must join into what Utf8OfEngineText gives for the whole text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/large_text.h"
#include "ui/utf8_output_sink.h"

namespace kolvane {
namespace {

// Keeps the blocks as they come.
class BlockList final : public OutputReceiver {
 public:
  // Takes every block, ignoring the line count and the stop flag, so only the sink decides whether
  // output fits.
  bool Receive(std::string&& block, std::uint64_t, const std::atomic<bool>&) override {
    blocks.push_back(std::move(block));
    return true;
  }
  bool Show() override { return true; }

  Utf8Blocks blocks;
};

// The sink gives what the conversion of the whole text gives, and counts its UTF-8 bytes
// against the bound.
TEST(Utf8OutputSinkTest, GivesTheUtf8OfTheLinesUpToTheBound) {
  const std::string chinese = "\xD6\xD0\xCE\xC4\r\n";  // 中文, 6 bytes of UTF-8 + CR LF
  const std::string longAscii(3 << 20, 'a');           // several blocks
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::uint64_t maxBytes;
    // Whether the whole text stays within maxBytes; the bound is exact, so two 4-byte ASCII lines
    // fit in 8 and fail at 7.
    bool fits;
  } cases[] = {
      {"nothing", {}, 0, true},
      {"ASCII", {"a1\r\n", "a2\r\n"}, 8, true},
      {"ASCII one byte too many", {"a1\r\n", "a2\r\n"}, 7, false},
      {"Chinese, counted as UTF-8", {chinese, chinese}, 16, true},
      {"Chinese past the bound in UTF-8 only", {chinese, chinese}, 15, false},
      {"a character cut apart", {"x\x81\x30\r\n"}, 100, true},
      {"blocks of ASCII", {longAscii, "b\r\n", longAscii}, 2 * longAscii.size() + 3, true},
      {"blocks of ASCII past the bound", {longAscii, longAscii}, longAscii.size(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BlockList received;
    const std::atomic<bool> never{false};
    Utf8OutputSink sink(received, c.maxBytes, never);
    bool fits = true;
    std::string engine;
    for (const std::string& line : c.lines) {
      // Short-circuits, so after a refused line neither Append nor Finish is called again.
      fits = fits && sink.Append(line);
      engine += line;
    }
    fits = fits && sink.Finish();
    EXPECT_EQ(fits, c.fits);
    // Blocks of a text that went past the bound are not compared.
    if (!c.fits) continue;
    std::string utf8;
    for (const std::string& block : received.blocks) {
      EXPECT_LE(block.size(), kOutputBlockBytes);
      utf8 += block;
    }
    const QByteArray expected = Utf8OfEngineText(engine);
    EXPECT_EQ(utf8, expected.toStdString());
  }
}

}  // namespace
}  // namespace kolvane
