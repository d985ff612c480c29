/*
 * Loads the versus scene for a test and waits until the match is ready to play. SetUpMatch must
 * succeed before anything else is used, because the accessors dereference the scene's singletons
 * unchecked.
 */
#include "tests/versus/VersusFixture.h"

#include "content/scenes/PersistentServices.h"
#include "content/scenes/VersusScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/match/IngameUIControllerOnlineFake.h"

void VersusFixture::SetUpMatch(int level) {
  EnsurePersistentServices();
  GameData* data = GameData::instance();
  ASSERT_NE(data, nullptr);
  // The level is chosen before the scene loads; an unknown id leaves levelPrefab as it was.
  for (const auto& entry : data->levelList)
    if (entry.levelID == level) data->levelPrefab = entry;
  PlayerPersistentData* player = PlayerPersistentData::instance();
  ASSERT_NE(player, nullptr);
  player->UnlockAll = true;
  RegisterVersus();
  engine::SceneManager::LoadScene("OnlineFake");
  // Allows at most 10 frames. The instance is tested first because it can be null until the scene
  // is up.
  for (int i = 0;
       i < 10 && !(GameControllerOnlineFake::instance() &&
                   GameControllerOnlineFake::instance()->State() == GAMESTATE::PREGAME_READY);
       ++i)
    Frames(1);
  // A failed ASSERT leaves only this function, so the caller gets control back.
  ASSERT_NE(GameControllerOnlineFake::instance(), nullptr);
  ASSERT_EQ(match().State(), GAMESTATE::PREGAME_READY);
  ASSERT_NE(match().currentDoll(), nullptr);
  ASSERT_NE(match().currentDollBot(), nullptr);
  ASSERT_NE(IngameUIControllerOnlineFake::Instance(), nullptr);
}

void VersusFixture::RunReal(float seconds) {
  // Unscaled time keeps the wait real even when the game's time scale changes.
  const float until = engine::Time::unscaledTime() + seconds;
  while (engine::Time::unscaledTime() < until) Frames(1);
}

void VersusFixture::RunUntilEnd(float seconds) {
  const float until = engine::Time::unscaledTime() + seconds;
  while (match().State() != GAMESTATE::POSTGAME && engine::Time::unscaledTime() < until) Frames(1);
}

GameControllerOnlineFake& VersusFixture::match() const {
  return *GameControllerOnlineFake::instance();
}

IngameUIControllerOnlineFake& VersusFixture::hud() const {
  return *IngameUIControllerOnlineFake::Instance();
}

Doll& VersusFixture::mine() const {
  return *match().currentDoll();
}

Doll& VersusFixture::theirs() const {
  return *match().currentDollBot();
}
