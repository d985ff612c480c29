/*
 * Checks when the embedded board creates its file. In a scratch data folder the file waits for the
 * first read, and the upkeep asked for before then waits with it; in a kept folder the file is
 * there as soon as the store is made. The completions note their names in one list, which shows
 * the order in which the work was done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Application.h"
#include "tests/support/EngineTest.h"
#include "versus/leaderboard/EmbeddedLeaderboardStore.h"

namespace {

namespace fs = std::filesystem;

class ScratchBoardTest : public testing_support::EngineTest {
 protected:
  fs::path file() const { return fs::path(dataDir_.path()) / EmbeddedLeaderboardStore::kFileName; }
  std::unique_ptr<EmbeddedLeaderboardStore> Store() const {
    // The random source returns the low bound, so the seeded cups are the same on each run.
    return std::make_unique<EmbeddedLeaderboardStore>(file(), "me",
                                                      [](int low, int) { return low; });
  }
  // Asks for the upkeep a start asks for; each call's name goes to `calls` when done.
  void StartUpkeep(LeaderboardStore& store) {
    store.DriftIfDue(
        [this](const auto& error) { calls_.push_back(error ? "drift failed" : "drift"); });
    store.SeedOnce([this](const auto& error) { calls_.push_back(error ? "seed failed" : "seed"); });
  }
  std::size_t ReadTop(LeaderboardStore& store) {
    std::size_t rows = 0;
    store.ReadTop([&](const auto& result) {
      calls_.push_back("read");
      // A failed read leaves `rows` at 0, so comparing with 50 also checks for success.
      if (const auto* top = std::get_if<std::vector<BoardRow>>(&result)) rows = top->size();
    });
    Frames(2);
    return rows;
  }
  // A member, since completions may run after the method that asked for them has returned.
  std::vector<std::string> calls_;
};

TEST_F(ScratchBoardTest, AScratchBoardIsBuiltOnlyWhenFirstUsed) {
  // The folder's kind must be set before the store is made.
  engine::Application::SetPersistentDataPath(dataDir_.path(), engine::DataFolder::Scratch);
  {
    auto unused = Store();
    StartUpkeep(*unused);
    Frames(2);
  }
  EXPECT_FALSE(fs::exists(file()));
  // A store dropped without a read does not report its waiting upkeep as done.
  EXPECT_TRUE(calls_.empty());

  auto used = Store();
  StartUpkeep(*used);
  Frames(2);
  EXPECT_FALSE(fs::exists(file()));
  // The read creates the file and runs the waiting drift and seeding first; otherwise it would
  // find no rows.
  EXPECT_EQ(ReadTop(*used), 50u);  // seeded before the read
  EXPECT_EQ(calls_, (std::vector<std::string>{"drift", "seed", "read"}));
  EXPECT_TRUE(fs::exists(file()));
  // The path and kind belong to the application, not to this fixture, so the default kind is put
  // back.
  engine::Application::SetPersistentDataPath(dataDir_.path());
}

TEST_F(ScratchBoardTest, AKeptBoardIsBuiltAtOnce) {
  auto store = Store();
  EXPECT_TRUE(fs::exists(file()));
  StartUpkeep(*store);
  Frames(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"drift", "seed"}));
  EXPECT_EQ(ReadTop(*store), 50u);
}

}  // namespace
