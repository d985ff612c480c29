#pragma once

namespace engine {
class Transform;
}
class UIScene;

// The menu's inventory screen under `canvas` (below `bannerRoom` canvas units kept for the
// banner ad): the try-on preview, the tabs of dolls, vehicles, props, kits and coins, the
// scrolled list of item cells, the kit panel, the coin offers and the inventory's popups.
// Built at rest.
UIScene& BuildInventoryScreen(engine::Transform& canvas, float bannerRoom);
