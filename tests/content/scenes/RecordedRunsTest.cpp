/*
 * Guards the results of headless runs by comparing each printed sheet, byte for byte, with a
 * stored text. Every row of kRuns is played in its own engine and data folder, so no run inherits
 * state from the one before. In record mode the same loop writes the sheets and compares nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "content/scenes/HeadlessRun.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"

namespace {

// A handful of headless runs whose printed sheets are kept in tests/fixtures/runs. A change to
// physics or scoring shows here; when it is meant, record the sheets anew with
// TUMBRA_RECORD_RUNS=1 and read the difference in the commit.
struct RecordedRun {
  // The name inside the fixtures' runs folder, also used as the trace when a run fails.
  const char* file;
  HeadlessRunOptions options;
};

HeadlessRunOptions Options(int level, int doll, int vehicle, int kit, float power,
                           std::uint64_t seed) {
  HeadlessRunOptions options;
  options.level = level;
  options.doll = doll;
  options.vehicle = vehicle;
  options.kit = kit;
  options.power = power;
  options.seed = seed;
  return options;
}

const RecordedRun kRuns[] = {
    {"training_full_power.txt", Options(0, 0, -1, -1, 1.0f, 1)},
    {"half_pipe.txt", Options(2, 0, -1, -1, 0.8f, 7)},
    {"construction_site.txt", Options(3, 5, -1, -1, 0.85f, 42)},
    {"arrow_alley_half_power.txt", Options(7, 12, -1, -1, 0.5f, 99)},
    {"doom_mountain.txt", Options(13, 25, -1, -1, 1.0f, 2024)},
    {"saw_mill_low_power.txt", Options(5, 3, -1, -1, 0.25f, 5)},
};

std::string FixturePath(const char* file) {
  return std::string(TUMBRA_FIXTURES_DIR) + "/runs/" + file;
}

// Binary mode keeps line endings as stored. A file that can't be opened reads as an empty string,
// so a missing fixture shows up as a difference from the sheet.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class RecordedRuns : public testing_support::EngineTest {};

TEST_F(RecordedRuns, PrintTheRecordedSheets) {
  // Only the variable's presence counts, so even TUMBRA_RECORD_RUNS=0 records.
  const bool record = std::getenv("TUMBRA_RECORD_RUNS") != nullptr;
  for (const RecordedRun& run : kRuns) {
    SCOPED_TRACE(run.file);
    testing_support::TempDir folder;
    engine::Application::SetPersistentDataPath(folder.path());
    engine::Engine engine;
    std::string error;
    const auto report = PlayHeadlessRun(run.options, error);
    ASSERT_TRUE(report) << error;
    const std::string sheet = report->Format(run.options);
    if (record) {
      // The temporary stream closes at the end of the statement. It creates the file but not its
      // folder.
      std::ofstream(FixturePath(run.file), std::ios::binary) << sheet;
      continue;
    }
    EXPECT_EQ(sheet, ReadFile(FixturePath(run.file)));
  }
}

}  // namespace
