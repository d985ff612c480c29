#pragma once

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class CoinPane;
class ShopCoinUI;

// The list of coin offers (the free 5000 coins for a rewarded ad) under `parent`, with its
// tap handler: the coin shop's panel and the inventory's coin tab both show it.
engine::RectTransform& BuildCoinOffers(engine::Transform& parent);
// The coin shop on the persistent canvas `root`: its popup, the open button beside the coin
// pane and the ShopCoinUI that answers the coin shop's door.
ShopCoinUI& BuildCoinShop(engine::Transform& root, CoinPane& pane);
