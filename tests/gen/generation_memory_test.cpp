// Replaces the global allocation functions of this test program, so that a test can make
// large allocations fail the way an exhausted heap makes them fail.

#include <cstdlib>
#include <limits>
#include <new>

#include <gtest/gtest.h>

#include "gen/generation_run.h"

namespace {

std::size_t largestAllocation = std::numeric_limits<std::size_t>::max();

}  // namespace

void* operator new(std::size_t size) {
  if (size <= largestAllocation) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  }
  throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace kolvane {
namespace {

// While it lives, every allocation above `bytes` fails.
class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t bytes) { largestAllocation = bytes; }
  ~AllocationLimit() { largestAllocation = std::numeric_limits<std::size_t>::max(); }
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;
};

GenerationInput Input(std::string templateText, std::string end, std::string rule1 = "") {
  GenerationInput input;
  input.startText = "1";
  input.endText = std::move(end);
  input.templateText = std::move(templateText);
  input.rule1Text = std::move(rule1);
  return input;
}

TEST(GenerationMemoryTest, RunningOutOfMemoryEndsTheRunAsTooLarge) {
  constexpr std::size_t kLimit = 1 << 20;
  const struct {
    const char* where;
    GenerationInput input;
  } cases[] = {
      // 19 bytes a line are reserved up front, for about 11 written.
      {"reserving the output", Input("line _|_", "200000")},
      // 15 bytes a line reserved, 101 written: the output outgrows its reservation.
      {"growing the output", Input("_||_", "20000", "10^100")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    GenerationOutcome outcome;
    {
      const AllocationLimit limit(kLimit);
      outcome = RunGeneration(c.input);
    }
    EXPECT_TRUE(outcome.outputTooLarge);
    EXPECT_FALSE(outcome.HasOutput());
    EXPECT_EQ(outcome.output, "");
    // With memory to spare, the same run is well past the limit.
    const GenerationOutcome unlimited = RunGeneration(c.input);
    ASSERT_TRUE(unlimited.HasOutput());
    EXPECT_GT(unlimited.output.size(), kLimit);
  }
}

// A run whose lines are 20 MB long needs no allocation of even 1 MB: neither the run nor
// the sink holds a whole line, also when the line is filled marker by marker.
TEST(GenerationMemoryTest, ALongLineNeedsNoBufferOfItsLength) {
  struct CountingSink final : OutputSink {
    std::uint64_t bytes = 0;
    bool Append(std::string_view piece) override {
      bytes += piece.size();
      return true;
    }
  };
  std::string markers;
  for (int i = 0; i < 4000; ++i) markers += "_||_|_";
  for (const char* rule : {"10^4999", "10^4999:_<5001"}) {
    SCOPED_TRACE(rule);
    const GenerationInput input = Input(markers, "2", rule);
    CountingSink sink;
    {
      const AllocationLimit limit(1 << 20);
      EXPECT_NO_THROW(EXPECT_TRUE(StreamGeneration(input, sink)));
    }
    EXPECT_EQ(sink.bytes, RunGeneration(input).output.size());
    EXPECT_GT(sink.bytes, 40000000u);
  }
}

}  // namespace
}  // namespace kolvane
