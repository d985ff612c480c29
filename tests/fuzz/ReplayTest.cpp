#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/FileRead.h"
#include "fuzz/targets/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

// Every input the fuzzers found a fault with (a crash, a large allocation, a slow case), kept
// in tests/fixtures/fuzz/<target>/, runs through its target again under the sanitizers: a
// regression aborts the test program.
TEST(FuzzReplayTest, EveryKeptInputRunsThroughItsTarget) {
  for (const fuzz::FuzzTarget& target : fuzz::AllTargets()) {
    const fs::path folder = fs::path(TUMBRA_FIXTURES_DIR) / "fuzz" / target.name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    EXPECT_FALSE(inputs.empty()) << "no kept inputs for " << target.name;
    for (const fs::path& input : inputs) {
      SCOPED_TRACE(input.string());
      const auto bytes = engine::ReadFileBytes(input);
      ASSERT_TRUE(bytes);
      target.run(*bytes);
    }
  }
}

}  // namespace
