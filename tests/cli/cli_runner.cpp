/*
 * Runs the built command line program as a child process for the tests, with its standard streams
 * led to private temporary files or to what CliStreams asks for. Run writes the input to a file,
 * forks, and in the child stacks the default redirections before the requested ones so that the
 * requested ones win. It then waits with wait4 to get the child's exit status and peak memory, and
 * reads the output files back by path. Each TempFile sits in its own TempFolder, which removes it
 * when the test is done.
 */
#include "cli_runner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kolvane::testing {

TempFolder::TempFolder()
    : path_((std::filesystem::temp_directory_path() / "kolvane-cli-test-XXXXXX").string()) {
  // mkdtemp replaces the XXXXXX in path_ in place and creates the folder; every test depends on
  // it, so a failure aborts.
  if (mkdtemp(path_.data()) == nullptr) std::abort();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {

// A file, in a folder of its own, that lives as long as the object.
class TempFile {
 public:
  // folder_ is declared before path_, so it already exists when path_ is built from it; O_EXCL
  // refuses a file that is already there.
  TempFile() : path_(folder_.PathOf("stream")) {
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  }
  ~TempFile() { close(fd_); }
  int fd() const { return fd_; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  TempFolder folder_;
  std::string path_;
  int fd_;
};

// Points `fd` at the file at `path`, opened with `flags`.
void Redirect(int fd, const std::string& path, int flags) {
  const int opened = open(path.c_str(), flags);
  dup2(opened, fd);
  close(opened);
}

CliResult Run(const std::vector<std::string>& args, const std::string& input,
              const CliStreams& streams) {
  TempFile in, out, err;
  // A short write gives the default result, whose exit code is -1.
  if (write(in.fd(), input.data(), input.size()) != static_cast<ssize_t>(input.size())) return {};
  // The child inherits this descriptor with its offset, so it is rewound for the program to read
  // the input from the start.
  lseek(in.fd(), 0, SEEK_SET);

  std::vector<char*> argv;
  std::string program = KOLVANE_CLI_PATH;
  argv.push_back(program.data());
  // execv takes non-const char*, so the arguments are copied into writable strings that outlive
  // the call.
  std::vector<std::string> copies(args);
  for (auto& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The reading end closes before the program starts, so that every write meets no reader.
  int pipeEnds[2] = {-1, -1};
  if (streams.stdoutPipeClosed) {
    if (pipe(pipeEnds) != 0) return {};
    close(pipeEnds[0]);
  }
  const pid_t pid = fork();
  if (pid == 0) {
    // Defaults first; the optional redirections below replace them, and closing stdin comes after
    // any stdinPath.
    dup2(in.fd(), 0);
    dup2(out.fd(), 1);
    dup2(err.fd(), 2);
    if (!streams.stdinPath.empty()) Redirect(0, streams.stdinPath, O_RDONLY);
    if (streams.stdinClosed) close(0);
    if (!streams.stdoutPath.empty()) Redirect(1, streams.stdoutPath, O_WRONLY);
    if (streams.stdoutPipeClosed) {
      // An ignored signal stays ignored across execv, so a write to the dead pipe fails with EPIPE
      // instead of killing the program.
      signal(SIGPIPE, SIG_IGN);
      dup2(pipeEnds[1], 1);
      close(pipeEnds[1]);
    }
    setenv("LANG", "C.UTF-8", 1);
    // LC_ALL and LC_CTYPE would override LANG, so they are removed.
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    execv(argv[0], argv.data());
    // _exit leaves the parent's buffers and exit handlers alone when execv fails.
    _exit(127);
  }
  // After this the child holds the only write end.
  if (streams.stdoutPipeClosed) close(pipeEnds[1]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  CliResult result;
  // ru_maxrss of the waited child, counted in KiB on Linux.
  result.peakKiB = usage.ru_maxrss;
  // A child killed by a signal reports -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = out.Read();
  result.err = err.Read();
  return result;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& input) {
  return Run(args, input, {});
}

CliResult RunCliWith(const std::vector<std::string>& args, const CliStreams& streams) {
  return Run(args, "", streams);
}

}  // namespace kolvane::testing
