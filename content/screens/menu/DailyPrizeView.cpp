/*
 * Draws a daily prize as a centred row of pictures with amounts. The prize is first flattened into
 * a list of pieces, coins, then kits, then items, because the row's width must be known before the
 * first picture is placed.
 */
#include "content/screens/menu/DailyPrizeView.h"

#include <string>
#include <vector>

#include "content/screens/UiParts.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/ItemIcons.h"
#include "menus/daily/DailyPrize.h"

using namespace ui_parts;

namespace {

constexpr float kPicture = 96.0f;
constexpr engine::Color kAmount{1.0f, 0.86f, 0.3f, 1.0f};

struct Piece {
  std::string art;
  std::string amount;
  std::shared_ptr<engine::Sprite> icon;  // an item's own icon, in place of `art`
};

// An item of the catalogue by key: its icon and name; a gift box and the key when unknown.
Piece ItemPiece(const std::string& key) {
  // Dolls are searched before vehicles and the first matching key wins. A missing catalogue ends
  // in the same fallback as an unknown key.
  if (const GameData* data = GameData::instance())
    for (const auto* pool : {&data->dollPoolPrefab, &data->vehiclePoolPrefab})
      for (const ItemTemplate& item : *pool)
        if (item.key() == key) {
          // Vehicle icons are looked up one above the item's id: id 4 asks for 5, while a doll
          // with id 4 asks for 4.
          const int index = item.kind == SHOP_TYPE::VEHICLE ? item.id + 1 : item.id;
          return {"ui/daily/gift_box", item.itemName, item_icons::Sprite(*data, item.kind, index)};
        }
  return {"ui/daily/gift_box", key, nullptr};
}

}  // namespace

std::string KitArt(int kit) {
  static const char* const kArt[] = {"kits/pinwheel", "kits/missile", "kits/bomb"};
  // A kit outside 0 to 2 gets the first picture, so the index never leaves the array.
  return kArt[kit < 0 || kit > 2 ? 0 : kit];
}

void BuildDailyPrizeView(engine::Transform& parent, const DailyPrize& prize, float y, float scale) {
  std::vector<Piece> pieces;
  // Zero or negative counts add no piece and leave no gap in the row.
  if (prize.coins > 0) pieces.push_back({"ui/coin", std::to_string(prize.coins), nullptr});
  for (int kit = 0; kit < DailyPrize::kKitKinds; ++kit)
    if (const int n = prize.kits[static_cast<std::size_t>(kit)]; n > 0)
      pieces.push_back({KitArt(kit), "x" + std::to_string(n), nullptr});
  for (const std::string& item : prize.items) pieces.push_back(ItemPiece(item));
  const float size = kPicture * scale;
  const float step = size * 1.1f;
  // Half the row lies on each side of zero: at scale 1 the step is 105.6, so three pieces stand at
  // -105.6, 0 and 105.6.
  float x = -step * static_cast<float>(pieces.size() - 1) / 2.0f;
  for (const Piece& piece : pieces) {
    engine::Image& picture =
        Picture("Prize", parent, piece.art, {x, y + size * 0.2f}, {size, size});
    picture.raycastTarget = false;
    // Without an icon the picture keeps the art it was created with, which for an item is the gift
    // box.
    if (piece.icon) {
      picture.sprite = piece.icon;
      picture.preserveAspect = true;
    }
    Label("Amount", parent, piece.amount, static_cast<int>(34.0f * scale), {x, y - size * 0.55f},
          {step + 20.0f, size * 0.45f}, engine::TextAnchor::MiddleCenter, kAmount);
    x += step;
  }
}
