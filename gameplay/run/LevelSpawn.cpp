/*
 * Picks one LevelTemplate, instantiates its prefab and copies the record onto the Level component
 * while a BuildScope is open. Once the scope has closed, the custom map root is hung below the
 * level. A failed build returns before that root is touched.
 */
#include "gameplay/run/LevelSpawn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/catalogue/GameData.h"
#include "gameplay/props/Level.h"

Level* SpawnLevel(const GameData* data) {
  const LevelTemplate* chosen = nullptr;
  // An explicitly chosen level wins; the first list entry is the fallback.
  if (data && data->levelPrefab)
    chosen = &*data->levelPrefab;
  else if (data && !data->levelList.empty())
    chosen = &data->levelList.front();
  // Null data leaves chosen null, so this return also guarantees that data can be dereferenced
  // further down.
  if (!chosen || !chosen->prefab) {
    engine::Log::Error("GameController: no level to spawn");
    return nullptr;
  }
  Level* level = nullptr;
  {
    // The record's values are on the level before it wakes.
    engine::BuildScope scope;
    engine::GameObject* object =
        engine::Instantiate(chosen->prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!object) return nullptr;
    level = object->GetComponent<Level>();
    // A prefab without a Level component gets one here, so the record has somewhere to go.
    if (!level) level = &object->AddComponent<Level>();
    level->levelID = chosen->levelID;
    level->price = chosen->price;
    level->levelName = chosen->levelName;
    level->Description = chosen->Description;
    level->gameDifficulty = chosen->gameDifficulty;
    level->AdsToUnlock = chosen->AdsToUnlock;
    const LevelTemplate::Mission& mission = chosen->specialUnlock;
    level->specialUnlock.missionType = static_cast<MissionType>(mission.missionType);
    level->specialUnlock.amount = mission.amount;
    level->specialUnlock.itemUnlock = mission.itemUnlock;
    level->specialUnlock.unlockSID = mission.unlockSID;
    level->specialUnlock.content = mission.content;
  }
  if (engine::Transform* custom = data->customLevel.get())
    custom->SetParent(&level->transform(), true);
  // A locked level played once from the new-map notice; it stays locked.
  if (data->isFreeTrial)
    engine::Log::Info("isFreeTrial: level {} plays as a free trial", level->levelName);
  return level;
}
