// Runs a fuzz target once over each file of its corpus, in an ordinary build with the
// work limits the program ships with (the fuzz build shrinks them): every input must pass
// the target's checks, and, without sanitizers, none may take longer than --max-seconds.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTimed = false;
#else
constexpr bool kTimed = true;
#endif

std::vector<std::filesystem::path> CorpusFiles(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Seconds the target takes on the file's bytes.
double Replay(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto start = std::chrono::steady_clock::now();
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::string(argv[2]) != "--max-seconds") {
    std::fprintf(stderr, "usage: %s CORPUS_DIRECTORY --max-seconds SECONDS\n", argv[0]);
    return 2;
  }
  const double maxSeconds = std::atof(argv[3]);
  const std::vector<std::filesystem::path> files = CorpusFiles(argv[1]);
  int slow = 0;
  double slowest = 0;
  for (const auto& file : files) {
    // A failed check aborts: the file's name comes first.
    std::printf("%s ", file.filename().c_str());
    std::fflush(stdout);
    const double seconds = Replay(file);
    std::printf("%.3f s\n", seconds);
    slowest = std::max(slowest, seconds);
    if (kTimed && seconds > maxSeconds) {
      std::printf("SLOW %s: %.3f s\n", file.c_str(), seconds);
      ++slow;
    }
  }
  std::printf("%zu inputs, slowest %.3f s, %d slower than %.1f s\n", files.size(), slowest, slow,
              maxSeconds);
  return files.empty() || slow > 0 ? 1 : 0;
}
