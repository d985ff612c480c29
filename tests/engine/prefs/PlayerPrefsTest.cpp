/*
 * Tests the player preferences from a change in memory to the file on disk. Changes are visible to
 * the game at once, but are committed at the end of a frame, by Save, by opening another folder or
 * at shutdown. The fixture opens a second store on the same file to see what has really been
 * committed. Other tests cover the cases where values stay in memory only: a scratch folder, no
 * folder, an unusable one, or no engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefsStore;

class PlayerPrefsTest : public testing_support::EngineTest {
 protected:
  fs::path file() const { return fs::path(dataDir_.path()) / PlayerPrefs::kFileName; }
  // What another reader of the file sees now.
  int StoredInt(const std::string& key) const { return PrefsStore(file()).GetInt(key, -1); }
};

TEST_F(PlayerPrefsTest, ChangesReachTheFileAtTheEndOfTheFrame) {
  PlayerPrefs::SetInt("Coin", 120);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 120);
  // The fallback of -1 shows that the key is not in the file yet, although the game already reads
  // 120.
  EXPECT_EQ(StoredInt("Coin"), -1);
  Frames(1);
  EXPECT_EQ(StoredInt("Coin"), 120);

  PlayerPrefs::DeleteKey("Coin");
  // A deletion waits for the end of the frame just as a write does.
  EXPECT_EQ(StoredInt("Coin"), 120);
  Frames(1);
  EXPECT_EQ(StoredInt("Coin"), -1);
}

TEST_F(PlayerPrefsTest, AScratchDataFolderKeepsThemInMemoryOnly) {
  engine::Application::SetPersistentDataPath(dataDir_.path(), engine::DataFolder::Scratch);
  PlayerPrefs::SetInt("Coin", 120);
  Frames(2);
  // Even an explicit Save must not create the file for a scratch folder.
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 120);
  EXPECT_FALSE(PlayerPrefs::store().persistent());
  EXPECT_FALSE(fs::exists(file()));
  // Puts the fixture's folder back as an ordinary, persistent one.
  engine::Application::SetPersistentDataPath(dataDir_.path());
}

TEST_F(PlayerPrefsTest, SaveWritesAtOnce) {
  PlayerPrefs::SetInt("Energy", 3);
  PlayerPrefs::Save();
  EXPECT_EQ(StoredInt("Energy"), 3);
}

TEST_F(PlayerPrefsTest, ValuesSurviveARelaunch) {
  PlayerPrefs::SetInt("Sound", 0);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  PlayerPrefs::SetString("Ticket", "2017:12:20:00:00:00");
  Frames(2);
  PlayerPrefs::SetString("BestScore", " 0:1200");  // not yet committed: shutdown keeps it
  Relaunch();
  // The fallback of 1 differs from the stored 0, so a lost value could not pass for a kept one.
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("Ticket"), "2017:12:20:00:00:00");
  EXPECT_EQ(PlayerPrefs::GetString("BestScore"), " 0:1200");
  EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));

  PlayerPrefs::DeleteAll();
  // No frame runs between DeleteAll and the relaunch, so the deletion too must be committed by the
  // shutdown.
  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
  EXPECT_EQ(PlayerPrefs::GetString("Ticket", "none"), "none");
}

TEST_F(PlayerPrefsTest, WithoutADataFolderTheStoreIsInMemory) {
  engine::Application::SetPersistentDataPath("");
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_FALSE(PlayerPrefs::store().persistent());
  EXPECT_FALSE(fs::exists(file()));
  // Counts the log lines instead of only looking for one: two changes and a frame must give a
  // single note.
  int notes = 0;
  for (const std::string& line : log_.lines()) {
    notes += line.find("kept in memory only") != std::string::npos;
  }
  EXPECT_EQ(notes, 1);
}

TEST_F(PlayerPrefsTest, OpenSwitchesFilesKeepingPendingChanges) {
  PlayerPrefs::SetInt("first", 1);
  const fs::path other = fs::path(dataDir_.path()) / "other" / "folder";
  EXPECT_TRUE(PlayerPrefs::Open(other));
  // The pending change goes to the old file before the switch, and the new store does not inherit
  // it, as the next line checks.
  EXPECT_EQ(StoredInt("first"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("first"));
  PlayerPrefs::SetInt("second", 2);
  Frames(1);
  // The nested folders did not exist before, so Open has to create them.
  EXPECT_EQ(PrefsStore(other / PlayerPrefs::kFileName).GetInt("second"), 2);
}

TEST_F(PlayerPrefsTest, UnusableFolderFallsBackToMemory) {
  const fs::path notAFolder = fs::path(dataDir_.path()) / "file";
  { std::ofstream(notAFolder) << "x"; }
  // The path names an ordinary file, so no folder can be made there; Open returns false, and the
  // values set afterwards still work from memory.
  EXPECT_FALSE(PlayerPrefs::Open(notAFolder));
  PlayerPrefs::SetInt("a", 1);
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_TRUE(log_.Contains("kept in memory only"));
}

TEST(PlayerPrefsWithoutAnEngine, KeepsValuesInMemory) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  // The rest only means something without an engine, so one left alive by another test stops this
  // one here.
  ASSERT_FALSE(engine::Engine::exists());
  EXPECT_FALSE(PlayerPrefs::Open(dir.path()));
  EXPECT_TRUE(log.Contains("needs an Engine"));
  PlayerPrefs::SetInt("detached", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("detached"), 3);
  EXPECT_FALSE(PlayerPrefs::store().persistent());
  EXPECT_FALSE(fs::exists(fs::path(dir.path()) / PlayerPrefs::kFileName));
}

}  // namespace
