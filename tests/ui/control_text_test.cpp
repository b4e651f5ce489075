/*
 * Checks the passage of text between Qt's UTF-16 strings and the engine's bytes: ToEngineText must
 * give bytes that ConvertEncoding accepts even from broken UTF-16, and FromEngineText must turn
 * broken bytes into U+FFFD while keeping the rest.
 */
#include "ui/control_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "gen/text/encoding.h"
#include "tests/text/unmapped_by_glibc.h"

namespace kolvane {
namespace {

TEST(ControlTextTest, TextWithoutAGb18030FormReachesTheEngineAsValidBytes) {
  const QString a = QStringLiteral("a"), b = QStringLiteral("b");
  const QChar high(0xD83D), low(0xDE00);
  const struct {
    const char* what;
    QString control;
    std::string engine;
  } cases[] = {
      // Qt writes a surrogate without its partner as "?".
      {"lone high surrogate", a + high + b, "a?b"},
      {"lone low surrogate", a + low + b, "a?b"},
      {"pair in the wrong order", QString(low) + high, "??"},
      {"high surrogate at the end", a + high, "a?"},
      {"the pair itself", a + high + low + b,
       "a\x94\x39\xFC\x36"
       "b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string engine = ToEngineText(c.control);
    EXPECT_EQ(engine, c.engine);
    // Each result must convert back to UTF-8, which shows it is valid engine text.
    EXPECT_TRUE(ConvertEncoding(engine, kEngineEncoding, "UTF-8"));
  }
}

// Bytes with no character are replaced character by character, as the engine steps through
// them; everything around them survives.
TEST(ControlTextTest, EngineBytesWithoutACharacterShowAsReplacements) {
  const QString replacement(QChar(0xFFFD));
  const struct {
    const char* what;
    std::string engine;
    QString control;
  } cases[] = {
      {"lead byte at the end", "a\x81", "a" + replacement},
      {"four-byte character cut after two bytes",
       "a\x94\x39"
       "b",
       "a" + replacement + "b"},
      {"four-byte character cut after three bytes", "\xD6\xD0\x94\x39\xFC",
       QStringLiteral("中") + replacement},
      {"lead byte before a line break", "a\x81\r\nb", "a" + replacement + "\nb"},
  };
  // A line break of \r\n in engine bytes shows as a single \n, and a cut four-byte form followed
  // by a plain byte counts as one two-byte unit, so it gets one replacement.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FromEngineText(c.engine), c.control);
  }
}

TEST(ControlTextTest, PrivateUseCodePointsSurviveTheEngine) {
  // Uses the code points glibc's GB18030 converter refuses, each of which must still come back
  // whole.
  const QString text =
      QString::fromUcs4(testing::kUnmappedByGlibc, std::size(testing::kUnmappedByGlibc));
  const std::string engine = ToEngineText(text);
  EXPECT_EQ(engine.find("\x84\x31\xA4\x37"), std::string::npos);  // no U+FFFD
  EXPECT_EQ(FromEngineText(engine), text);
}

}  // namespace
}  // namespace kolvane
