/*
 * Hands the chosen level to the gameplay scene, filling the catalogue before the load is asked
 * for; a null catalogue skips that step alone.
 */
#include "menus/PlayLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "menus/Recycled_MenuUIController.h"

void PlayLevel(GameData* catalogue, const LevelTemplate& level, bool isFreeTrial) {
  engine::Time::SetTimeScale(1.0f);
  engine::Time::SetFixedDeltaTime(Recycled_MenuUIController::kGameplayStep);
  if (catalogue) {
    catalogue->levelPrefab = level;
    catalogue->isFreeTrial = isFreeTrial;
  }
  // Without a loader the time settings and catalogue entries stay changed.
  if (LoadUIAsync* loader = LoadUIAsync::instance())
    loader->LoadGameplay();
  else
    engine::Log::Error("menu: no scene loader to start level {}", level.levelID);
}
