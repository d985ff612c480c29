#pragma once

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The loading look shared by the launcher and scene switching: a night sky (a winter one when
// `seasonal`) with the title, and on top of it the progress bar, its riding figure (which
// starts at the anchored position (-533, -174)) and the "Loading" label.
struct LoadingOverlay {
  engine::GameObject* root = nullptr;
  engine::RectTransform* rider = nullptr;
  engine::Image* bar = nullptr;
  engine::Text* label = nullptr;
};

// The sky and the title, covering `parent`.
engine::RectTransform& BuildLoadingBackdrop(engine::Transform& parent, const char* name,
                                            bool seasonal);
// The backdrop with the bar, the rider and the label.
LoadingOverlay BuildLoadingOverlay(engine::Transform& parent, const char* name, bool seasonal);
