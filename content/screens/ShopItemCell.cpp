/*
 * Defines how one shop cell is put together, as a function the prefab carries. Build fills an
 * object with an invisible tap target, the Recycled_ShopItemUI component and the layers for the
 * owned, locked and selected looks, and stores the parts in that component's fields. Parts that
 * stand for different states overlap, and the component gets their objects so that it can switch
 * them. Children draw in the order they are made, so moving a call changes what covers what.
 */
#include "content/screens/ShopItemCell.h"

#include <string>

#include "content/screens/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/lists/Recycled_ShopItemUI.h"

using namespace ui_parts;

namespace shop_item_cell {
namespace {

constexpr engine::Color kGold{1.0f, 0.86f, 0.3f, 1.0f};

engine::Image& Part(std::string name, engine::Transform& parent, std::string_view art,
                    glm::vec2 position, glm::vec2 size, bool shown = true) {
  engine::Image& image = Picture(std::move(name), parent, art, position, size);
  // Taps have to reach the clear image on the cell's root, so no part may catch them.
  image.raycastTarget = false;
  image.gameObject().SetActive(shown);
  return image;
}

// Text that shrinks to stay on one line: a size of 40 may go down to 20 before it no longer fits.
engine::Text& CellLabel(std::string name, engine::Transform& parent, int fontSize,
                        glm::vec2 position, glm::vec2 size,
                        engine::Color color = engine::Color::white()) {
  engine::Text& text = Label(std::move(name), parent, {}, fontSize, position, size,
                             engine::TextAnchor::MiddleCenter, color);
  text.raycastTarget = false;
  text.wrap = false;
  text.resizeTextForBestFit = true;
  text.resizeTextMaxSize = fontSize;
  text.resizeTextMinSize = fontSize / 2;
  return text;
}

// Puts the key in as the text too, so the label holds readable words before any translation is
// applied.
void Phrase(engine::Text& text, const char* key) {
  text.text = key;
  text.localizationKey = key;
}

void Build(engine::GameObject& root) {
  engine::Transform& cell = root.transform();
  auto& rect = root.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta(kSize);
  // The one target of the cell's taps: clear, over the whole cell.
  auto& hit = root.AddComponent<engine::Image>();
  hit.color = engine::Color::clear();
  auto& item = root.AddComponent<Recycled_ShopItemUI>();

  // Larger than the cell by 36 each way, so the glow shows 18 units beyond every edge.
  item.effect = Part("Glow", cell, "ui/menu/card_glow", {0.0f, 0.0f}, kSize + 36.0f, false);
  item.BGowned = Part("BGowned", cell, "ui/shop/cell_owned", {0.0f, 0.0f}, kSize);
  item.BGlock = Part("BGlock", cell, "ui/shop/cell_locked", {0.0f, 0.0f}, kSize, false);
  // Made without Part because there is no fixed art to load: the sprite depends on the item shown.
  auto& icon = Node("Icon", cell, {0.0f, 24.0f}, {230.0f, 260.0f})
                   .gameObject()
                   .AddComponent<engine::Image>();
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  item.sprItem = icon;

  engine::RectTransform& locker = FullNode("Locker", cell);
  // This image is the tint over the whole cell, at 35% opacity; the lock picture is the "Padlock"
  // part below. What is parented to the locker, price and watch button included, appears and
  // disappears with it.
  auto& padlock = locker.gameObject().AddComponent<engine::Image>();
  padlock.raycastTarget = false;
  padlock.color = {0.05f, 0.03f, 0.2f, 0.35f};
  item.locker = &locker.gameObject();
  engine::Transform& locked = locker.transform();
  Part("Padlock", locked, "ui/menu/lock", {96.0f, 118.0f}, {60.0f, 70.0f});
  item.effectLock =
      Part("LockGlow", locked, "ui/menu/card_glow", {96.0f, 118.0f}, {90.0f, 100.0f}, false);
  engine::Image& priceGroup =
      Part("PriceGroup", locked, "ui/shop/price_plate", {0.0f, -140.0f}, {250.0f, 70.0f});
  engine::Image& badge =
      Part("PriceBadge", priceGroup.transform(), "ui/coin", {-88.0f, 0.0f}, {52.0f, 52.0f});
  item.sprPrice = badge;
  // Positions count from the badge, itself 88 left of the plate's centre: the text is centred at
  // -88 + 112 = 24 and begins at -51, clear of the badge's right edge at -62.
  item.labelPrice =
      CellLabel("PriceText", badge.transform(), 40, {112.0f, 2.0f}, {150.0f, 56.0f}, kGold);
  // Overlaps the price text, so it starts hidden. No field of the item refers to it; it can be
  // told only by its name and its place after the price text.
  CellLabel("Source", badge.transform(), 24, {110.0f, 2.0f}, {168.0f, 56.0f}, kGold)
      .gameObject()
      .SetActive(false);
  engine::Image& watch =
      Part("WatchAds", locked, "ui/menu/video_button", {0.0f, -60.0f}, {200.0f, 64.0f}, false);
  item.watchAdsBtn = &watch.gameObject();
  engine::RectTransform& watchBox =
      Node("WatchBox", watch.transform(), {0.0f, 0.0f}, {200.0f, 64.0f});
  engine::Text& ads =
      CellLabel("AdsCount", watchBox.transform(), 30, {28.0f, 2.0f}, {110.0f, 56.0f});
  item.labelWatchAds = ads;
  Part("VideoIcon", ads.transform(), "ui/ingame/icon_video", {-80.0f, 0.0f}, {44.0f, 44.0f});

  // Shares its spot with the "Selected" mark and the price plate, so only one of them should show
  // at a time. It is a picture and not a button: a tap on it lands on the cell.
  engine::Image& select = Part("Select", cell, "ui/button_green", {0.0f, -140.0f}, {220.0f, 70.0f});
  Phrase(CellLabel("Caption", select.transform(), 32, {0.0f, 3.0f}, {190.0f, 56.0f}), "Select");
  item.selectBtn = &select.gameObject();
  engine::Image& selected =
      Part("Selected", cell, "ui/shop/selected", {0.0f, -140.0f}, {220.0f, 70.0f}, false);
  Phrase(CellLabel("Caption", selected.transform(), 32, {22.0f, 3.0f}, {150.0f, 56.0f},
                   {0.23f, 0.16f, 0.0f, 1.0f}),
         "Selected");
  item.selectedText = &selected.gameObject();
  // Over the lock's tint, so a locked item's name reads as well as an owned one's.
  item.labelName = CellLabel("Name", cell, 30, {0.0f, 150.0f}, {250.0f, 44.0f});
  item.OwnedText = CellLabel("OwnedText", cell, 28, {0.0f, -92.0f}, {240.0f, 40.0f}, kGold);
}

}  // namespace

engine::Prefab Prefab() {
  return {"ShopItem", Build};
}

}  // namespace shop_item_cell
