/*
 * Provides the building blocks the screens are put together from. Node and FullNode make the two
 * kinds of rect, one of fixed size at an anchor and one stretched over its parent, and the other
 * helpers add images, text, buttons, scrolling or popup parts on top of them. Objects are parented
 * as they are made and handed back by reference, so callers adjust them afterwards and do not own
 * them. Art is loaded at the size of the rect that shows it, so a rect needs its size before its
 * picture.
 */
#include "content/screens/UiParts.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"

namespace ui_parts {
namespace {

constexpr float kPixelsPerUnit = 100.0f;  // the canvas's own unit for sprite sizes

// Rounds to the nearest pixel and never goes below 1, so a size of 0 or 0.3 still asks for a
// one-pixel image.
int Pixels(float units) {
  return std::max(1, static_cast<int>(std::lround(units)));
}

}  // namespace

engine::RectTransform& Node(std::string name, engine::Transform& parent, glm::vec2 position,
                            glm::vec2 size, glm::vec2 anchor) {
  engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), &parent);
  rect.SetAnchors(anchor, anchor);
  // The pivot follows the anchor, so a position counts from the parent's edge to the same edge of
  // the node. With anchor (1, 0.5), a position of x = 0 puts the node flush against the parent's
  // right side.
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

engine::RectTransform& FullNode(std::string name, engine::Transform& parent) {
  engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), &parent);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // With the anchors at opposite corners the size delta is a difference from the parent's size, so
  // zero means exactly as large.
  rect.SetSizeDelta({0.0f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

engine::Image& Picture(std::string name, engine::Transform& parent, std::string_view art,
                       glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
  engine::RectTransform& rect = Node(std::move(name), parent, position, size, anchor);
  auto& image = rect.gameObject().AddComponent<engine::Image>();
  SetArt(image, art);
  return image;
}

// Takes the resolution from the size delta, so it suits rects of fixed size; on a stretched one
// the delta is 0 and the art would be asked for at one pixel. When loading yields nothing, the
// sprite already there stays.
void SetArt(engine::Image& image, std::string_view art) {
  const glm::vec2 size = image.rectTransform().sizeDelta();
  if (auto sprite = engine::Art::LoadSprite(art, Pixels(size.x), Pixels(size.y), kPixelsPerUnit))
    image.sprite = std::move(sprite);
}

void MaskedView(engine::RectTransform& view) {
  view.gameObject().AddComponent<engine::RectMask2D>();
  // Draws nothing, but gives drags that start between the items something to hit.
  view.gameObject().AddComponent<engine::Image>().color = engine::Color::clear();
}

engine::RectTransform& ScrolledList(std::string name, engine::RectTransform& view, float height) {
  MaskedView(view);
  engine::RectTransform& list =
      Node(std::move(name), view.transform(), {0.0f, 0.0f}, {0.0f, height}, {0.5f, 1.0f});
  // Stretches the list to the view's width but keeps the pivot Node gave it at the top centre, so
  // the list starts at the view's top and its height extends downwards.
  list.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  list.SetSizeDelta({0.0f, height});
  auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
  scroll.content = list;
  scroll.viewport = view;
  scroll.horizontal = false;
  return list;
}

// Lays cells out in rows of a fixed length: with 3 columns, the seventh cell opens the third row.
// The list's height is not changed here, so the caller has to make it tall enough for its rows.
engine::GridLayoutGroup& ColumnGrid(engine::RectTransform& list, glm::vec2 cellSize,
                                    glm::vec2 spacing, int columns, float top) {
  auto& grid = list.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = cellSize;
  grid.spacing = spacing;
  grid.padding.top = top;
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = columns;
  return grid;
}

engine::Image& Dim(std::string name, engine::Transform& parent, engine::Color color) {
  auto& image = FullNode(std::move(name), parent).gameObject().AddComponent<engine::Image>();
  image.color = color;
  return image;
}

PopupParts StartPopup(std::string name, engine::Transform& parent, float dim) {
  engine::RectTransform& root = FullNode(std::move(name), parent);
  auto& scene = root.gameObject().AddComponent<UIScene>();
  scene.isPopUp = true;
  // Made first, so the mask lies beneath whatever the caller adds to the root later.
  scene.bgMask = Dim("Mask", root.transform(), {0.03f, 0.02f, 0.1f, dim});
  return {root, scene};
}

// Registers the button as the scene's back button and also makes its click close the popup through
// PopUpEvent.
AnimatedButton& PopupCloseButton(engine::Transform& parent, UIScene& popup, glm::vec2 position) {
  AnimatedButton& close = Button("Close", parent, "ui/close", position, {120.0f, 120.0f});
  popup.backButton = close;
  const engine::Ref<UIScene> target = popup;
  close.onClick().Subscribe(close, [target] {
    if (target) PopUpEvent::Instance().OnExitClick(*target);
  });
  return close;
}

void Rest(UIScene& scene) {
  // Waking has to come before OnStart, which would otherwise run on a scene that has not been set
  // up.
  scene.gameObject().AwakeNow();
  scene.OnStart();
}

engine::Text& Label(std::string name, engine::Transform& parent, std::string text, int fontSize,
                    glm::vec2 position, glm::vec2 size, engine::TextAnchor alignment,
                    engine::Color color) {
  auto& label =
      Node(std::move(name), parent, position, size).gameObject().AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = color;
  label.raycastTarget = false;
  // Best fit shrinks long text, such as a longer translation, down to half the size asked for: 48
  // may become 24.
  label.resizeTextForBestFit = true;
  label.resizeTextMinSize = fontSize / 2;
  label.resizeTextMaxSize = fontSize;
  return label;
}

AnimatedButton& Button(std::string name, engine::Transform& parent, std::string_view art,
                       glm::vec2 position, glm::vec2 size, std::string captionKey) {
  engine::Image& picture = Picture(std::move(name), parent, art, position, size);
  auto& button = picture.gameObject().AddComponent<AnimatedButton>();
  button.tf = &picture.transform();
  // An empty key means a button with art only. Otherwise the caption scales with the button: at
  // 440 by 150 the font size is 60, in a box of about 374 by 120 raised by 6.
  if (!captionKey.empty()) {
    engine::Text& caption =
        Label("caption", picture.transform(), {}, static_cast<int>(size.y * 0.4f),
              {0.0f, size.y * 0.04f}, size * glm::vec2(0.85f, 0.8f));
    caption.localizationKey = std::move(captionKey);
  }
  return button;
}

}  // namespace ui_parts
