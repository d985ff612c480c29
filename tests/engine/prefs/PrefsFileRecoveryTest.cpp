/*
 * Points PrefsStore at paths it cannot use as they are and checks what becomes of them. A file
 * with damaged contents or a foreign layout is moved to a numbered name beside it, and a new store
 * takes its place. A path that cannot be opened at the moment, being locked, a folder or below a
 * missing folder, is left alone while the store runs in memory. The tests prepare the path, open a
 * store on it, then look at the store's state, the captured log and the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/SqliteFile.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;

class PrefsFileRecoveryTest : public ::testing::Test {
 protected:
  fs::path file() const { return fs::path(dir_.path()) / "prefs.sqlite"; }
  fs::path aside(int n) const {
    return fs::path(dir_.path()) / ("prefs.sqlite.corrupt-" + std::to_string(n));
  }

  testing_support::TempDir dir_;
  testing_support::LogCapture log_;
};

// A sound store file with enough rows to span many pages.
void MakeStore(const fs::path& file) {
  // Rows of some 55 bytes, 2000 of them, come to more than 100 kB. The store saves them when it
  // closes at the end of the function.
  PrefsStore store(file);
  for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(50, 'v'));
}

TEST_F(PrefsFileRecoveryTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& file);
  };
  const Case kCases[] = {
      {"garbage bytes",
       [](const fs::path& f) { prefs_test::WriteBytes(f, std::string(5000, '\x5a') + "junk"); }},
      {"damaged page",
       [](const fs::path& f) {
         MakeStore(f);
         std::fstream out(f, std::ios::binary | std::ios::in | std::ios::out);
         // Byte 12308 lies 20 bytes into the fourth 4096-byte block, so SQLite's file header stays
         // intact and the damage sits deeper in the file.
         out.seekp(4096 * 3 + 20);
         out << std::string(256, '\xde');
       }},
      {"foreign table",
       [](const fs::path& f) { prefs_test::Exec(f, "CREATE TABLE prefs (name TEXT)"); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder. A copy left from the previous case would push the next bad file
    // to number 2, and the checks on aside(1) would look at the wrong file.
    fs::remove_all(file());
    fs::remove_all(aside(1));
    log_.Clear();
    c.make(file());
    const std::string before = prefs_test::ReadBytes(file());
    {
      // The scope closes the store, which saves "fresh" before the file is examined.
      PrefsStore store(file());
      EXPECT_TRUE(store.persistent());
      EXPECT_FALSE(store.HasKey("key1"));
      store.SetInt("fresh", 1);
    }
    EXPECT_TRUE(log_.Contains("moved it to " + aside(1).string()));
    ASSERT_TRUE(fs::exists(aside(1)));
    EXPECT_TRUE(prefs_test::ReadBytes(aside(1)) == before) << "the bad file was changed";
    EXPECT_EQ(prefs_test::IntegrityCheck(file()), "ok");
    EXPECT_EQ(PrefsStore(file()).GetInt("fresh"), 1);
  }
}

TEST_F(PrefsFileRecoveryTest, EachBadFileGetsItsOwnName) {
  for (int n = 1; n <= 3; ++n) {
    prefs_test::WriteBytes(file(), "bad file " + std::to_string(n));
    // Each round's store closes before the next round truncates its file, so rounds 2 and 3 spoil
    // a file that had just been a working store.
    PrefsStore store(file());
    EXPECT_TRUE(store.persistent());
  }
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(prefs_test::ReadBytes(aside(n)), "bad file " + std::to_string(n));
  }
}

TEST_F(PrefsFileRecoveryTest, FileHeldByAnotherProcessIsLeftInPlace) {
  // A rollback-journal database under an exclusive lock cannot even be read.
  ASSERT_EQ(prefs_test::Exec(file(),
                             "PRAGMA journal_mode=DELETE;"
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER "
                             "NOT NULL, value) WITHOUT ROWID;"
                             "INSERT INTO prefs VALUES ('kept', 0, 3)"),
            "");
  {
    // Declared before the store and so destroyed after it: the lock still holds while the store
    // closes.
    const prefs_test::Connection holder = prefs_test::Lock(file());
    PrefsStore store(file());
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.savingStopped());
    store.SetInt("in memory", 1);
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.GetInt("in memory"), 1);
  }
  EXPECT_TRUE(log_.Contains("kept in memory only"));
  EXPECT_FALSE(fs::exists(aside(1)));
  EXPECT_EQ(PrefsStore(file()).GetInt("kept"), 3);
}

TEST_F(PrefsFileRecoveryTest, AFolderInTheFilesPlaceIsLeftAlone) {
  // The folder is not empty, so its child also shows that nothing was cleared out of it.
  fs::create_directories(file() / "inside");
  {
    PrefsStore store(file());
    EXPECT_FALSE(store.persistent());
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Commit());
  }
  EXPECT_TRUE(log_.Contains("kept in memory only"));
  EXPECT_FALSE(fs::exists(aside(1)));
  EXPECT_TRUE(fs::exists(file() / "inside"));
}

TEST_F(PrefsFileRecoveryTest, MissingFolderRunsInMemory) {
  const fs::path nowhere = fs::path(dir_.path()) / "no" / "such" / "prefs.sqlite";
  PrefsStore store(nowhere);
  EXPECT_FALSE(store.persistent());
  store.SetInt("a", 2);
  EXPECT_EQ(store.GetInt("a"), 2);
  EXPECT_TRUE(log_.Contains("kept in memory only"));
  EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
