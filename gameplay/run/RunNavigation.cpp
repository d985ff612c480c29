/*
 * Leaves the scene in a fixed order: reset time, write the flags into GameData, then ask
 * LoadUIAsync for the next scene.
 */
#include "gameplay/run/RunNavigation.h"

#include "engine/core/Time.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "gameplay/run/GameTimeManager.h"

namespace RunNavigation {

void ReloadGameplay(GameData* data) {
  // Set directly on the engine, so this path needs no GameTimeManager.
  engine::Time::SetTimeScale(1.0f);
  engine::Time::SetFixedDeltaTime(0.02f);
  if (data) data->isFreeTrial = false;
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadGameplay();
}

void ToMenu(GameData* data, bool levelList) {
  if (GameTimeManager* time = GameTimeManager::instance()) time->normalTime();
  if (data) data->loadLevelsList = levelList;
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadMenu();
}

void ToCustomFace(GameData* data) {
  // Must precede ToMenu, which already starts the load.
  if (data) data->openCustomFace = true;
  ToMenu(data, false);
}

}  // namespace RunNavigation
