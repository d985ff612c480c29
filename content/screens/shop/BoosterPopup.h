#pragma once

namespace engine {
class Transform;
}  // namespace engine
class UIScene;

// The booster popup under `canvas`: a kit's name, description, icon and price, a buy button
// for coins, a free button for a rewarded ad and a close button (BuyBooster_DataLoad).
UIScene& BuildBoosterPopup(engine::Transform& canvas);
// Adds the booster popup to the scene "gameplay" (for the kit cells with no stock left).
void RegisterBoosterPopup();
