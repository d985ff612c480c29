/*
 * Checks how a scene name becomes a build index, and that the first-generation menu really opens
 * by that route. The fixture registers the scenes; StartSceneIndex then gives an index, or nothing
 * and an error text.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/StartScene.h"
#include "content/scenes/BuildList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

class StartSceneTest : public testing_support::EngineTest {
 protected:
  // Runs before the test body, so the names are registered before a lookup.
  StartSceneTest() { RegisterScenes(); }
};

TEST_F(StartSceneTest, TheBootSceneUnlessOneIsNamed) {
  std::string error;
  EXPECT_EQ(StartSceneIndex("", error), 0);
  EXPECT_EQ(StartSceneIndex("menu", error), engine::SceneManager::BuildIndexOf("menu"));
  EXPECT_EQ(StartSceneIndex("first-generation-menu", error),
            engine::SceneManager::BuildIndexOf("first-generation-menu"));
  // Indices start at 0, so index 2 is the third scene and a later one must exceed 2.
  EXPECT_GT(engine::SceneManager::BuildIndexOf("first-generation-menu"), 2)
      << "the menu stays the third scene, the launcher's";
  EXPECT_TRUE(error.empty()) << error;
}

TEST_F(StartSceneTest, AnUnknownNameIsRefusedWithTheScenesThereAre) {
  // Matching is exact: Menu differs from menu in case, and first-generation is just the start of a
  // real name.
  for (const char* name : {"Menu", "first-generation", "nowhere"}) {
    std::string error;
    EXPECT_FALSE(StartSceneIndex(name, error)) << name;
    EXPECT_NE(error.find(std::string("'") + name + "'"), std::string::npos) << error;
    for (const char* scene :
         {"Boot", "Launcher", "menu", "gameplay", "editor", "first-generation-menu"})
      EXPECT_NE(error.find(scene), std::string::npos) << scene << " in: " << error;
  }
}

TEST_F(StartSceneTest, TheFirstGenerationMenuOpensHeadless) {
  std::string error;
  const auto options = ParseOptions({"--headless", "--scene", "first-generation-menu"}, error);
  ASSERT_TRUE(options) << error;
  const auto index = StartSceneIndex(options->scene, error);
  ASSERT_TRUE(index) << error;
  engine::SceneManager::LoadScene(*index);
  // Gives the scene's start-up some frames before the panel is looked for.
  Frames(30);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "first-generation-menu");
  const engine::GameObject* menuPanel = engine::GameObject::Find("MenuPanel");
  ASSERT_NE(menuPanel, nullptr);
  EXPECT_TRUE(menuPanel->activeInHierarchy());
}

}  // namespace
