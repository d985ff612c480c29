/*
 * Covers application-wide services on a running test engine: pause messages to components,
 * readable type names, loading of registered assets, the scratch test for file paths, and the
 * language override. The tests set application state through static calls or the fixture's engine,
 * then read the effect back through the public interface.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class PauseListener : public Component {
 public:
  // Keeps the flags in order of arrival, so a missing, doubled or swapped call shows up.
  std::vector<bool> seen;
  void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

struct TuningAsset {
  float force = 0;
  static std::shared_ptr<TuningAsset> FromJson(const nlohmann::json& json) {
    auto asset = std::make_shared<TuningAsset>();
    // A document without the key gives 0 rather than an error.
    asset->force = json.value("force", 0.0f);
    return asset;
  }
};

class ApplicationTest : public testing_support::EngineTest {};

TEST_F(ApplicationTest, PauseAndResumeReachActiveComponentsOnly) {
  auto& active = GameObject::Create("on")->AddComponent<PauseListener>();
  GameObject* off = GameObject::Create("off");
  auto& inactive = off->AddComponent<PauseListener>();
  off->SetActive(false);
  engine_->SetApplicationPaused(true);
  engine_->SetApplicationPaused(false);
  EXPECT_EQ(active.seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(inactive.seen.empty());
}

TEST_F(ApplicationTest, ReadableTypeNames) {
  // The name comes without its namespaces, the unnamed one included.
  EXPECT_EQ(TypeName<PauseListener>(), "PauseListener");
  EXPECT_EQ(TypeName<engine::GameObject>(), "GameObject");
  EXPECT_EQ(GameObject::Create("x")->AddComponent<PauseListener>().typeName(), "PauseListener");
}

TEST_F(ApplicationTest, SettingsAssetsLoadAndAMissingOneIsTriedAgain) {
  // This miss must not be remembered, since the same path has to load once it is registered below.
  EXPECT_EQ(Resources::Load<TuningAsset>("SO/TuningAsset"), nullptr);
  Resources::Register("SO/TuningAsset", nlohmann::json{{"force", 12.5}});
  auto asset = Resources::Load<TuningAsset>("SO/TuningAsset");
  ASSERT_NE(asset, nullptr);
  EXPECT_FLOAT_EQ(asset->force, 12.5f);
  // A path that climbs out with ".." gives no text.
  EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
}

TEST_F(ApplicationTest, OnlyFilesInsideAScratchDataFolderAreScratch) {
  const testing_support::TempDir dir;
  const std::string run = dir.path() + "/run-1";
  struct Case {
    std::string file;
    bool scratch;
  };
  // Paths are judged by their parts after "." and ".." are resolved, not by leading text.
  // "run-1x/prefs.sqlite" begins with the folder's name yet lies outside, while "run-1/./Custom
  // Face/../consent.json" comes down to a file inside.
  const Case cases[] = {
      {run + "/prefs.sqlite", true},
      {run + "/Custom Face/face0.png", true},
      {run + "/./Custom Face/../consent.json", true},
      {run, false},                       // the folder itself
      {run + "x/prefs.sqlite", false},    // a sibling sharing the name's start
      {run + "/../outside.png", false},   // climbs out
      {dir.path() + "/shot.png", false},  // beside it
  };
  Application::SetPersistentDataPath(run, DataFolder::Scratch);
  for (const Case& c : cases) EXPECT_EQ(Application::InScratchFolder(c.file), c.scratch) << c.file;
  Application::SetPersistentDataPath(run + "/", DataFolder::Scratch);
  EXPECT_TRUE(Application::InScratchFolder(run + "/prefs.sqlite")) << "a trailing slash";
  // Without the Scratch argument the same folder is ordinary, so even the files inside it must
  // answer false.
  Application::SetPersistentDataPath(run);
  for (const Case& c : cases) EXPECT_FALSE(Application::InScratchFolder(c.file)) << c.file;
}

TEST_F(ApplicationTest, DeviceLanguageFollowsTheOverride) {
  Application::SetSystemLanguageOverride("Japanese");
  EXPECT_EQ(Application::systemLanguage(), "Japanese");
}

}  // namespace
