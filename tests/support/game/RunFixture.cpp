/*
 * Brings the gameplay scene up to a run that is ready to launch, then lets a test fly it and look
 * inside. SetUpRun must come first: it writes the chosen level and doll into the persistent
 * services and then loads the scene. The accessors run, doll and part dereference what that scene
 * created, so they need a setup that succeeded.
 */
#include "tests/support/game/RunFixture.h"

#include "content/scenes/GameplayScene.h"
#include "content/scenes/PersistentServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Vibration.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"

void RunFixture::SetUpRun(int level, int doll) {
  EnsurePersistentServices();
  GameData* data = GameData::instance();
  ASSERT_NE(data, nullptr);
  for (const auto& entry : data->levelList)
    if (entry.levelID == level) data->levelPrefab = entry;
  PlayerPersistentData* player = PlayerPersistentData::instance();
  ASSERT_NE(player, nullptr);
  player->UnlockAll = true;
  player->SetLastDollID(doll);
  engine::SceneManager::AddToBuildList("gameplay", BuildGameplayScene);
  engine::SceneManager::LoadScene("gameplay");
  // Gives the scene up to five frames to reach PREGAME_READY and stops as soon as it does; the
  // assertions below report a run that never got there.
  for (int i = 0; i < 5 && !(GameController::instance() &&
                             GameController::instance()->State() == GAMESTATE::PREGAME_READY);
       ++i)
    Frames(1);
  ASSERT_NE(GameController::instance(), nullptr);
  ASSERT_EQ(run().State(), GAMESTATE::PREGAME_READY);
  ASSERT_TRUE(run().currentDoll());
}

void RunFixture::FlyFor(float seconds) {
  // The deadline is in engine time, so it follows the frames and not the wall clock.
  const float until = engine::Time::time() + seconds;
  while (run().State() == GAMESTATE::SIMULATING && engine::Time::time() < until) Frames(1);
}

GameController& RunFixture::run() const {
  return *GameController::instance();
}

Doll& RunFixture::doll() const {
  return *run().currentDoll();
}

DollPart& RunFixture::part(const std::string& name) const {
  return *doll().getPart(name);
}

void RunFixture::MarkGameplayScene() {
  LoadUIAsync* loader = LoadUIAsync::instance();
  if (!loader) loader = &engine::GameObject::Create("LoadUIAsync")->AddComponent<LoadUIAsync>();
  loader->currentScene = eTypeScene::Offline;
}

std::vector<std::int64_t> RunFixture::Vibrations() const {
  std::vector<std::int64_t> lengths;
  // The reference cast throws std::bad_cast unless the desktop vibrator is the service in use.
  const auto& vibrator = dynamic_cast<const engine::DesktopVibrator&>(engine::Vibrator::service());
  for (const auto& request : vibrator.requests())
    if (request.kind == engine::DesktopVibrator::Request::Kind::Vibrate)
      lengths.push_back(request.milliseconds);
  return lengths;
}

void RunFixture::FloatDoll(float height) {
  // With gravity left on, the doll would fall back towards the level.
  engine::Physics::SetGravity(glm::vec3(0.0f));
  doll().transform().SetPosition(doll().transform().position() + glm::vec3(0.0f, height, 0.0f));
}
