/*
 * Exercises scene loading, objects that persist across loads, and lookup by type. The fixture
 * registers two small scenes, and the tests request a load and then run frames, since the switch
 * happens during a frame and not in the call. Marker counts its Awake calls, so a listener can
 * tell whether a scene's objects had woken.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Marker : public Component {
 public:
  int awakes = 0;
  void Awake() override { ++awakes; }
};

class SceneTest : public testing_support::EngineTest {
 protected:
  SceneTest() {
    // The order of registration gives the build index: "first" is 0 and "second" is 1, and the
    // tests load and compare by these numbers.
    SceneManager::AddToBuildList(
        "first", [](Scene&) { GameObject::Create("in-first")->AddComponent<Marker>(); });
    SceneManager::AddToBuildList("second", [](Scene&) { GameObject::Create("in-second"); });
  }
};

TEST_F(SceneTest, HeldLoadSitsAtNinetyPercentUntilAllowed) {
  auto op = SceneManager::LoadSceneAsync("second");
  ASSERT_TRUE(op);
  // Set before any frame runs, or the load could activate first.
  op->allowSceneActivation = false;
  Frames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(SceneManager::GetActiveScene().name(), "second");
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "second");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_NE(GameObject::Find("in-second"), nullptr);
}

TEST_F(SceneTest, ActivationUnloadsTheOldSceneAndPersistentObjectsSurvive) {
  SceneManager::LoadScene("first");
  Frames(1);
  Ref<GameObject> old = GameObject::Find("in-first");
  ASSERT_TRUE(old);
  GameObject* keeper = GameObject::Create("keeper");
  GameObject* child = GameObject::Create("child", &keeper->transform());
  DontDestroyOnLoad(*child);  // moves the root
  Ref<GameObject> keep = keeper;
  SceneManager::LoadScene("second");
  Frames(1);
  // The handle is empty after the frame that activates the new scene, so the old scene's objects
  // are gone by then.
  EXPECT_FALSE(old);
  SceneManager::LoadScene(0);
  Frames(1);
  ASSERT_TRUE(keep);
  EXPECT_EQ(keep->scene(), &SceneManager::persistentScene());
  EXPECT_EQ(GameObject::Find("keeper"), keep.get());
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndNothingLoads) {
  EXPECT_EQ(SceneManager::LoadSceneAsync("nowhere"), nullptr);
  // Only indices 0 and 1 are registered, so this one names no scene.
  SceneManager::LoadScene(7);
  Frames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  EXPECT_TRUE(log_.Contains("nowhere"));
}

TEST_F(SceneTest, FindByTypeSeesOnlyActiveObjects) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
  EXPECT_NE(FindObjectOfType<Marker>(true), nullptr);
  GameObject* shown = GameObject::Create("shown");
  auto& m = shown->AddComponent<Marker>();
  EXPECT_EQ(FindObjectOfType<Marker>(), &m);
  Object::Destroy(shown);
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr) << "a pending object is not found";
  // Even with inactive objects included, the pending one is left out, so only the hidden marker
  // counts.
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 1u);
}

TEST_F(SceneTest, SceneLoadedRaisedAfterWake) {
  // Stays at -1 if the event is not raised or the marker is not found, so neither can pass for a
  // count.
  int awakesSeen = -1;
  SceneManager::sceneLoaded().Subscribe([&](Scene&) {
    auto* m = FindObjectOfType<Marker>();
    awakesSeen = m ? m->awakes : -1;
  });
  SceneManager::LoadScene("first");
  Frames(1);
  EXPECT_EQ(awakesSeen, 1);
}

}  // namespace
