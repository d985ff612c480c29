/*
 * Builds the versus entry panel and its name popup and ties their buttons to one PvpUI component.
 * The component is added first, so that each sliding button can be handed to it as it is made; the
 * root is then woken and hidden, and the popup is built last, beside it on the canvas. Presses
 * reach the panel through an engine::Ref that is tested before use, so a press after the panel is
 * gone does nothing.
 */
#include "content/screens/menu/PvpPanel.h"

#include <functional>

#include "content/screens/UiParts.h"
#include "content/screens/menu/NamePopup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "versus/matchmaking/PvpUI.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.72f};
constexpr glm::vec2 kViewButton{420.0f, 420.0f};
constexpr float kTopRow = 190.0f;  // the coin pane's row below the banner room

// A button hung at `anchor` of its parent (its pivot too) at `position`, which calls `act`
// on the panel.
engine::RectTransform& SlidingButton(const char* name, engine::Transform& parent, const char* art,
                                     const char* captionKey, glm::vec2 anchor, glm::vec2 position,
                                     glm::vec2 size, PvpUI& panel,
                                     std::function<void(PvpUI&)> act) {
  AnimatedButton& button = Button(name, parent, art, {0.0f, 0.0f}, size);
  if (captionKey)
    Label("Caption", button.transform(), {}, 60, {0.0f, -265.0f}, {420.0f, 90.0f}).localizationKey =
        captionKey;
  auto& rect = *button.gameObject().GetComponent<engine::RectTransform>();
  // The anchor doubles as the pivot, so `position` measures from a point on the parent's edge to
  // the same point of the button. Both are set before the position, which is relative to them.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetAnchoredPosition(position);
  const engine::Ref<PvpUI> target = panel;
  button.onClick().Subscribe(button, [target, act = std::move(act)] {
    if (PvpUI* p = target.get()) act(*p);
  });
  return rect;
}

}  // namespace

PvpUI& BuildPvpPanel(engine::Transform& canvas, float bannerRoom) {
  engine::BuildScope scope;
  engine::RectTransform& root = FullNode("PvpUI", canvas);
  auto& pvp = root.gameObject().AddComponent<PvpUI>();
  pvp.canDestroyOnLoad = true;
  pvp.panel = root.gameObject();
  pvp.BG = Dim("BG", root.transform(), kDim).gameObject();
  engine::RectTransform& room = FullNode("Room", root.transform());
  // Lowers the top edge of Room, from which the back button hangs: with a bannerRoom of 150 the
  // edge lies 150 + 190 = 340 units down, and the button's -50 counts from there.
  room.SetOffsetMax({0.0f, -(bannerRoom + kTopRow)});
  engine::Transform& parts = room.transform();
  // Slid out: each part waits where Exit sends it.
  pvp.pvp = SlidingButton("Pvp", parts, "ui/menu/pvp", "Versus", {0.0f, 0.5f}, {2500.0f, 80.0f},
                          kViewButton, pvp, [](PvpUI& p) { p.PressedPvPView(); });
  pvp.ranking =
      SlidingButton("Ranking", parts, "ui/menu/ranking", "Ranking", {1.0f, 0.5f}, {-2500.0f, 80.0f},
                    kViewButton, pvp, [](PvpUI& p) { p.PressedRankingView(); });
  pvp.backBtn = SlidingButton("Back", parts, "ui/close", nullptr, {0.0f, 1.0f}, {-1000.0f, -50.0f},
                              {130.0f, 130.0f}, pvp, [](PvpUI& p) { p.Exit(); });
  root.gameObject().AwakeNow();  // registers the panel while it rests hidden
  root.gameObject().SetActive(false);

  const engine::Ref<PvpUI> target = pvp;
  const NamePopup name = BuildNamePopup(canvas, "PvpNamePopUp", [target] {
    if (PvpUI* p = target.get()) p->PressConfirmName();
  });
  pvp.EnterNamePopUp = name.scene;
  pvp.NameInput = name.field;
  // The lookup goes by name and its result is dereferenced at once, so BuildNamePopup must keep a
  // Panel child that holds ConfName.
  pvp.ConfName = name.scene.transform().Find("Panel")->Find("ConfName")->gameObject();
  return pvp;
}
