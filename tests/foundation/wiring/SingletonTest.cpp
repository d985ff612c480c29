/*
 * Checks how Singleton and SOSingleton hand out one instance: made on first access, adopted from
 * the scene, guarded against duplicates, and kept or dropped on a scene load. TestService counts
 * its wakes and Count() the live services, so a second instance would show. BuildScope holds back
 * the wake, which lets a test act between creation and Awake().
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/boot/DontDestroyOnLoad.h"
#include "foundation/wiring/Helper.h"
#include "foundation/wiring/SOSingleton.h"
#include "foundation/wiring/Singleton.h"
#include "tests/support/EngineTest.h"

namespace {

class TestService : public Singleton<TestService> {
 public:
  void Awake() override {
    // The base Awake() settles registration and removes a duplicate, so an override has to call
    // it.
    Singleton<TestService>::Awake();
    ++wakes;
  }
  int wakes = 0;
};

struct TestConfig : SOSingleton<TestConfig> {
  // SOSingleton builds the asset through this function; without a speed entry the value is 0.
  static std::shared_ptr<TestConfig> FromJson(const nlohmann::json& json) {
    auto config = std::make_shared<TestConfig>();
    config->speed = json.value("speed", 0.0f);
    return config;
  }
  float speed = 0.0f;
};

class SingletonTest : public testing_support::EngineTest {
 protected:
  SingletonTest() {
    // Both builders are empty, so after a load the services found are survivors or were made by
    // the accessor.
    engine::SceneManager::AddToBuildList("a", [](engine::Scene&) {});
    engine::SceneManager::AddToBuildList("b", [](engine::Scene&) {});
  }
  int Count() { return static_cast<int>(engine::FindObjectsOfType<TestService>().size()); }
};

TEST_F(SingletonTest, AccessorCreatesOneObjectNamedAfterTheType) {
  TestService& first = TestService::Instance();
  EXPECT_EQ(first.gameObject().name(), "TestService");
  EXPECT_EQ(first.gameObject().components().size(), 2u);  // the transform and the service
  EXPECT_EQ(&TestService::Instance(), &first);
  Frames(2);
  EXPECT_EQ(&TestService::Instance(), &first);
  EXPECT_EQ(first.wakes, 1);
  EXPECT_EQ(Count(), 1);
}

TEST_F(SingletonTest, AccessorAdoptsAnObjectOfTheSceneAndItsWakeKeepsIt) {
  engine::Ref<TestService> placed;
  {
    engine::BuildScope scope;  // as in a scene build: the wake comes later
    placed = &engine::GameObject::Create("Placed")->AddComponent<TestService>();
    EXPECT_EQ(&TestService::Instance(), placed.get());  // read before its wake
  }
  Frames(1);
  ASSERT_TRUE(placed);  // its own wake found itself registered and kept its object
  EXPECT_TRUE(placed->isInstance());
  EXPECT_EQ(Count(), 1);
}

TEST_F(SingletonTest, DuplicateDestroysItselfAndTheFirstStaysRegistered) {
  TestService& first = TestService::Instance();
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
  second->AddComponent<TestService>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(&TestService::Instance(), &first);
  EXPECT_TRUE(first.isInstance());
}

TEST_F(SingletonTest, RegistrationSurvivesLoadsOrGoesWithItsScene) {
  struct Case {
    bool canDestroyOnLoad;
    bool survives;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    Relaunch();
    engine::Ref<TestService> service;
    {
      engine::BuildScope scope;
      service = &engine::GameObject::Create("Service")->AddComponent<TestService>();
      // Set inside the scope, so the flag already has its value when the service wakes.
      service->canDestroyOnLoad = c.canDestroyOnLoad;
    }
    engine::SceneManager::LoadScene("b");
    Frames(1);
    EXPECT_EQ(static_cast<bool>(service), c.survives);
    // A read after the old one went registers anew.
    TestService& now = TestService::Instance();
    // If the old service went with its scene, the Ref gives null and the accessor has made
    // another; Count() is 1 either way.
    EXPECT_EQ(&now == service.get(), c.survives);
    EXPECT_EQ(Count(), 1);
  }
}

TEST_F(SingletonTest, DontDestroyOnLoadAndGetOrAddComponent) {
  engine::GameObject* keeper = engine::GameObject::Create("Keeper");
  keeper->AddComponent<DontDestroyOnLoad>();
  engine::Ref<engine::GameObject> kept = keeper;
  auto& added = Helper::GetOrAddComponent<TestService>(*keeper);
  // The second call finds the component that the first one added.
  EXPECT_EQ(&Helper::GetOrAddComponent<TestService>(*keeper), &added);
  engine::SceneManager::LoadScene("a");
  Frames(1);
  EXPECT_TRUE(kept);
}

TEST_F(SingletonTest, SettingsAssetIsLoadedOnceAndRetriedWhileMissing) {
  // A failed lookup returns null and is not remembered, so registering the asset afterwards is
  // enough. Once loaded it is cached: the second registration, with 9.0, changes nothing.
  EXPECT_EQ(TestConfig::Instance(), nullptr);
  engine::Resources::Register("SO/TestConfig", {{"speed", 2.5}});
  const auto config = TestConfig::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->speed, 2.5f);
  engine::Resources::Register("SO/TestConfig", {{"speed", 9.0}});
  EXPECT_EQ(TestConfig::Instance(), config);
}

}  // namespace
