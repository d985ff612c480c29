/*
 * Builds the popup that asks for a player name and returns its scene and input field. The caller's
 * callback is attached to OK and does all the checking; the caller reads the text through the
 * returned field. The finished popup is put to rest at the end.
 */
#include "content/screens/menu/NamePopup.h"

#include <utility>

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "versus/matchmaking/PlayerNameRule.h"

using namespace ui_parts;

NamePopup BuildNamePopup(engine::Transform& canvas, std::string name,
                         std::function<void()> confirm) {
  engine::BuildScope scope;
  const auto [root, scene] = StartPopup(std::move(name), canvas);
  engine::Image& panel =
      Picture("Panel", root.transform(), "ui/panel", {0.0f, 80.0f}, {900.0f, 640.0f});
  engine::Transform& body = panel.transform();
  Label("Heading", body, {}, 64, {0.0f, 210.0f}, {760.0f, 110.0f}).localizationKey =
      "Enter your name";

  engine::Image& frame =
      Picture("NameInput", body, "ui/bar_frame", {0.0f, 30.0f}, {680.0f, 120.0f});
  // The input component is added to this frame below, so the frame has to receive the taps that
  // focus the field.
  frame.raycastTarget = true;
  engine::Text& text = Label("Text", frame.transform(), {}, 52, {0.0f, 0.0f}, {620.0f, 100.0f});
  engine::Text& placeholder =
      Label("Placeholder", frame.transform(), {}, 52, {0.0f, 0.0f}, {620.0f, 100.0f},
            engine::TextAnchor::MiddleCenter, {1.0f, 1.0f, 1.0f, 0.5f});
  placeholder.localizationKey = "Your name";
  auto& field = frame.gameObject().AddComponent<engine::InputField>();
  field.textComponent = text;
  field.placeholder = placeholder;
  // The limit comes from the shared name rule, so a change of the rule reaches the field without
  // an edit here.
  field.SetCharacterLimit(static_cast<int>(player_name_rule::kMostCharacters));

  AnimatedButton& ok =
      Button("ConfName", body, "ui/button_green", {0.0f, -180.0f}, {400.0f, 140.0f}, "OK");
  ok.onClick().Subscribe(ok, [confirm = std::move(confirm)] {
    // OK does nothing but call back: an empty callback leaves the popup open, and so does a
    // callback that rejects the name without closing it.
    if (confirm) confirm();
  });
  PopupCloseButton(body, scene, {400.0f, 270.0f});
  Rest(scene);
  // Both members are references to objects under the canvas, so the result must not be used after
  // the popup is destroyed.
  return {scene, field};
}
