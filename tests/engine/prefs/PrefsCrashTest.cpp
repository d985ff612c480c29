#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/SqliteFile.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

constexpr int kSlots = 64;
constexpr int kMaxFrames = 100000;

std::string FrameKey(int frame) {
  return "frame/" + std::to_string(frame);
}
std::string FrameText(int frame) {
  return std::string(300, static_cast<char>('a' + frame % 26));
}

// The child: every frame rewrites all slots with the frame number, adds one key of its own,
// lets the frame commit, then reports the frame through the pipe. Runs until killed.
[[noreturn]] void WriteFramesUntilKilled(const fs::path& dataDir, int reportFd) {
  engine::Engine engine;
  PlayerPrefs::Open(dataDir);
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    for (int slot = 0; slot < kSlots; ++slot) {
      PlayerPrefs::SetInt("slot " + std::to_string(slot), frame * kSlots + slot);
    }
    PlayerPrefs::SetString(FrameKey(frame), FrameText(frame));
    PlayerPrefs::SetInt("frame", frame);
    engine.Frame(1.0f / 60.0f);
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) break;
  }
  _exit(1);
}

// Kills the writer once it has reported `killAfter` committed frames; returns the last
// frame it reported (every one of them was committed before it was reported).
int RunAndKill(const fs::path& dataDir, int killAfter) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    WriteFramesUntilKilled(dataDir, fds[1]);
  }
  close(fds[1]);
  int last = -1;
  int frame = 0;
  bool killed = false;
  while (read(fds[0], &frame, sizeof frame) == sizeof frame) {
    last = frame;
    if (!killed && last + 1 >= killAfter) {
      kill(child, SIGKILL);
      killed = true;
    }
  }
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
  return last;
}

TEST(PrefsCrash, KillDuringABurstOfWritesKeepsEveryCommittedFrame) {
  for (const int killAfter : {1, 7, 60}) {
    SCOPED_TRACE(killAfter);
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    const fs::path file = fs::path(dir.path()) / PlayerPrefs::kFileName;

    const int last = RunAndKill(dir.path(), killAfter);
    ASSERT_GE(last, killAfter - 1);

    EXPECT_EQ(prefs_test::IntegrityCheck(file), "ok");
    engine::PrefsStore store(file);
    ASSERT_TRUE(store.persistent());
    EXPECT_FALSE(log.Contains("moved it to"));
    // The frame in flight at the kill landed whole or not at all.
    const int stored = store.GetInt("frame", -1);
    EXPECT_GE(stored, last);
    EXPECT_LE(stored, last + 1);
    for (int slot = 0; slot < kSlots; ++slot) {
      EXPECT_EQ(store.GetInt("slot " + std::to_string(slot), -1), stored * kSlots + slot);
    }
    for (int frame = 0; frame <= stored; ++frame) {
      EXPECT_EQ(store.GetString(FrameKey(frame)), FrameText(frame)) << frame;
    }
    EXPECT_FALSE(store.HasKey(FrameKey(stored + 1)));
  }
}

}  // namespace
