#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/scenes/PersistentServices.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "foundation/save/CustomFaceFiles.h"
#include "foundation/boot/FirstTime.h"
#include "tests/support/game/FoundationTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class FirstTimeTest : public FoundationTest {
 protected:
  // A launch: a FirstTime with these faces wakes.
  void LaunchWith(std::vector<std::shared_ptr<const engine::Texture>> faces) {
    engine::BuildScope scope;
    engine::GameObject::Create("FirstTime")->AddComponent<FirstTime>().defaultCustomFaces =
        std::move(faces);
  }
  static std::shared_ptr<const engine::Texture> Face(int size) {
    auto texture = engine::Texture::Create(size, size);
    texture->SetPixel32(0, 0, {255, 0, 0, 255});
    return texture;
  }
  fs::path data() const { return dataDir_.path(); }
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
  fs::remove_all(data() / "Custom Face");
  fs::remove_all(data() / "Map Editor");
  now_ += std::chrono::hours(30);
  LaunchWith({Face(8), Face(8)});
  EXPECT_FALSE(fs::exists(data() / "Custom Face"));
  EXPECT_FALSE(fs::exists(data() / "Map Editor"));
  EXPECT_EQ(PlayerPrefs::GetString("LastTimeResetMissionProgress"), "2024-03-07 09:05:00");
}

TEST_F(FirstTimeTest, AnInterruptedSetUpRunsAgainWholeAtTheNextLaunch) {
  std::ofstream(data() / "Custom Face") << "a file where the folder should be";
  LaunchWith({Face(8), Face(8)});
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstPlay"), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("LastTimeResetMissionProgress"));
  EXPECT_TRUE(log_.Contains("runs again"));

  Relaunch();
  fs::remove(data() / "Custom Face");
  LaunchWith({Face(8), Face(8)});
  EXPECT_EQ(FaceFiles(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstPlay"), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("LastTimeResetMissionProgress"));
}

TEST_F(FirstTimeTest, AMissingFaceStopsBeforeTheStamp) {
  LaunchWith({Face(8), nullptr});
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstPlay"), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("LastTimeResetMissionProgress"));
}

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
