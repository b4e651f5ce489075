/*
 * End-to-end tests that run the built command line program through RunCli or RunCliWith and
 * compare its exit status, stdout and stderr with fixed expectations. The gen tests cover markers,
 * rules, line breaks, encodings and template files. The eval tests cover expressions, formats
 * after a colon and lines read from stdin, and the argument tests cover errors, help and version.
 * The memory tests subtract a baseline run's peak, so the program's start-up cost cancels out, and
 * skip under AddressSanitizer. Each temporary file lives in its own TempFolder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "cli_runner.h"
#include "tests/text/unmapped_by_glibc.h"

namespace kolvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Counter 1 to 3 in "a_|_b"; --line-breaks ends each line with CR LF, while runs without it join
// lines with nothing.
TEST(CliGenTest, WritesTheRunToStdout) {
  const CliResult result =
      RunCli({"gen", "--start", "1", "--end", "3", "--template", "a_|_b", "--line-breaks"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "a1b\r\na2b\r\na3b\r\n");
  EXPECT_EQ(result.err, "");
}

TEST(CliGenTest, ConvertsTheLocaleEncodingBothWays) {
  // The expected output is the template's multi-byte character followed by each counter value, so
  // the character went to the engine's encoding and back unchanged.
  EXPECT_EQ(RunCli({"gen", "--start=1", "--end=2", "--template=\xE4\xB8\xAD_|_"}).out,
            "\xE4\xB8\xAD"
            "1\xE4\xB8\xAD"
            "2");
  // An emoji survives the round trip through the engine's encoding.
  EXPECT_EQ(RunCli({"gen", "--start", "1", "--end", "1", "--template", "\xF0\x9F\x98\x80"}).out,
            "\xF0\x9F\x98\x80");
  // So do the private-use code points that glibc's converter lacks.
  const std::string privateUse = UnmappedByGlibcUtf8();
  const CliResult kept = RunCli({"gen", "--start", "1", "--end", "1", "--template", privateUse});
  // The error text is attached, so a failed conversion reports why.
  EXPECT_EQ(kept.exitCode, 0) << kept.err;
  EXPECT_EQ(kept.out, privateUse);
}

TEST(CliGenTest, StreamsInsteadOfHoldingTheOutput) {
  const auto run = [](const char* end) {
    return RunCli({"gen", "--start", "1", "--end", end, "--template", "line _|_ _||_", "--rule1",
                   "_||_*3+1", "--line-breaks"});
  };
  // The ten-line run is the baseline: subtracting its peak leaves what the million lines add.
  const CliResult small = run("10");
  const CliResult large = run("1000000");
  ASSERT_EQ(large.exitCode, 0);
  // Each line is "line N M" plus CR LF with M = 3N + 1. That is 8 fixed bytes per line
  // (8,000,000), plus 5,888,896 digits of N and 6,629,638 digits of M, 20,518,534 in all.
  EXPECT_EQ(large.out.size(), 20518534u);
  // The output is 20 MB; the program holds a block of it at a time.
  EXPECT_LT(large.peakKiB - small.peakKiB, 8 * 1024);
}

TEST(CliGenTest, AHugeTemplateTakesAFewTimesItsSize) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer keeps freed memory, which hides the program's own";
#endif
  // Markers only, the costliest template to cut, and plain text; each written to a file.
  const std::size_t templateBytes = 20u << 20;
  const TempFolder folder;
  const std::string path = folder.PathOf("huge-template.txt");
  // A one-marker template gives the program's own peak, added to the bound below.
  const CliResult baseline = RunCli({"gen", "--start", "1", "--end", "1", "--template", "_|_"});
  for (const std::string unit : {"_|_", "a"}) {
    std::string text;
    // "_|_" is repeated 6,990,506 times (20 MiB over 3 bytes, rounded down) and gives as many
    // "1"s; "a" gives 20 MiB copied as it is.
    for (std::size_t i = 0; i < templateBytes / unit.size(); ++i) text += unit;
    std::ofstream(path, std::ios::binary) << text;
    const CliResult result = RunCli({"gen", "--start", "1", "--end", "1", "--template-file", path});
    ASSERT_EQ(result.exitCode, 0) << unit;
    // The bound allows four times the template plus the output, in KiB, above the baseline: about
    // 100 MiB for the plain-text case.
    const long expectedKiB =
        static_cast<long>((4 * text.size() + result.out.size()) / 1024) + baseline.peakKiB;
    EXPECT_LE(result.peakKiB, expectedKiB) << unit;
  }
}

std::string Repeated(std::string_view unit, std::size_t times) {
  std::string text;
  // Reserves the exact size so the helper's own growth does not matter.
  text.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

// A line of 20 MB holds one rule value of 100,000 digits at a time, never the whole line;
// also where the value's fill may make markers, and the line is filled marker by marker.
TEST(CliGenTest, ALongLineIsNeverHeldWhole) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer keeps freed memory, which hides the program's own";
#endif
  const CliResult baseline = RunCli({"gen", "--start", "1", "--end", "1", "--template", "_|_"});
  const struct {
    std::string rule;
    std::size_t valueBytes;
  } cases[] = {
      {"10^99999", 100000},
      {"_||_+10^99999:_b", 415237},
      {"10^99998:_>100000", 100000},
  };
  for (const auto& [rule, valueBytes] : cases) {
    // 20 MiB over one value's length: 209 markers for values of 100,000 bytes, making a line of
    // 20,900,000 bytes, and 50 markers for values of 415,237 bytes.
    const std::size_t values = (20u << 20) / valueBytes;
    const CliResult result = RunCli({"gen", "--start", "1", "--end", "1", "--template",
                                     Repeated("_||_", values), "--rule1", rule});
    ASSERT_EQ(result.exitCode, 0) << rule;
    // The size is checked exactly, so a value written short or twice fails even when memory stays
    // low.
    EXPECT_EQ(result.out.size(), values * valueBytes) << rule;
    // The 8 MiB margin is far below the 20 MB line, so holding the line whole would fail here.
    EXPECT_LT(result.peakKiB - baseline.peakKiB, 8 * 1024) << rule;
  }
}

TEST(CliGenTest, PassesGb18030BytesThroughUnchanged) {
  // No conversion happens with --encoding gb18030: the bytes around the counter come out as they
  // went in.
  const CliResult result = RunCli({"gen", "--encoding", "gb18030", "--start", "1", "--end", "2",
                                   "--template", "\xD6\xD0_|_\xFF"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "\xD6\xD0"
            "1\xFF\xD6\xD0"
            "2\xFF");
}

TEST(CliGenTest, ReadsTheTemplateFromAFile) {
  const TempFolder folder;
  const std::string path = folder.PathOf("template.txt");
  std::ofstream(path, std::ios::binary) << "line _|_\n";
  // The template's own newline ends each line, so no --line-breaks is needed; 9 to 10 also crosses
  // into two digits.
  const CliResult result = RunCli({"gen", "--start", "9", "--end", "10", "--template-file", path});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "line 9\nline 10\n");
}

TEST(CliGenTest, ConvertsEvenPlainAsciiWhenTheEncodingNeedsIt) {
  // EBCDIC: "a_|_" and "7" in, "a7" out.
  const CliResult result = RunCli({"gen", "--encoding", "IBM037", "--start", "\xF7", "--end",
                                   "\xF7", "--template", "\x81\x6D\x4F\x6D"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "\x81\xF7");
}

TEST(CliGenTest, MissingInputPrintsItsMessageAndFails) {
  // An empty --end value reaches the command and fails with status 1 and the message alone; a
  // missing --start fails with status 1 too.
  const CliResult result = RunCli({"gen", "--start", "1", "--end", "", "--template", "x"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "\xE8\xAF\xB7\xE8\xBE\x93\xE5\x85\xA5\xE7\xBB\x88\xE6\xAD\xA2"
            "\xE6\x95\xB0\xE5\x80\xBC\xEF\xBC\x81\n");  // 请输入终止数值！
  EXPECT_EQ(RunCli({"gen", "--end", "1", "--template", "x"}).exitCode, 1);
}

TEST(CliArgumentsTest, BadArgumentsExitWithTheirStatusAndSayWhy) {
  struct BadArguments {
    std::vector<std::string> args;
    int exitCode;
    std::string message;
  };
  // Each row gives the arguments, the exit status and text that stderr must hold. "--end=" takes
  // an empty value from its own argument, so the following "x" is left over and rejected with
  // status 2, while an empty separate value fails later with status 1.
  const BadArguments kCases[] = {
      {{}, 2, "no command given"},
      {{"frobnicate"}, 2, "unknown command frobnicate"},
      {{"--bogus"}, 2, "unknown command --bogus"},
      {{"gen", "--bogus"}, 2, "--bogus"},
      {{"gen", "--start", "1", "x"}, 2, "not expected: x"},
      {{"gen", "--version"}, 2, "--version"},
      {{"gen", "--start", "1", "--end", "2", "--template", "x", "--", "y"}, 2, "after --"},
      // A missing value, or one that is an option of the program.
      {{"gen", "--start"}, 2, "--start"},
      {{"gen", "--start", "--end", "--template", "x"},
       2,
       "--start: needs a value, not the option --end"},
      {{"gen", "--start", "1", "--end", "2", "--template", "x", "--rule1", "--line-breaks"},
       2,
       "--rule1: needs a value, not the option --line-breaks"},
      {{"gen", "--template=--end=2"}, 2, "not the option --end=2"},
      {{"gen", "--template", "-h"}, 2, "not the option -h"},
      {{"eval", "--encoding"}, 2, "--encoding"},
      {{"eval", "--encoding", "--", "1"}, 2, "--encoding"},
      {{"eval", "1", "--encoding", "--help"}, 2, "not the option --help"},
      // A repeated option.
      {{"gen", "--start", "1", "--start", "2", "--end", "3", "--template", "x"},
       2,
       "--start is given more than once"},
      {{"gen", "--line-breaks", "--start", "1", "--line-breaks"},
       2,
       "--line-breaks is given more than once"},
      {{"eval", "--encoding", "utf-8", "--encoding=utf-8", "1"},
       2,
       "--encoding is given more than once"},
      // Values the command cannot take.
      {{"gen", "--start", "1", "--end", "2", "--template", "\xFF"},
       2,
       "the value of --template is not valid"},
      {{"gen", "--encoding", "no-such-encoding", "--start", "1"}, 2, "unknown encoding"},
      {{"gen", "--template-file", "/nonexistent/kolvane"}, 2, "cannot read the template file"},
      {{"gen", "--start", "1", "--end", "2", "--template-file", "/tmp"},
       2,
       "cannot read the template file /tmp: Is a directory\n"},
      {{"gen", "--start", "1", "--end", "2", "--template-file", "/proc/self/mem"},
       2,
       "cannot read"},
      {{"gen", "--start", "1", "--end", "2", "--template", "x", "--template-file", "/tmp"},
       2,
       "cannot both be given"},
      // Well-formed, but an empty input: the window's message, without the usage.
      {{"gen", "--start", "1", "--end", "", "--template", "x"},
       1,
       "\xE8\xAF\xB7\xE8\xBE\x93\xE5\x85\xA5\xE7\xBB\x88\xE6\xAD\xA2"
       "\xE6\x95\xB0\xE5\x80\xBC\xEF\xBC\x81\n"},  // 请输入终止数值！
      {{"gen", "--end", "1", "--template", "x"}, 1, ""},
      {{"gen", "--start=", "--end", "2", "--template", "x"}, 1, ""},
      {{"gen", "--start", "1", "--end=", "x", "--template", "y"}, 2, "not expected: x"},
  };
  // Stdout must stay empty in every case. Status 2 also needs the program-name prefix and the
  // usage, while the rows with an empty message check only the status, since HasSubstr("") matches
  // any text.
  for (const auto& [args, exitCode, message] : kCases) {
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.exitCode, exitCode) << ::testing::PrintToString(args);
    EXPECT_EQ(result.out, "") << ::testing::PrintToString(args);
    EXPECT_THAT(result.err, HasSubstr(message)) << ::testing::PrintToString(args);
    if (exitCode == 2) {
      EXPECT_THAT(result.err, StartsWith("kolvane-cli: ")) << ::testing::PrintToString(args);
      EXPECT_THAT(result.err, HasSubstr("Usage: kolvane-cli")) << ::testing::PrintToString(args);
    }
  }
}

TEST(CliArgumentsTest, ValuesMayStartWithADashUnlessTheyAreOptions) {
  // Counter -2 makes rule1 "-_||_" equal to 2, giving "--x2", and -1 gives "--x1".
  const CliResult result = RunCli({"gen", "--start", "-2", "--end", "-1", "--template", "--x_||_",
                                   "--rule1", "-_||_", "--line-breaks"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "--x2\r\n--x1\r\n");
  // Options in any order, in either spelling.
  EXPECT_EQ(RunCli({"gen", "--template=_|_", "--end=2", "--encoding", "utf-8", "--start", "1"}).out,
            "12");
}

TEST(CliArgumentsTest, HelpAndVersionAnswerBeforeAnyCommand) {
  // Each spelling, including one after a command and one after an expression, prints the usage to
  // stdout with status 0.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"help"}, {"gen", "--help"}, {"eval", "1", "-h"}}) {
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.exitCode, 0) << ::testing::PrintToString(args);
    EXPECT_THAT(result.out, StartsWith("Usage: kolvane-cli gen"));
    EXPECT_THAT(result.out, HasSubstr("  --rule1 R "));
  }
  const CliResult version = RunCli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // A name, a space and a version of two or more numeric parts.
  EXPECT_THAT(version.out, ::testing::MatchesRegex("kolvane-cli [0-9]+\\.[0-9]+[.0-9]*\n"));
}

// The option names that --help lists, each line's "-h, --help" or "--start S" read.
std::set<std::string> OptionsListedByHelp() {
  std::set<std::string> names;
  std::istringstream help(RunCli({"--help"}).out);
  for (std::string line; std::getline(help, line);) {
    if (!line.starts_with("  -")) continue;
    // Takes the spelling column, from the two leading spaces to the next double space; a line
    // without a double space gives the rest of the line.
    std::istringstream spelled(line.substr(2, line.find("  ", 2) - 2));
    for (std::string name; std::getline(spelled, name, ',');) {
      name = name.substr(name.find_first_not_of(' '));
      // "-h, --help" yields "-h" and "--help", and "--start S" drops the value name to give
      // "--start".
      names.insert(name.substr(0, name.find(' ')));
    }
  }
  return names;
}

// Each option --help lists does what it says in its command: a value that reached no
// variable, or another option's, gives other output or a failure.
TEST(CliArgumentsTest, EveryListedOptionReachesItsCommand) {
  const TempFolder folder;
  const std::string templatePath = folder.PathOf("template.txt");
  std::ofstream(templatePath, std::ios::binary) << "file _|_";
  // A sum that only rewriting runs out of work on.
  const std::string costlyForRewriting = "10^99999" + Repeated("+1", 40);
  struct Row {
    std::vector<std::string> args;
    std::string out;
  };
  // Each row uses at least one listed option and has a single expected output, so an option whose
  // value went astray changes the output. For example, at counter 1, rule1 "_||_*7" gives 7 and
  // rule2 "_|||_+5" gives 6.
  const Row kRows[] = {
      {{"gen", "--start", "2", "--end", "3", "--template", "[_|_]"}, "[2][3]"},
      {{"gen", "--start", "1", "--end", "1", "--template-file", templatePath}, "file 1"},
      {{"gen", "--start", "1", "--end", "1", "--template", "[_||_][_|||_]", "--rule1", "_||_*7",
        "--rule2", "_|||_+5"},
       "[7][6]"},
      {{"gen", "--start", "1", "--end", "2", "--template", "x", "--line-breaks"}, "x\r\nx\r\n"},
      // Without --rewriting, a number of 100,001 digits.
      {{"gen", "--start", "1", "--end", "1", "--template", "_||_", "--rule1", costlyForRewriting,
        "--rewriting"},
       "ERR"},
      {{"gen", "--start", "1", "--end", "1", "--template", "\xD6\xD0_|_", "--encoding", "gb18030"},
       "\xD6\xD0"
       "1"},
      {{"eval", "--encoding=gb18030", "2\xA3\xBA+"}, "+2\n"},
  };
  std::set<std::string> given;
  for (const auto& [args, out] : kRows) {
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.exitCode, 0) << ::testing::PrintToString(args) << result.err;
    EXPECT_TRUE(result.out == out)
        << ::testing::PrintToString(args) << " gave " << result.out.substr(0, 80);
    for (const std::string& arg : args) {
      // Records each option as spelled, without "=value", so "--encoding=gb18030" counts as
      // "--encoding".
      if (arg.starts_with("--")) given.insert(arg.substr(0, arg.find('=')));
    }
  }
  const std::set<std::string> listed = OptionsListedByHelp();
  // If help parsing found nothing, the loop below would pass with no checks.
  ASSERT_THAT(listed, ::testing::Contains("--version"));
  // -h, --help and --version are the program's own, answered before any command.
  for (const std::string& name : listed) {
    if (name != "-h" && name != "--help" && name != "--version") {
      EXPECT_TRUE(given.contains(name)) << name << " has no row";
    }
  }
}

}  // namespace
}  // namespace kolvane::testing

namespace kolvane::testing {
namespace {

TEST(CliGenTest, FillsRules) {
  // Counters 1 and 2 times 10.
  EXPECT_EQ(RunCli({"gen", "--start", "1", "--end", "2", "--template", "x=_||_;", "--rule1",
                    "_||_*10", "--line-breaks"})
                .out,
            "x=10;\r\nx=20;\r\n");
}

TEST(CliEvalTest, EvaluatesEachArgument) {
  // The expectations fix the precedence. The sign binds before ^, so 2*-3^2 is 2*9 = 18 and -2^2
  // is 4; adjacent factors multiply, so 2*3*4*5 = 120; division by zero and unknown text give ERR.
  const CliResult result =
      RunCli({"eval", "1+2*3", "2*-3^2", "1/3", "-2^2", "2(3)(4)5", "1/0", "abc"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "7\n18\n0.33333333333\n4\n120\nERR\nERR\n");
}

TEST(CliEvalTest, AppliesTheFormatAfterTheFirstColon) {
  // Everything after the first colon is the format. "7:" writes the plain value, a second colon
  // makes the format ERR, and 0.125 rounds to 0.13 with either sign.
  const std::pair<std::string, std::string> kCases[] = {
      {"255:#06x", "0x00ff"},
      {"1/8:.2", "0.13"},
      {"-1/8:.2", "-0.13"},
      {"1234*1000:,", "1,234,000"},
      {"3*1.5\xEF\xBC\x9A.2f", "4.50"},  // the full-width colon, in UTF-8
      {"5:*^7", "***5***"},
      {"7:", "7"},
      {"7:q", "ERR"},
      {"1/3:d", "ERR"},
      {"1/0:03", "ERR"},
      {"7:03:1", "ERR"},
  };
  for (const auto& [expression, value] : kCases) {
    const CliResult result = RunCli({"eval", expression});
    EXPECT_EQ(result.exitCode, 0) << expression;
    EXPECT_EQ(result.out, value + "\n") << expression;
  }
  // Lines of the standard input take a format each, and so do GB18030 bytes.
  EXPECT_EQ(RunCli({"eval"}, "7:03\n255:X\n7\n").out, "007\nFF\n7\n");
  EXPECT_EQ(RunCli({"eval", "--encoding", "gb18030", "2\xA3\xBA+"}).out, "+2\n");
}

TEST(CliEvalTest, DashArgumentsAreExpressionsUnlessTheyAreOptions) {
  // "-5" is an expression. After "--" every argument is one, so "--5" gives 5 and "--help" gives
  // ERR instead of the usage.
  EXPECT_EQ(RunCli({"eval", "-5", "--", "--5", "--help"}).out, "-5\n5\nERR\n");
  EXPECT_EQ(RunCli({"eval", "-2*3"}).out, "-6\n");
  // Texts that only look like options are evaluated, and both give ERR.
  EXPECT_EQ(RunCli({"eval", "--=", "--end="}).out, "ERR\nERR\n");
  // eval's own option without its value is a usage error.
  EXPECT_EQ(RunCli({"eval", "--encoding"}).exitCode, 2);
}

TEST(CliEvalTest, ReadsLinesFromStdin) {
  // A CR ends a line only before a LF, as in what gen --line-breaks writes.
  EXPECT_EQ(RunCli({"eval"}, "1+1\n\n2*3\r\n\r\n7\r\r\n8\r").out, "2\nERR\n6\nERR\nERR\nERR\n");
  EXPECT_EQ(RunCli({"eval"}, "").out, "");
  // Bytes that are not UTF-8 cannot be an expression; later lines still get theirs.
  EXPECT_EQ(RunCli({"eval"}, "\xFF\n5-1\n").out, "ERR\n4\n");
}

TEST(CliTest, FailedReadsAndWritesSayWhatAndWhy) {
  struct FailureCase {
    std::vector<std::string> args;
    CliStreams streams;
    std::string message;
  };
  // Each case leads a stream to something that fails: /dev/full refuses writes with no space left,
  // a directory cannot be read as stdin, a closed stdin has no descriptor, and the unread pipe
  // breaks.
  const FailureCase kCases[] = {
      {{"eval", "1+1"}, {.stdoutPath = "/dev/full"}, "writing the output failed: No space left"},
      {{"--help"}, {.stdoutPath = "/dev/full"}, "writing the usage failed: No space left"},
      {{"gen", "--help"}, {.stdoutPath = "/dev/full"}, "writing the usage failed"},
      {{"eval", "--help"}, {.stdoutPath = "/dev/full"}, "writing the usage failed"},
      {{"--version"}, {.stdoutPath = "/dev/full"}, "writing the version failed: No space left"},
      {{"gen", "--start", "1", "--end", "9", "--template", "x"},
       {.stdoutPath = "/dev/full"},
       "writing the output failed: No space left"},
      {{"eval"}, {.stdinPath = "/tmp"}, "reading the standard input failed: Is a directory"},
      {{"eval"}, {.stdinClosed = true}, "reading the standard input failed: Bad file descriptor"},
      {{"eval", "1+1"}, {.stdoutPipeClosed = true}, "writing the output failed: Broken pipe"},
  };
  for (const auto& [args, streams, message] : kCases) {
    const CliResult result = RunCliWith(args, streams);
    // Every I/O failure ends with status 1 and a message that begins with the program name.
    EXPECT_EQ(result.exitCode, 1) << ::testing::PrintToString(args);
    EXPECT_THAT(result.err, StartsWith("kolvane-cli: " + message))
        << ::testing::PrintToString(args);
  }
}

TEST(CliEvalTest, ReadsGensLinesBack) {
  const CliResult generated =
      RunCli({"gen", "--start", "-2", "--end", "2", "--template", "_|_*3", "--line-breaks"});
  EXPECT_EQ(RunCli({"eval"}, generated.out).out, "-6\n-3\n0\n3\n6\n");
}

// Lines far longer than a read, their ends (a CR LF split between two reads too) at any
// place; the longest holds little more than itself and its value.
TEST(CliEvalTest, ReadsLongLinesWhole) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer keeps freed memory, which hides the program's own";
#endif
  // A 24 MiB number, and a line of 65,535 spaces.
  const std::string number = "1" + Repeated("0", (24u << 20) - 1);
  const std::string spaces = Repeated(" ", (1u << 16) - 1);
  const CliResult baseline = RunCli({"eval"}, "1\n");
  const CliResult result = RunCli({"eval"}, number + "\r\n" + spaces + "\r\n7");
  ASSERT_EQ(result.exitCode, 0);
  // The number comes back unchanged, the blank line gives ERR, and the last "7" is read without a
  // line end.
  EXPECT_TRUE(result.out == number + "\nERR\n7\n");
  const long lineKiB = static_cast<long>(number.size() / 1024);
  // For the 24 MiB line the bound is twice the line plus 4 MiB, 52 MiB above the baseline.
  EXPECT_LT(result.peakKiB - baseline.peakKiB, 2 * lineKiB + 4 * 1024);
}

TEST(CliEvalTest, ManyLinesStayInOrder) {
  std::string input, expected;
  for (int i = 0; i < 20000; ++i) {
    input += std::to_string(i) + "*2\n";
    expected += std::to_string(i * 2) + "\n";
  }
  // Compared as one text, so any lost or reordered line fails.
  EXPECT_EQ(RunCli({"eval"}, input).out, expected);
}

}  // namespace
}  // namespace kolvane::testing
