#pragma once

namespace engine {
class Transform;
class Image;
}  // namespace engine
class UIScene;

// The menu's settings popup: sound and vibration switches, the consent button, and the rows
// that choose the run's background shape, background colour and platform colour.
// `settingButton` is the hub button tinted with the background colour.
UIScene& BuildSettingsPopup(engine::Transform& canvas, engine::Image& settingButton);
