/*
 * Assembles the recurring pieces of the run's screens from ui_parts: texts, buttons, popup shells
 * and the power bar. The builders attach new objects to the parent they are given and return
 * references into that tree, which the caller then wires or fills. BuildPowerBar combines the
 * others: it stores its fill and two buttons in the Recycled_PowerBar component and points the
 * buttons back at it.
 */
#include "content/screens/run/IngameParts.h"

#include "content/screens/UiParts.h"
#include "engine/core/GameObject.h"
#include "gameplay/screens/PowerBarEvent.h"
#include "gameplay/screens/Recycled_PowerBar.h"

namespace ingame_parts {
// The canvas text is created empty and a CanvasTextLabel is added to the same object with that
// text as its target. Until a value is set through the label, nothing shows.
CanvasTextLabel& BoundLabel(std::string name, engine::Transform& parent, int fontSize,
                            glm::vec2 position, glm::vec2 size, engine::TextAnchor alignment,
                            engine::Color color) {
  engine::Text& text =
      ui_parts::Label(std::move(name), parent, {}, fontSize, position, size, alignment, color);
  auto& label = text.gameObject().AddComponent<CanvasTextLabel>();
  label.target = text;
  return label;
}

// The text is created empty and the key goes to localizationKey, so callers pass a key here and
// not the final wording.
engine::Text& Caption(std::string name, engine::Transform& parent, std::string key, int fontSize,
                      glm::vec2 position, glm::vec2 size, engine::TextAnchor alignment,
                      engine::Color color) {
  engine::Text& text =
      ui_parts::Label(std::move(name), parent, {}, fontSize, position, size, alignment, color);
  text.localizationKey = std::move(key);
  return text;
}

// `anchor` serves as anchor and pivot at once, so `position` is the offset between matching
// corners: {1, 1} with {-40, -190} puts the button's top right corner 40 left of and 190 below the
// parent's.
AnimatedButton& IconButton(std::string name, engine::Transform& parent, std::string_view art,
                           std::string_view icon, glm::vec2 position, float size,
                           std::string captionKey, glm::vec2 anchor) {
  AnimatedButton& button = ui_parts::Button(std::move(name), parent, art, position, {size, size});
  auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  // Set again after the anchors and pivot, so that the offset counts from them.
  rect->SetAnchoredPosition(position);
  engine::Transform& face = button.transform();
  ui_parts::Picture("Icon", face, icon, {0.0f, size * 0.04f}, glm::vec2(size * 0.5f))
      .raycastTarget = false;
  // The box is 52 high and centred 26 below the lower edge, so it begins exactly where the button
  // ends.
  if (!captionKey.empty())
    Caption("Caption", face, std::move(captionKey), 34, {0.0f, -size * 0.5f - 26.0f},
            {size + 90.0f, 52.0f});
  return button;
}

// Derives the layout from the height. At 300 by 116 the icon is 63.8 wide at x -86.2, and the
// caption runs from -46.3 to 120 at font size 44; without an icon it runs from -120 to 120. The
// button must be wide enough to keep `left` below `right`, or the caption's width turns negative.
AnimatedButton& WideButton(std::string name, engine::Transform& parent, std::string_view art,
                           std::string_view icon, glm::vec2 position, glm::vec2 size,
                           std::string captionKey) {
  AnimatedButton& button = ui_parts::Button(std::move(name), parent, art, position, size);
  engine::Transform& face = button.transform();
  const float iconSize = size.y * 0.55f;
  // The caption takes the room right of the icon, when there is one.
  float left = -size.x * 0.5f + 30.0f;
  if (!icon.empty()) {
    const float iconX = -size.x * 0.5f + size.y * 0.55f;
    ui_parts::Picture("Icon", face, icon, {iconX, size.y * 0.04f}, glm::vec2(iconSize))
        .raycastTarget = false;
    left = iconX + iconSize * 0.5f + 8.0f;
  }
  const float right = size.x * 0.5f - 30.0f;
  // An empty key leaves the face free for the caller's own labels, as on the end screen's X2Coin
  // button.
  if (!captionKey.empty())
    Caption("Caption", face, std::move(captionKey), static_cast<int>(size.y * 0.38f),
            {(left + right) * 0.5f, size.y * 0.04f}, {right - left, size.y * 0.7f});
  return button;
}

// The caller fills the body first and then calls Rest on the scene, as BuildEndgameScreen does.
Popup PopupShell(std::string name, engine::Transform& canvas, std::string_view art,
                 glm::vec2 position, glm::vec2 size, glm::vec2 anchor, float dim) {
  const auto [root, scene] = ui_parts::StartPopup(std::move(name), canvas, dim);
  scene.popStepTime = 0.1f;
  engine::Image& body = ui_parts::Picture("Body", root.transform(), art, position, size, anchor);
  return {scene, body.rectTransform()};
}

Recycled_PowerBar& BuildPowerBar(engine::Transform& parent) {
  engine::RectTransform& node =
      ui_parts::Node("PowerBar", parent, {-24.0f, 40.0f}, {320.0f, 1140.0f}, {1.0f, 0.0f});
  auto& bar = node.gameObject().AddComponent<Recycled_PowerBar>();
  engine::Transform& t = node.transform();
  ui_parts::Picture("Frame", t, "ui/ingame/power_frame", {0.0f, 170.0f}, {140.0f, 760.0f})
      .raycastTarget = false;
  engine::Image& fill =
      ui_parts::Picture("Fill", t, "ui/ingame/power_fill", {0.0f, 170.0f}, {80.0f, 696.0f});
  fill.raycastTarget = false;
  // Filled upwards from the bottom: an amount of 0 shows nothing, 0.5 the lower 348 of 696 units.
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Vertical;
  fill.fillOrigin = engine::Image::kBottom;
  fill.SetFillAmount(0.0f);
  bar.filler = fill;

  // A plain picture, not an AnimatedButton. Unlike the frame and the fill it stays a raycast
  // target, so that a press can reach its PowerBarEvent.
  engine::Image& launch = ui_parts::Picture("Dismount", t, "ui/ingame/button_launch",
                                            {0.0f, -410.0f}, {300.0f, 300.0f});
  Caption("Caption", launch.transform(), "GO!", 96, {0.0f, 4.0f}, {220.0f, 130.0f});
  auto& press = launch.gameObject().AddComponent<PowerBarEvent>();
  press.power = bar;
  bar.dismount = &launch.gameObject();

  // Shares the launch button's centre, so the two would overlap if both were active; this one
  // starts off.
  AnimatedButton& ready = WideButton("Ready", t, "ui/button_green", "ui/ingame/icon_check",
                                     {0.0f, -410.0f}, {300.0f, 130.0f}, "Ready");
  const engine::Ref<Recycled_PowerBar> target = bar;
  ready.onClick().Subscribe(ready, [target] {
    if (target) target->readyDismount();
  });
  ready.gameObject().SetActive(false);
  bar.ready = &ready.gameObject();
  return bar;
}

}  // namespace ingame_parts
