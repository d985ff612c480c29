#pragma once

#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "foundation/catalogue/items/ShopType.h"

// One built-in level of the catalogue's level list: the values its cards and the run read
// without building it, and the builder of its object tree (empty while it is data only).
struct LevelTemplate {
  // The level's unlock mission as content; the run's mission logic reads it.
  struct Mission {
    int missionType = 0;  // MissionType number: 0 none
    int amount = 0;
    std::string itemUnlock;  // an item key, or a coin amount for PlayAmountForGold
    int unlockSID = 0;
    std::string content;  // the text the mission toast shows
  };

  int levelID = 0;
  int price = 0;
  std::string levelName;  // also the preferences key of its play count
  std::string Description;
  std::string gameDifficulty;
  int AdsToUnlock = 0;
  Mission specialUnlock;
  engine::Prefab prefab;

  std::string key() const { return ItemKey(SHOP_TYPE::LEVEL, levelID); }
};

// The first level of `levels` with that id, or null.
inline const LevelTemplate* FindLevel(const std::vector<LevelTemplate>& levels, int id) {
  for (const LevelTemplate& level : levels)
    if (level.levelID == id) return &level;
  return nullptr;
}
