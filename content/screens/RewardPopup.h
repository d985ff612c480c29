#pragma once

namespace engine {
class Transform;
}
class UIScene;

// Builds a scene's reward popup on `canvas`: the dimming mask and the panel with its
// heading, picture, amount, claim button, close button and the two tutorial prize displays
// (filled by ClaimPopUp_DataLoad on the same object). It rests closed; PopUpEvent opens it,
// and its close button closes it.
UIScene& BuildRewardPopup(engine::Transform& canvas);
