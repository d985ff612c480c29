#pragma once

#include <string_view>

struct ItemTemplate;
class KitItem;

// The art of a kit's icon ("kits/bomb").
std::string_view KitIconArt(int kitID);
// Fills a kit cell from the catalogue's kit: its id, stock key, name, description (both
// phrase keys), coin price and icon.
void FillKitCell(KitItem& cell, const ItemTemplate& kit);
