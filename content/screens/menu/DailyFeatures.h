#pragma once

namespace engine {
class Transform;
}
class UIScene;
class UISceneEvent;

// Builds the menu's daily features on `canvas`: a row of buttons on the menu's own screen
// `home` (the daily reward's gift, the lucky wheel, the daily sale with its countdown, the
// online bonus), the energy bar, and their screens. Prizes of the wheel go through the
// scene's reward popup `rewardPopup`, which stays above them; the wheel's panel covers the
// hub's bars `bars`.
void BuildDailyFeatures(engine::Transform& canvas, engine::Transform& home, UIScene& rewardPopup,
                        UISceneEvent& bars);
