#pragma once

namespace engine {
class Transform;
}
class Recycled_MenuUIController;
class UIScene;

// The custom-face screen of the menu: the doll with the chosen face, the face grid, the slot
// popup (buy, choose, save), the picture picker and the cropper. Fills the hub's face fields.
UIScene& BuildCustomFaceScreen(engine::Transform& canvas, Recycled_MenuUIController& hub,
                               float bannerRoom);
