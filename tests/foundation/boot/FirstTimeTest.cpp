/*
 * Checks the one-time set-up that creates the data folders, writes the default custom faces as PNG
 * files and then records that it is done. Each test stages a launch by waking a FirstTime
 * component, then looks at the files on disk and at the saved preferences. The first-play flag and
 * the mission stamp come after the files, so a set-up that fails part way leaves both unset and is
 * repeated at the next launch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "content/scenes/PersistentServices.h"
#include "engine/core/FileRead.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "foundation/boot/FirstTime.h"
#include "foundation/save/CustomFaceFiles.h"
#include "tests/support/game/FoundationTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class FirstTimeTest : public FoundationTest {
 protected:
  // A launch: a FirstTime with these faces wakes.
  void LaunchWith(std::vector<std::shared_ptr<const engine::Texture>> faces) {
    // Holds back waking until the function returns. Without it the component could wake before its
    // faces are assigned.
    engine::BuildScope scope;
    engine::GameObject::Create("FirstTime")->AddComponent<FirstTime>().defaultCustomFaces =
        std::move(faces);
  }
  // One opaque red pixel in the corner marks the picture as coming from here, and the size tells
  // one face from another once it has been read back from disk.
  static std::shared_ptr<const engine::Texture> Face(int size) {
    auto texture = engine::Texture::Create(size, size);
    texture->SetPixel32(0, 0, {255, 0, 0, 255});
    return texture;
  }
  fs::path data() const { return dataDir_.path(); }
  // Needs the folder to exist, since the directory iterator throws when it does not. Files with
  // other extensions are not counted.
  int FaceFiles() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(data() / "Custom Face"))
      n += entry.path().extension() == ".png";
    return n;
  }
};

TEST_F(FirstTimeTest, FirstLaunchCreatesTheFoldersWritesTheFacesAndStampsTheMission) {
  LaunchWith({Face(8), Face(16), Face(4)});
  EXPECT_TRUE(fs::is_directory(data() / "Map Editor"));
  EXPECT_TRUE(fs::is_directory(data() / "Custom Face"));
  ASSERT_EQ(FaceFiles(), 3);
  // Three different sizes, not in ascending order, show that each face lands in the slot matching
  // its place in the list.
  const int sizes[] = {8, 16, 4};
  for (int slot = 0; slot < 3; ++slot) {
    const auto face = engine::Texture::LoadImageFile(CustomFaceFiles::PathOf(slot));
    ASSERT_NE(face, nullptr) << slot;
    EXPECT_EQ(face->width(), sizes[slot]);
    EXPECT_EQ(face->GetPixel32(0, 0).r, 255);
  }
  EXPECT_EQ(CustomFaceFiles::PathOf(1), (data() / "Custom Face" / "face1.png").string());
  EXPECT_EQ(PlayerPrefs::GetString("LastTimeResetMissionProgress"), "2024-03-07 09:05:00");
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstPlay"), 1);
}

TEST_F(FirstTimeTest, SecondLaunchDoesNothing) {
  LaunchWith({Face(8), Face(8)});
  Relaunch();
  // The folders are removed so that a second set-up would betray itself by creating them again.
  // Moving the clock on by 30 hours does the same for the stamp, which would otherwise come out
  // identical.
  fs::remove_all(data() / "Custom Face");
  fs::remove_all(data() / "Map Editor");
  now_ += std::chrono::hours(30);
  LaunchWith({Face(8), Face(8)});
  EXPECT_FALSE(fs::exists(data() / "Custom Face"));
  EXPECT_FALSE(fs::exists(data() / "Map Editor"));
  EXPECT_EQ(PlayerPrefs::GetString("LastTimeResetMissionProgress"), "2024-03-07 09:05:00");
}

TEST_F(FirstTimeTest, AnInterruptedSetUpRunsAgainWholeAtTheNextLaunch) {
  // A plain file under the folder's name makes creating the folder fail. The temporary stream
  // closes at the end of the statement, so the file is on disk before the launch.
  std::ofstream(data() / "Custom Face") << "a file where the folder should be";
  LaunchWith({Face(8), Face(8)});
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstPlay"), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("LastTimeResetMissionProgress"));
  EXPECT_TRUE(log_.Contains("runs again"));

  Relaunch();
  // Clears the obstacle. As the flag was left at 0, this launch goes through the whole set-up and
  // writes both faces.
  fs::remove(data() / "Custom Face");
  LaunchWith({Face(8), Face(8)});
  EXPECT_EQ(FaceFiles(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstPlay"), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("LastTimeResetMissionProgress"));
}

// The first face is good and the second is null, so the failure comes in the middle of the list;
// one usable face is not enough for the set-up to count as done.
TEST_F(FirstTimeTest, AMissingFaceStopsBeforeTheStamp) {
  LaunchWith({Face(8), nullptr});
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstPlay"), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("LastTimeResetMissionProgress"));
}

// A face the build encoded already is written as its bytes stand; a slot whose file is
// missing, cut short or of another size has its face encoded instead.
TEST_F(FirstTimeTest, AnEncodedFaceOfTheRightSizeIsWrittenAsItStands) {
  const testing_support::TempDir baked;
  const auto bakedFile = [&](const char* name) { return (fs::path(baked.path()) / name).string(); };
  // Blue marks the files encoded beforehand, while Face() draws in red, so the colour of a written
  // file tells which source it came from.
  auto blue = engine::Texture::Create(8, 8);
  blue->SetPixel32(0, 0, {0, 0, 255, 255});
  const std::vector<std::uint8_t> blueBytes = blue->EncodeToPNG();
  const std::vector<std::uint8_t> bigBlue = [] {
    auto big = engine::Texture::Create(16, 16);
    big->SetPixel32(0, 0, {0, 0, 255, 255});
    return big->EncodeToPNG();
  }();
  const auto write = [&](const char* name, std::span<const std::uint8_t> bytes) {
    std::ofstream(bakedFile(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  };
  write("whole.png", blueBytes);
  // A PNG ends with a 12-byte IEND chunk, so this cut removes the end marker and leaves the
  // picture data whole. Such a file must still be turned down.
  write("cut.png", std::span(blueBytes).first(blueBytes.size() - 12));
  write("big.png", bigBlue);
  {
    // The inner block ends the build scope, so the component wakes with both lists filled and
    // before the checks below.
    engine::BuildScope scope;
    auto& firstTime = engine::GameObject::Create("FirstTime")->AddComponent<FirstTime>();
    firstTime.defaultCustomFaces = {Face(8), Face(8), Face(8), Face(8)};
    firstTime.defaultCustomFacePngs = {bakedFile("whole.png"), bakedFile("cut.png"),
                                       bakedFile("big.png"), bakedFile("missing.png")};
  }
  ASSERT_EQ(FaceFiles(), 4);
  // Comparing bytes, not pixels, shows that the file was copied and not decoded and encoded again.
  EXPECT_EQ(engine::ReadFileBytes(CustomFaceFiles::PathOf(0)), blueBytes);
  // Each of these slots has to hold the red face of width 8. Had big.png been accepted, slot 2
  // would be 16 wide, and a blue picture would give a red value of 0.
  for (int slot = 1; slot < 4; ++slot) {
    const auto face = engine::Texture::LoadImageFile(CustomFaceFiles::PathOf(slot));
    ASSERT_NE(face, nullptr) << slot;
    EXPECT_EQ(face->width(), 8) << slot;
    EXPECT_EQ(face->GetPixel32(0, 0).r, 255) << slot;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstPlay"), 1);
}

// Uses the real services in place of a hand-made FirstTime, so it covers the faces the game itself
// supplies: two of them, each 256 wide.
TEST_F(FirstTimeTest, TheGamesServicesWriteBothDefaultFacesFromTheArt) {
  {
    engine::BuildScope scope;
    EnsurePersistentServices();
  }
  ASSERT_EQ(FaceFiles(), 2);
  for (int slot = 0; slot < 2; ++slot) {
    const auto face = engine::Texture::LoadImageFile(CustomFaceFiles::PathOf(slot));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->width(), 256);
    EXPECT_GT(face->GetPixel32(128, 128).a, 0);  // drawn
    EXPECT_EQ(face->GetPixel32(0, 0).a, 0);      // the corner stays clear
  }
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstPlay"), 1);
}

}  // namespace
