#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

class AnimatedButton;
class MenuButtonAnimation;
class MenuUIController;

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// What the panels of the first-generation menu scene hang on: the scene's canvas, the menu
// panel that a panel hides while it shows, the menu's controller and its row of buttons.
// Each panel has a builder of its own that takes this frame (FirstGenerationPanels.h).
struct FirstGenerationMenu {
  engine::Transform* canvas = nullptr;
  engine::GameObject* menuPanel = nullptr;
  MenuUIController* controller = nullptr;
  engine::Transform* buttonRow = nullptr;
  MenuButtonAnimation* buttonsIn = nullptr;
};

// The canvas with its background, the menu controller and the menu panel (its title, its
// sound and slow-motion switches and its row of buttons), in the scene being built.
FirstGenerationMenu BuildFirstGenerationMenuFrame();

// A button of the menu panel's row, with a caption (a language-pack key or a text) shown in
// the player's language; it rises in with the others whenever the menu panel shows.
AnimatedButton& AddMenuButton(FirstGenerationMenu& menu, std::string name, std::string caption,
                              std::function<void()> onClick);

// A dialog of the older look over the menu, hidden until shown: its frame rises in from
// below whenever it is enabled, a title label and a close button that runs `onClose` (empty:
// hides the dialog and shows the menu panel).
// Returns the dialog's root (the object to show and hide); its body is the child "Body".
engine::RectTransform& BuildKitDialog(FirstGenerationMenu& menu, std::string name,
                                      std::string titleKey, glm::vec2 size,
                                      std::function<void()> onClose = {});
// The body of a dialog built by BuildKitDialog.
engine::Transform& DialogBody(engine::RectTransform& dialog);
// The title of a dialog built by BuildKitDialog, handed to a label set that fills it: it
// then shows the text it is given instead of following its key.
engine::Text& DialogTitle(engine::RectTransform& dialog);

// A button of the older look: a kit sprite with a caption (translated like a label's key).
AnimatedButton& KitButton(std::string name, engine::Transform& parent, std::string_view sprite,
                          glm::vec2 position, glm::vec2 size, std::string caption,
                          std::function<void()> onClick);
