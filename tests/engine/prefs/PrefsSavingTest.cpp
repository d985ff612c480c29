/*
 * Makes saving fail and checks that changes stay in memory, that the stored file keeps its
 * contents, and that a later commit succeeds once the cause is gone. Most failures come from
 * FaultyVfs, whose switches are flipped and whose counters are read while a store is open. Two
 * tests use the operating system instead: a forked child facing a read-only folder, and a tiny
 * tmpfs that is filled up. The PrefsSystem tests call EndOfFrame by hand to count the frames
 * between retries and the notices given.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsSystem.h"
#include "tests/engine/prefs/FaultyVfs.h"
#include "tests/engine/prefs/SqliteFile.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;
using engine::PrefsSystem;

// A store file holding `count` committed keys "k0".. with the values 0..
void Fill(const fs::path& file, int count) {
  PrefsStore store(file);
  for (int i = 0; i < count; ++i) store.SetInt("k" + std::to_string(i), i);
  // A failed ASSERT returns from this helper alone; the calling test carries on.
  ASSERT_TRUE(store.Commit());
}

bool HoldsKeys(const PrefsStore& store, int count) {
  // The default -1 is no stored value, as those start at 0, so a missing key counts as a mismatch.
  for (int i = 0; i < count; ++i)
    if (store.GetInt("k" + std::to_string(i), -1) != i) return false;
  return true;
}

bool NothingSetAside(const fs::path& folder) {
  // Looks at names directly in the folder, without descending into subfolders.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return false;
  return true;
}

class PrefsSavingTest : public ::testing::Test {
 protected:
  fs::path folder() const { return dir_.path(); }
  fs::path file() const { return folder() / "prefs.sqlite"; }

  testing_support::TempDir dir_;
  testing_support::LogCapture log_;
};

// The player's folder is synced at every step that needs it; a scratch data folder (thrown away
// with the process) never is, and still keeps what was committed while it lives.
TEST_F(PrefsSavingTest, OnlyAKeptDataFolderIsSyncedToTheDisk) {
  // The data path is shared by the whole process, so it is put back at the end of the test.
  const std::string before = engine::Application::persistentDataPath();
  for (const engine::DataFolder kind : {engine::DataFolder::Kept, engine::DataFolder::Scratch}) {
    const bool scratch = kind == engine::DataFolder::Scratch;
    SCOPED_TRACE(scratch ? "scratch" : "kept");
    const testing_support::TempDir dir;
    engine::Application::SetPersistentDataPath(dir.path(), kind);
    const fs::path path = fs::path(dir.path()) / "prefs.sqlite";
    // Made anew for each kind, so the sync count starts over, and made before Fill, so that
    // creating the file is counted too.
    prefs_test::FaultyVfs vfs;
    Fill(path, 3);
    {
      PrefsStore store(path);
      store.SetInt("k3", 3);
      ASSERT_TRUE(store.Commit());
    }
    // Compares two truths: a kept folder needs at least one sync, a scratch folder exactly none.
    EXPECT_EQ(vfs.syncs > 0, !scratch) << vfs.syncs << " syncs";
    const PrefsStore reopened(path);
    EXPECT_TRUE(HoldsKeys(reopened, 4));
  }
  engine::Application::SetPersistentDataPath(before);
}

TEST_F(PrefsSavingTest, AFullDiskKeepsTheValuesInMemoryAndTheCommitLandsOnceThereIsRoom) {
  Fill(file(), 20);
  prefs_test::FaultyVfs vfs;
  {
    PrefsStore store(file());
    ASSERT_TRUE(HoldsKeys(store, 20));
    // The disk fills up after the store has opened and loaded, so the failure strikes the commit
    // and not the opening.
    vfs.diskFull = true;
    store.SetInt("k20", 20);
    store.DeleteKey("k0");
    EXPECT_FALSE(store.Commit());
    // Shows that the commit failed on a refused write and not for some other reason before it.
    EXPECT_GT(vfs.refusedWrites, 0);
    EXPECT_TRUE(store.savingStopped());
    EXPECT_EQ(store.GetInt("k20"), 20);
    EXPECT_FALSE(store.HasKey("k0"));
    EXPECT_FALSE(store.Commit()) << "still full";
    vfs.diskFull = false;
    // No setter runs between the failures and this call, so what lands is the change kept since
    // the first attempt: k20 added and k0 deleted.
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(store.savingStopped());
  }
  EXPECT_TRUE(log_.Contains("saving failed"));
  EXPECT_TRUE(log_.Contains("works again"));
  EXPECT_TRUE(NothingSetAside(folder()));
  const PrefsStore reopened(file());
  EXPECT_EQ(reopened.GetInt("k20"), 20);
  EXPECT_FALSE(reopened.HasKey("k0"));
  EXPECT_EQ(reopened.GetInt("k19"), 19);
}

TEST_F(PrefsSavingTest, AFileThatFailsToReadIsLeftInPlaceAndNeverOverwritten) {
  Fill(file(), 5);
  const std::string before = prefs_test::ReadBytes(file());
  {
    prefs_test::FaultyVfs vfs;
    // Set before the store opens, so that loading itself fails. A read error says nothing about
    // the contents, which is why the file must not be treated as damaged.
    vfs.readsFail = true;
    PrefsStore store(file());
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.savingStopped());
    store.SetInt("new", 1);
    EXPECT_FALSE(store.Commit());
  }
  EXPECT_FALSE(log_.Contains("moved it to"));
  EXPECT_TRUE(NothingSetAside(folder()));
  EXPECT_TRUE(prefs_test::ReadBytes(file()) == before);
}

TEST_F(PrefsSavingTest, TheSystemRetriesEverySecondOfFramesAndTellsThePlayerOnce) {
  Fill(file(), 3);
  prefs_test::FaultyVfs vfs;
  PrefsSystem system(file());
  int told = 0;
  // The signal is static and outlives this test, while the lambda refers to the local counter, so
  // it has to be unsubscribed before the test returns.
  engine::SubscriptionId id = PrefsSystem::savingStopped().Subscribe([&] { ++told; });
  vfs.diskFull = true;
  system.store().SetInt("late", 7);
  // The first failed frame tries at once and gives the notice; waiting starts after it.
  system.EndOfFrame();
  const int writesAfterFirstTry = vfs.refusedWrites;
  EXPECT_GT(writesAfterFirstTry, 0);
  EXPECT_EQ(told, 1);
  // These kRetryFrames calls must write nothing, and the one after them tries again, so attempts
  // lie kRetryFrames + 1 calls apart.
  for (int frame = 0; frame < PrefsSystem::kRetryFrames; ++frame) system.EndOfFrame();
  EXPECT_EQ(vfs.refusedWrites, writesAfterFirstTry) << "retried before a second had passed";
  system.EndOfFrame();
  EXPECT_GT(vfs.refusedWrites, writesAfterFirstTry);
  vfs.diskFull = false;
  // The <= makes kRetryFrames + 1 calls, a full wait plus the retry that succeeds.
  for (int frame = 0; frame <= PrefsSystem::kRetryFrames; ++frame) system.EndOfFrame();
  EXPECT_FALSE(system.store().dirty());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(std::count_if(log_.lines().begin(), log_.lines().end(),
                          [](const std::string& line) {
                            return line.find("Progress is not being saved") != std::string::npos;
                          }),
            1);
  PrefsSystem::savingStopped().Unsubscribe(id);
  EXPECT_EQ(PrefsStore(file()).GetInt("late"), 7);
}

TEST_F(PrefsSavingTest, ANoticeRaisedBeforeAnyoneListensWaitsForTheFirstListener) {
  // An empty file stands where the folder should be, so opening a path below it fails whatever
  // rights the process has.
  prefs_test::WriteBytes(folder() / "blocker", "");
  PrefsSystem system(folder() / "blocker" / "prefs.sqlite");  // the folder is a file
  system.EndOfFrame();
  int told = 0;
  engine::SubscriptionId id = PrefsSystem::savingStopped().Subscribe([&] { ++told; });
  // The first of these frames delivers the waiting notice; the second must not repeat it.
  system.EndOfFrame();
  system.EndOfFrame();
  EXPECT_EQ(told, 1);
  PrefsSystem::savingStopped().Unsubscribe(id);
}

// Runs `check` in a child process that cannot write `folder` (the folder made read-only, and
// root's right to write anyway dropped); returns its exit code.
int RunInReadOnlyFolder(const fs::path& folder, int (*check)(const fs::path& folder)) {
  // Reading and entering stay allowed, so the child can still open files in the folder; creating
  // or renaming there is what fails.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const pid_t child = fork();
  if (child == 0) {
    // Root ignores permission bits. The group goes first, because after setuid the process has
    // lost the right to change it. Code 90 stays apart from the numbers the check returns.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    // _exit leaves without running exit handlers or flushing output buffers copied from the
    // parent, which would otherwise act twice.
    _exit(check(folder));
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Write access must be back before the fixture removes its folder. A child that was killed by a
  // signal yields 100.
  fs::permissions(folder, fs::perms::owner_all);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST_F(PrefsSavingTest, AReadOnlyFolderShowsTheStoredProgressAndLeavesTheFileAsItIs) {
  Fill(file(), 20);
  // Others may read the file, since the child may run as a user who does not own it.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  const std::string before = prefs_test::ReadBytes(file());
  // A failed expectation in the child would not reach the parent's results, so findings travel as
  // exit codes. The lambda captures nothing, as it has to convert to a plain function pointer.
  const int code = RunInReadOnlyFolder(folder(), [](const fs::path& dir) {
    PrefsStore store(dir / "prefs.sqlite");
    if (!HoldsKeys(store, 20)) return 1;
    if (store.persistent() || !store.savingStopped()) return 2;
    store.SetInt("k0", 99);
    if (store.Commit() || store.GetInt("k0") != 99) return 3;
    return 0;
  });
  EXPECT_EQ(code, 0) << "1: values not read, 2: not read-only, 3: change not kept in memory";
  EXPECT_TRUE(NothingSetAside(folder()));
  EXPECT_TRUE(prefs_test::ReadBytes(file()) == before);
  EXPECT_TRUE(HoldsKeys(PrefsStore(file()), 20));
}

// A small disk of its own: a tmpfs mounted over a folder, where the test may mount one.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& where) : where_(where) {
    // Mounting takes privileges many test runs lack, so failure is recorded for the caller to ask
    // about.
    mounted_ = mount("tmpfs", where.c_str(), "tmpfs", 0, "size=256k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount(where_.c_str());
  }
  // A copy would unmount the same folder a second time.
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  // Writes a file until the disk is full.
  void FillUp(const fs::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const std::string block(4096, 'x');
    // Ends at the first write that fails, which sets the stream's error state.
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }

 private:
  fs::path where_;
  bool mounted_ = false;
};

TEST_F(PrefsSavingTest, OnARealFullDiskNothingIsSetAsideOrLost) {
  // Declared first, so it unmounts after the stores below have closed, as an open file would make
  // umount fail, and before the fixture removes the folder.
  const SmallDisk disk(folder());
  if (!disk.mounted())
    GTEST_SKIP() << "no tmpfs can be mounted here (the file layer test covers it)";
  // Three separate openings leave k0 to k2 with the values 0 to 2, the form HoldsKeys expects.
  for (int run = 0; run < 3; ++run) {
    PrefsStore store(file());
    store.SetInt("k" + std::to_string(run), run);
  }
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(folder() / "consent.json", std::string(47, 'c'), error));
  disk.FillUp(folder() / "filler");
  {
    PrefsStore store(file());
    EXPECT_TRUE(HoldsKeys(store, 3));
    // Keys k3 to k199 bring almost 20 kB of text, which needs pages the full disk cannot supply.
    for (int i = 3; i < 200; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'v'));
    EXPECT_FALSE(store.Commit());
    EXPECT_TRUE(store.savingStopped());
    // Replacing a file atomically needs room for the new one first; without it the old 47 bytes
    // must remain.
    EXPECT_FALSE(engine::WriteFileAtomically(folder() / "consent.json", "{}", error));
    EXPECT_EQ(prefs_test::ReadBytes(folder() / "consent.json"), std::string(47, 'c'));
    fs::remove(folder() / "filler");
    EXPECT_TRUE(store.Commit());
  }
  EXPECT_TRUE(NothingSetAside(folder()));
  EXPECT_TRUE(HoldsKeys(PrefsStore(file()), 3));
  EXPECT_EQ(PrefsStore(file()).GetString("k199"), std::string(100, 'v'));
}

}  // namespace
