#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/catalogue/GameAchievement.h"
#include "foundation/catalogue/items/ItemTemplate.h"
#include "foundation/catalogue/items/LevelTemplate.h"

class GameData;

// The catalogue's content tables, read from content/data/catalogue/ (and the language packs
// from content/lang/). A bad row is logged with its table and position and skipped, so it
// costs that row only; a missing table leaves its list empty.
class CatalogueTables {
 public:
  // Fills the catalogue's content fields.
  static void Fill(GameData& data);

  // Rows of "id", "name", "price", "ads" (rewarded ads to unlock) and "hidden".
  static std::vector<ItemTemplate> LoadItems(std::string_view table, SHOP_TYPE kind);
  // Rows of "id", "name", "price", "ads", "description", "difficulty" and "mission".
  static std::vector<LevelTemplate> LoadLevels(std::string_view table);
  // Rows of "id", "element", "image", "target", "reward" and "pref".
  static std::vector<GameAchievement> LoadAchievements(std::string_view table);
  // A list of "#RRGGBB" or "#RRGGBBAA" texts under `field` of the table.
  static std::vector<glm::vec4> LoadColors(std::string_view table, std::string_view field);
  // A list of texts under `field` of the table (icon names by index); an entry that is not a
  // text stays empty, so the later entries keep their indexes.
  static std::vector<std::string> LoadNames(std::string_view table, std::string_view field);
};
