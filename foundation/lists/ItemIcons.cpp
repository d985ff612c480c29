/*
 * Finds an item's icon by kind and list index, loads it as a sprite and works out the scale that
 * fits it into a cell. Sprite goes through Name, so a bad kind or index ends as an empty name and
 * then a null sprite.
 */
#include "foundation/lists/ItemIcons.h"

#include <algorithm>
#include <vector>

#include "engine/render/Art.h"
#include "foundation/catalogue/GameData.h"

namespace item_icons {
namespace {

const std::vector<std::string>* ListOf(const GameData& data, SHOP_TYPE kind) {
  switch (kind) {
    case SHOP_TYPE::DOLL:
      return &data.dollIcons;
    case SHOP_TYPE::VEHICLE:
      return &data.vehicleIcons;
    case SHOP_TYPE::KIT:
      return &data.kitIcons;
    case SHOP_TYPE::PROP:
      return &data.propIcons;
    default:
      return nullptr;
  }
}

}  // namespace

std::string Name(const GameData& data, SHOP_TYPE kind, int index) {
  const std::vector<std::string>* list = ListOf(data, kind);
  // The test for a negative index has to come before the cast to an unsigned type below.
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return {};
  return (*list)[static_cast<std::size_t>(index)];
}

std::shared_ptr<engine::Sprite> Sprite(const GameData& data, SHOP_TYPE kind, int index) {
  const std::string name = Name(data, kind, index);
  if (name.empty()) return nullptr;
  return engine::Art::LoadSprite(name, 0, 0, kPixelsPerUnit);
}

float FitScale(glm::vec2 size, glm::vec2 box) {
  // Also keeps the divisions below away from zero.
  if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
  // A 460 by 260 picture in the 230 by 260 box has ratios 0.5 and 1, so it is drawn at 0.5, as 230
  // by 130.
  return std::min(box.x / size.x, box.y / size.y);
}

}  // namespace item_icons
