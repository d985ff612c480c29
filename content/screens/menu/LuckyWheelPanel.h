#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AnimatedButton;
class ClaimPopUp_DataLoad;
class Recycled_LuckySpinUI;
class UIScene;

// Builds the lucky wheel's panel on `canvas` (the wheel with its prizes from the content
// table, lights, pointer, the free-spin button with its countdown and the ad spin), resting
// hidden, and hooks the menu's wheel button `menuButton` to it. The prize goes through the
// reward popup; `menu` is what the panel covers.
Recycled_LuckySpinUI& BuildLuckyWheelPanel(engine::Transform& canvas, AnimatedButton& menuButton,
                                           engine::GameObject& menu, ClaimPopUp_DataLoad& claim,
                                           UIScene& claimPopup);
