/*
 * Prepares a gameplay run for tests: picks level and doll, loads the scene and steps frames until
 * the run is ready.
 */
#include "tests/gameplay/RunFixture.h"

#include "content/gameplay/GameplayScene.h"
#include "content/scenes/PersistentServices.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/GameData.h"
#include "foundation/PlayerPersistentData.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"

void RunFixture::SetUpRun(int level, int doll) {
  EnsurePersistentServices();
  GameData* data = GameData::instance();
  ASSERT_NE(data, nullptr);
  // Level, unlock and doll are written before the load, so the scene finds them when it is built.
  // A level that is not in the list leaves levelPrefab as it was.
  for (const auto& entry : data->levelList)
    if (entry.levelID == level) data->levelPrefab = entry;
  PlayerPersistentData* player = PlayerPersistentData::instance();
  ASSERT_NE(player, nullptr);
  player->UnlockAll = true;
  player->SetLastDollID(doll);
  engine::SceneManager::AddToBuildList("gameplay", BuildGameplayScene);
  engine::SceneManager::LoadScene("gameplay");
  // At most five frames are given; a run that is not ready by then fails the asserts below.
  for (int i = 0; i < 5 && !(GameController::instance() &&
                             GameController::instance()->State() == GAMESTATE::PREGAME_READY);
       ++i)
    Frames(1);
  ASSERT_NE(GameController::instance(), nullptr);
  ASSERT_EQ(run().State(), GAMESTATE::PREGAME_READY);
  ASSERT_TRUE(run().currentDoll);
}

void RunFixture::FlyFor(float seconds) {
  const float until = engine::Time::time() + seconds;
  while (run().State() == GAMESTATE::SIMULATING && engine::Time::time() < until) Frames(1);
}

// Precondition: SetUpRun() has succeeded, since run() and doll() dereference what it checked.
GameController& RunFixture::run() const {
  return *GameController::instance();
}

Doll& RunFixture::doll() const {
  return *run().currentDoll;
}
