/*
 * Turns a catalogue kit into what a shop cell shows, with description and icon picked by the kit's
 * id. An id other than 1 or 2 gets the bomb's text and picture, so a new kit needs a case in both
 * switches or it poses as a bomb.
 */
#include "content/screens/shop/KitFaces.h"

#include "engine/render/Art.h"
#include "foundation/catalogue/items/ItemTemplate.h"
#include "foundation/lists/KitItem.h"

namespace {

constexpr int kIconPixels = 260;

const char* DescriptionOf(int kitID) {
  switch (kitID) {
    case 1:
      return "A spinning blade on the doll's back";
    case 2:
      return "Fires a missile at what lies ahead";
    default:
      return "Blows up everything around the doll";
  }
}

}  // namespace

std::string_view KitIconArt(int kitID) {
  switch (kitID) {
    case 1:
      return "kits/pinwheel";
    case 2:
      return "kits/missile";
    default:
      return "kits/bomb";
  }
}

void FillKitCell(KitItem& cell, const ItemTemplate& kit) {
  cell.id = kit.id;
  cell.itemString = kit.key();
  cell.itemName = kit.itemName;
  cell.itemDescription = DescriptionOf(kit.id);
  cell.price = static_cast<float>(kit.price);
  cell.iconSprite = engine::Art::LoadSprite(KitIconArt(kit.id), kIconPixels, kIconPixels, 100.0f);
}
