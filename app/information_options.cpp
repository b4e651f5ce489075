/*
 * Answers the help and version options by writing fixed text to standard output and returning the
 * exit status. Any other command line yields no status, so the caller goes on to open the window.
 */
#include "app/information_options.h"

#include <cstdio>
#include <string_view>

namespace kolvane {
namespace {

constexpr std::string_view kHelp =
    "Usage: kolvane [--help | --version]\n"
    "Opens the Kolvane window, which expands a template over a range of integers.\n"
    "The command line companion is kolvane-cli.\n"
    "\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the name and version and exit\n";

constexpr std::string_view kVersion = "kolvane " KOLVANE_VERSION "\n";

int Print(std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // The flush is checked even after a full write, because buffered output can fail only when
  // flushed; either failure gives status 1.
  if (std::fflush(stdout) == 0 && written) return 0;
  std::perror("kolvane: writing to standard output failed");
  return 1;
}

}  // namespace

std::optional<int> AnswerInformationOption(int argc, const char* const* argv) {
  // Only a lone argument counts: no argument, or "--help" followed by anything else, returns
  // nothing.
  if (argc != 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help" || option == "-h") return Print(kHelp);
  if (option == "--version") return Print(kVersion);
  return std::nullopt;
}

}  // namespace kolvane
