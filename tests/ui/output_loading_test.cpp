#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "ui/output_loading.h"
#include "ui/wrap_choice.h"

#include "window_fixture.h"

namespace kolvane::testing {
namespace {

const std::atomic<bool> kNever{false};

std::string Rows(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "row " + std::to_string(text.size()) + "\r\n";
  return text;
}

// The output arrives in blocks while the run goes on, some taken in before it ends; what
// 转换后 shows is their text, whole, held without styles only when large and without long
// lines, whether the loader had room enough or not.
TEST_F(WindowTest, ARunsOutputTakenInWhileItRunsIsShownWhole) {
  MultiLineEdit* output = Lines("转换后");
  const std::string large = Rows(20u << 20);
  const std::string longLine(kLongestWordWrappedLine + 1, '7');
  constexpr std::uint64_t kMax = 256u << 20;
  const struct {
    const char* what;
    std::vector<std::string> blocks;
    std::uint64_t lineCount;  // of the run, against those in the blocks for the loader's room
    long options;
  } cases[] = {
      {"small", {"a\r", "\nb"}, 2, QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT},
      {"large",
       {large.substr(0, 9u << 20), large.substr(9u << 20)},
       1,
       QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE},
      {"large, the loader short of room",
       {large.substr(0, 17u << 20), large.substr(17u << 20), large},
       1,
       QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE},
      {"large, a long line after the loader began",
       {large, longLine + "\r\n"},
       1,
       QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OutputLoading loading(*output, c.lineCount, kMax);
    std::string whole;
    for (const std::string& block : c.blocks) {
      whole += block;
      ASSERT_TRUE(loading.Receive(std::string(block), c.lineCount, kNever));
      // Taken in now, as the user-interface thread does during a run, or at the end.
      if (block.size() > 5) QCoreApplication::processEvents();
    }
    ASSERT_TRUE(loading.Show());
    EXPECT_EQ(output->TextBytes(), whole);
    EXPECT_EQ(output->lines(), static_cast<int>(std::count(whole.begin(), whole.end(), '\n')) + 1);
    EXPECT_EQ(output->SendScintilla(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS), c.options);
    EXPECT_EQ(output->SendScintilla(QsciScintillaBase::SCI_GETEOLMODE),
              QsciScintillaBase::SC_EOL_CRLF);
    EXPECT_EQ(output->SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE),
              QsciScintillaBase::SC_CP_UTF8);
    EXPECT_EQ(output->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 0);
    EXPECT_EQ(output->CurrentWrap(),
              c.options == QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT && whole.size() > 100
                  ? Wrap::Anywhere
                  : Wrap::None);
  }
}

// A run cancelled or stopped at the bound drops what it had handed over, also while it
// waits for the box to catch up; the box keeps its text.
TEST_F(WindowTest, AnOutputNotShownLeavesTheBoxAsItWas) {
  MultiLineEdit* output = Lines("转换后");
  output->ReplaceText("before");
  {
    OutputLoading loading(*output, 1, 64u << 20);
    ASSERT_TRUE(loading.Receive(Rows(20u << 20), 1, kNever));
    QCoreApplication::processEvents();
    for (int waiting = 0; waiting < 4; ++waiting) {
      ASSERT_TRUE(loading.Receive("more\r\n", 1, kNever));
    }
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(loading.Receive("more\r\n", 1, stop));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(output->TextBytes(), "before");
}

}  // namespace
}  // namespace kolvane::testing
