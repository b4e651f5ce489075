/*
 * Feeds MarkerChain a line's text in pieces through Append and checks what reaches the sink. Start
 * hands the chain the three values and the LineWriter before any Append, and each run ends with
 * Finish and then the writer's EndLine. ReplacedInTurn gives the expected bytes by replacing each
 * marker over the whole text in turn. PieceSink keeps the pieces apart, so the second test can
 * also see how the output was cut.
 */
#include "gen/marker_chain.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gen/markers.h"
#include "gen/text/encoding.h"
#include "gen/text/replace_subtext.h"

namespace kolvane {
namespace {

// Keeps each piece the writer passes on as its own string, so tests can count the pieces and check
// each one, and not only their joined bytes.
struct PieceSink final : OutputSink {
  std::vector<std::string> pieces;
  bool Append(std::string_view bytes) override {
    pieces.emplace_back(bytes);
    return true;
  }
};

std::string Joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += piece;
  return text;
}

// The markers replaced one after another, each in the whole text the one before made.
std::string ReplacedInTurn(std::string text, bool rule1Set, bool rule2Set,
                           const std::array<std::string_view, 3>& values) {
  // The order matters: a rule 1 value can join the text beside it into a rule 2 or counter marker,
  // and the later passes then replace it. An unset rule leaves its marker as text, and the counter
  // pass can still match inside it.
  if (rule1Set) text = ReplaceSubtext(text, kRule1Marker, values[0]);
  if (rule2Set) text = ReplaceSubtext(text, kRule2Marker, values[1]);
  return ReplaceSubtext(text, kCounterMarker, values[2]);
}

// Texts and values made of marker parts, two-byte characters and lead bytes that hide the
// byte after them, fed in pieces cut anywhere.
TEST(MarkerChainTest, MatchesReplacingTheWholeTextInTurn) {
  // A high byte takes the byte after it into one character, so the "_" in "\x81_" cannot start a
  // marker. A high byte, a digit and a high byte begin a four-byte character.
  const std::string_view parts[] = {"_",
                                    "|",
                                    "_|_",
                                    "_||_",
                                    "_|||_",
                                    "x",
                                    "\x81",
                                    "\xD6\xD0",
                                    "\x81_",
                                    "||",
                                    "\x81\x30\x81\x30",
                                    "\x81\x30"};
  // Values hold marker fragments, so a filled value can complete a marker together with the
  // template text around it.
  const std::string_view values[] = {"", "_", "|", "_|", "|_", "7", "_||", "\x81", "|||_"};
  std::mt19937 random(11);
  const auto pick = [&random](const auto& from) { return from[random() % std::size(from)]; };
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int i = static_cast<int>(random() % 12); i > 0; --i) text += pick(parts);
    // Each rule is left unset in about one round in four, which keeps its marker in the text as
    // plain bytes.
    const bool rule1Set = random() % 4 != 0;
    const bool rule2Set = random() % 4 != 0;
    const std::array<std::string_view, 3> filling{pick(values), pick(values), pick(values)};
    PieceSink sink;
    LineWriter writer(sink);
    MarkerChain chain(rule1Set, rule2Set);
    chain.Start(filling, writer);
    // Pieces of 1 to 6 bytes cut through markers and multibyte characters at arbitrary points.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t length = 1 + random() % 6;
      ASSERT_TRUE(chain.Append(std::string_view(text).substr(at, length)));
      at += length;
    }
    ASSERT_TRUE(chain.Finish() && writer.EndLine());
    ASSERT_EQ(Joined(sink.pieces), ReplacedInTurn(text, rule1Set, rule2Set, filling))
        << "text '" << text << "' rule 1 " << rule1Set << " '" << filling[0] << "' rule 2 "
        << rule2Set << " '" << filling[1] << "' counter '" << filling[2] << "'";
  }
}

// A line longer than a block reaches the sink in several pieces; none cuts a four-byte
// character, so that each converts alone.
TEST(MarkerChainTest, NeverCutsAFourByteCharacter) {
  const std::string fourBytes = "\x81\x30\x81\x30";  // U+0080
  std::string text;
  // Each unit is 15 bytes, so 90000 in all. Filling "_||_" with 9 bytes and "_|_" with 4 makes 21
  // bytes a unit, or 126000 bytes of output.
  for (int i = 0; i < 6000; ++i) text += "_||_" + fourBytes + "_|_" + fourBytes;
  const std::string value1 = fourBytes + fourBytes + "_";
  const std::array<std::string_view, 3> filling{value1, "", fourBytes};
  // Cuts of 1, 5 and 7 bytes land inside four-byte characters and markers; the last case feeds the
  // whole text in one Append.
  for (const std::size_t cut : {std::size_t{1}, std::size_t{5}, std::size_t{7}, text.size()}) {
    SCOPED_TRACE(cut);
    PieceSink sink;
    LineWriter writer(sink);
    MarkerChain chain(true, false);
    chain.Start(filling, writer);
    for (std::size_t at = 0; at < text.size(); at += cut) {
      ASSERT_TRUE(chain.Append(std::string_view(text).substr(at, cut)));
    }
    ASSERT_TRUE(chain.Finish() && writer.EndLine());
    EXPECT_EQ(Joined(sink.pieces), ReplacedInTurn(text, true, false, filling));
    EXPECT_GT(sink.pieces.size(), 1u);
    for (const std::string& piece : sink.pieces) {
      // A piece that split a four-byte character would start or end with part of one, and its
      // conversion to UTF-8 would then have no value.
      EXPECT_TRUE(ConvertEncoding(piece, kEngineEncoding, "UTF-8").has_value());
    }
  }
}

}  // namespace
}  // namespace kolvane
