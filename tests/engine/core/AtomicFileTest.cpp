/*
 * Checks that WriteFileAtomically either replaces a file whole or leaves it as it was with an
 * error. The new content goes to a neighbour named with ".tmp" and is then renamed over the
 * target; the tests break each of these steps in turn and check that no temporary file stays
 * behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/FileRead.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

TEST(AtomicFileTest, ReplacesTheFileWhole) {
  const testing_support::TempDir dir;
  const fs::path file = fs::path(dir.path()) / "state.json";
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(47, 'a'), error)) << error;
  // Shorter than the first content, so any leftover tail of the old 47 bytes would show.
  ASSERT_TRUE(engine::WriteFileAtomically(file, "{}", error)) << error;
  EXPECT_EQ(engine::ReadFileText(file), "{}");
  EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "state.json.tmp"));
}

TEST(AtomicFileTest, AFailureLeavesTheOldFileAndSaysWhy) {
  struct Case {
    const char* what;
    void (*fault)(const fs::path& file);
    const char* reason;
  };
  const Case cases[] = {
      // Every write to /dev/full fails with ENOSPC, as on a full disk.
      {"a full disk",
       [](const fs::path& f) { fs::create_symlink("/dev/full", f.string() + ".tmp"); },
       "cannot write"},
      {"a folder in the way of the rename",
       [](const fs::path& f) {
         // A rename can't put a file in place of a folder, and the entry inside keeps this folder
         // from being empty.
         fs::remove(f);
         fs::create_directories(f / "inside");
       },
       "cannot replace"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing_support::TempDir dir;
    const fs::path file = fs::path(dir.path()) / "consent.json";
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(47, 'a'), error));
    c.fault(file);
    // Taken before the failing write; when the fault has put a folder there, no old text is left
    // to compare.
    const bool folder = fs::is_directory(file);
    EXPECT_FALSE(engine::WriteFileAtomically(file, std::string(10, 'b'), error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    if (!folder) {
      EXPECT_EQ(engine::ReadFileText(file), std::string(47, 'a'));
    }
    // Asks about the link itself: a plain exists would follow it to /dev/full.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".tmp")));
  }
}

TEST(AtomicFileTest, AMissingFolderIsAnError) {
  const testing_support::TempDir dir;
  std::string error;
  // The parent folder isn't created on demand, so the first step already fails.
  EXPECT_FALSE(engine::WriteFileAtomically(fs::path(dir.path()) / "no" / "file.png", "x", error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

}  // namespace
