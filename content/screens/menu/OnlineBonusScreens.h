#pragma once

namespace engine {
class Transform;
}
class AnimatedButton;
class OnlineRewardUI;

// Hooks the menu's online bonus button `button` to its countdown and builds the bonus popup
// on `canvas` (the coins, the plain and the doubled claim), resting closed. The controller
// that counts the time stands on a persistent object, made by the first menu of the run.
OnlineRewardUI& BuildOnlineBonusScreens(engine::Transform& canvas, AnimatedButton& button);
