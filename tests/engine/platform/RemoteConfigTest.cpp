/*
 * Tests remote configuration served from a JSON file. A fetch reads the file after a simulated
 * delay, and its values become readable only through a separate activation. The fixture writes the
 * file, builds a config on it and runs both steps; the tests then check conversions, the gap
 * between fetching and activating, and that failures of several kinds leave the active values
 * alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/DesktopRemoteConfig.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::DesktopRemoteConfig;
using engine::FetchTaskState;
using engine::LastFetchStatus;
using testing_support::EngineTest;

class RemoteConfigTest : public EngineTest {
 protected:
  std::string Write(const std::string& text) {
    const std::string path = (std::filesystem::path(dataDir_.path()) / "config.json").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is returned. An existing file is overwritten.
    std::ofstream(path) << text;
    return path;
  }
  DesktopRemoteConfig Make(const std::string& path, bool offline = false) {
    engine::DesktopServiceSettings s;
    s.remoteConfigPath = path;
    s.offline = offline;
    s.responseSeconds = 0.2f;
    return DesktopRemoteConfig(s);
  }
  // Fetches and, on success, activates; returns how the fetch task ended.
  std::optional<FetchTaskState> FetchAndActivate(DesktopRemoteConfig& config) {
    std::optional<FetchTaskState> state;
    config.Fetch(0.0, [&](FetchTaskState s) { state = s; });
    // Runs 20 * 0.02 = 0.4 s, twice the 0.2 s response time set in Make, so the fetch has ended by
    // the next line.
    Frames(20, 0.02f);
    // Looks at the fetch status, not the task state: a task can end as Completed while the status
    // is still Pending, and then nothing is activated.
    if (config.lastFetch().status == LastFetchStatus::Success) config.Activate({});
    Frames(1);
    return state;
  }
};

TEST_F(RemoteConfigTest, ValuesReadAsIntegersOrTextsAndAMissingKeyReadsAsZeroOrEmpty) {
  auto config = Make(Write(R"({"whole": 30, "fraction": 12.9, "negative": -2.5, "flag": true,
                               "digits": "17", "word": "abc", "url": "https://x.test/a"})"));
  ASSERT_EQ(FetchAndActivate(config), FetchTaskState::Completed);
  struct Case {
    const char* key;
    std::int64_t asLong;
    const char* asText;
  };
  const Case cases[] = {
      {"whole", 30, "30"},
      {"fraction", 12, "12.9"},
      {"negative", -2, "-2.5"},
      {"flag", 1, "true"},
      {"digits", 17, "17"},
      {"word", 0, "abc"},
      {"url", 0, "https://x.test/a"},
      {"absent", 0, ""},
  };
  for (const Case& c : cases) {
    // Fractions are cut towards zero, so 12.9 reads as 12 and -2.5 as -2. True reads as 1, digits
    // in a text are parsed, and other texts read as 0.
    EXPECT_EQ(config.GetLong(c.key), c.asLong) << c.key;
    EXPECT_EQ(config.GetString(c.key), c.asText) << c.key;
  }
}

TEST_F(RemoteConfigTest, FetchedValuesApplyOnlyOnceActivated) {
  auto config = Make(Write(R"({"k": 5})"));
  config.Fetch(0.0, {});
  Frames(20, 0.02f);
  // The fetch has ended, but its 5 is not active yet, so the key still reads as missing.
  EXPECT_EQ(config.GetLong("k"), 0);
  bool changed = false;
  config.Activate([&](bool c) { changed = c; });
  Frames(1);
  EXPECT_TRUE(changed);
  EXPECT_EQ(config.GetLong("k"), 5);
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheActiveValues) {
  const std::string path = Write(R"({"k": 5})");
  auto config = Make(path);
  // Makes 5 the active value that each case below must leave in place.
  ASSERT_EQ(FetchAndActivate(config), FetchTaskState::Completed);
  struct Case {
    const char* what;
    const char* fileText;  // null: no file
    DesktopRemoteConfig::Outcome outcome;
    FetchTaskState state;
    LastFetchStatus status;
  };
  const Case cases[] = {
      {"bad json", "{not json", DesktopRemoteConfig::Outcome::ReadFile, FetchTaskState::Faulted,
       LastFetchStatus::Failure},
      {"no file", nullptr, DesktopRemoteConfig::Outcome::ReadFile, FetchTaskState::Faulted,
       LastFetchStatus::Failure},
      {"throttled", R"({"k": 9})", DesktopRemoteConfig::Outcome::Throttled, FetchTaskState::Faulted,
       LastFetchStatus::Failure},
      {"pending", R"({"k": 9})", DesktopRemoteConfig::Outcome::Pending, FetchTaskState::Completed,
       LastFetchStatus::Pending},
      {"canceled", R"({"k": 9})", DesktopRemoteConfig::Outcome::Canceled, FetchTaskState::Canceled,
       LastFetchStatus::Failure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removed first so that the case with a null text really runs without a file, whatever the
    // case before it wrote.
    std::filesystem::remove(path);
    if (c.fileText) Write(c.fileText);
    // Set for each case, because the same config object serves them all.
    config.nextOutcome = c.outcome;
    EXPECT_EQ(FetchAndActivate(config), c.state);
    EXPECT_EQ(config.lastFetch().status, c.status);
    // Three of the cases put 9 in the file, so reading 5 shows that the new value was not taken.
    EXPECT_EQ(config.GetLong("k"), 5);
  }
  auto offline = Make(Write(R"({"k": 7})"), true);
  EXPECT_EQ(FetchAndActivate(offline), FetchTaskState::Faulted);
  // This is a new config with nothing activated before, so it has no earlier value to fall back on
  // and reads 0 instead of 7.
  EXPECT_EQ(offline.GetLong("k"), 0);
}

TEST_F(RemoteConfigTest, TheShippedDefaultHoldsAllSixKeys) {
  auto config = Make("");
  // On failure the path is printed, which tells which file the config tried to read.
  ASSERT_EQ(FetchAndActivate(config), FetchTaskState::Completed) << config.filePath();
  EXPECT_EQ(config.GetLong("game_time_show_ad"), 45);
  EXPECT_EQ(config.GetLong("game_time_show_aoa"), 10);
  EXPECT_EQ(config.GetLong("is_real_blood"), 1);
  EXPECT_EQ(config.GetLong("rate_and_receive"), 1);
  // No cross-promotion until the maker sets its addresses: nothing is fetched.
  EXPECT_EQ(config.GetString("crosspromotion_url_game"), "");
  EXPECT_EQ(config.GetString("image_url_game"), "");
}

}  // namespace
