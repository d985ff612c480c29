/*
 * Resolves a sprite name by its prefix and number: levels and achievements through the catalogue,
 * then items through their icon lists, and last the kit's own art by file name. Without a
 * catalogue every name goes straight to the kit's art.
 */
#include "first_generation_ui/kit/KitAtlas.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/render/Art.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/ItemIcons.h"
#include "menus/LevelArt.h"

namespace kit_atlas {
namespace {

constexpr float kPixelsPerUnit = 100.0f;

// "level12" -> 12 after the prefix "level"; none when the rest is not a whole number.
std::optional<int> IdAfter(std::string_view name, std::string_view prefix) {
  // A bare prefix such as "level" has no number and is refused.
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The whole rest must be consumed: "level12b" stops at the b and gives none, as does a number
  // too large for an int.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

std::shared_ptr<engine::Sprite> ItemIcon(const GameData& data, std::string_view name) {
  struct Family {
    std::string_view prefix;
    SHOP_TYPE kind;
    int indexOffset;  // the icon lists hold vehicles by id + 1
  };
  static constexpr Family kFamilies[] = {{"doll", SHOP_TYPE::DOLL, 0},
                                         {"vehicle", SHOP_TYPE::VEHICLE, 1},
                                         {"kit", SHOP_TYPE::KIT, 0},
                                         {"prop", SHOP_TYPE::PROP, 0}};
  // "vehicle2" asks for index 3, "doll3" for index 3. A name such as "doll_frame" has no number
  // after its prefix, so it matches no family.
  for (const Family& family : kFamilies)
    if (const auto id = IdAfter(name, family.prefix))
      return item_icons::Sprite(data, family.kind, *id + family.indexOffset);
  return nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> Find(std::string_view name) {
  if (name.empty()) return nullptr;
  if (const GameData* data = GameData::instance()) {
    if (const auto id = IdAfter(name, "level")) {
      for (const LevelTemplate& level : data->levelList)
        if (level.levelID == *id) return LevelArt::Icon(level);
      // An unknown level ends the search here, so "level99" is not tried as a kit art file.
      return nullptr;
    }
    if (const auto id = IdAfter(name, "achie")) {
      for (const GameAchievement& entry : data->achievementPool)
        if (entry.achieID == *id && !entry.imageAchievement.empty())
          return engine::Art::LoadSprite(entry.imageAchievement, 0, 0, kPixelsPerUnit);
      return nullptr;
    }
    // Unlike levels and achievements, an item without an icon falls through to the kit's art.
    if (auto icon = ItemIcon(*data, name)) return icon;
  }
  return engine::Art::LoadSprite("first_generation/" + std::string(name), 0, 0, kPixelsPerUnit);
}

}  // namespace kit_atlas
