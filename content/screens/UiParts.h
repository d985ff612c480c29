#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class AnimatedButton;
class UIScene;

namespace engine {
class GridLayoutGroup;
}

// Small builders for the screens' canvas parts. Positions and sizes are reference-canvas
// units (1080 × 1920); `anchor` is where in the parent the part hangs (its pivot matches).
namespace ui_parts {

engine::RectTransform& Node(std::string name, engine::Transform& parent, glm::vec2 position,
                            glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f});
// A node that covers its parent.
engine::RectTransform& FullNode(std::string name, engine::Transform& parent);
// A picture of content/art/<art>.svg rendered at the part's size.
engine::Image& Picture(std::string name, engine::Transform& parent, std::string_view art,
                       glm::vec2 position, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f});
// Draws content/art/<art>.svg on `image` at its rectangle's size; a missing picture leaves
// the image as it is.
void SetArt(engine::Image& image, std::string_view art);
// Clips what `view` holds to its rectangle; its whole area takes the pointer.
void MaskedView(engine::RectTransform& view);
// A list that scrolls vertically through `view` (masked by it): it hangs from the view's top,
// as wide as the view and `height` tall.
engine::RectTransform& ScrolledList(std::string name, engine::RectTransform& view,
                                    float height = 0.0f);
// Lays `list`'s children out `columns` to a row from the top, centred, `top` below its edge.
engine::GridLayoutGroup& ColumnGrid(engine::RectTransform& list, glm::vec2 cellSize,
                                    glm::vec2 spacing, int columns, float top);
// A plain dimming rectangle over the whole parent.
engine::Image& Dim(std::string name, engine::Transform& parent, engine::Color color);
// A popup's root over the whole parent, holding its screen: a popup over a background dimmed
// to `dim`.
struct PopupParts {
  engine::RectTransform& root;
  UIScene& scene;
};
PopupParts StartPopup(std::string name, engine::Transform& parent, float dim = 0.72f);
// The popup's close button, on `parent` at `position`: it closes the popup, as does the back
// key.
AnimatedButton& PopupCloseButton(engine::Transform& parent, UIScene& popup, glm::vec2 position);
// Puts a built screen into its resting state (closed), woken so that it registers.
void Rest(UIScene& scene);
// A centred white label with a dark outline colour left to the art behind it.
engine::Text& Label(std::string name, engine::Transform& parent, std::string text, int fontSize,
                    glm::vec2 position, glm::vec2 size,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::white());
// A picture that shrinks while pressed and clicks on release, with an optional caption.
AnimatedButton& Button(std::string name, engine::Transform& parent, std::string_view art,
                       glm::vec2 position, glm::vec2 size, std::string captionKey = {});

}  // namespace ui_parts
