/*
 * Builds the panel shown at the end of a run, with its counted rows, high-score badge,
 * coin-doubling button and row of action buttons. Each part goes to one of two owners: the
 * EndgameUIController gets the values and objects it controls, and the IngameMultilang gets most
 * of the fixed captions. The badge, the doubling group and the four action buttons start hidden,
 * and the popup is put to rest only after everything is in place.
 */
#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationMenu.h"
#include "content/screens/first_generation/FirstGenerationRunParts.h"
#include "content/screens/first_generation/FirstGenerationRunScreens.h"
#include "content/screens/run/IngameParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "first_generation_ui/kit/KitTweener.h"
#include "first_generation_ui/run/EndgameUIController.h"
#include "first_generation_ui/run/IngameMultilang.h"
#include "gameplay/run/GameController.h"

using namespace first_generation_run_parts;

namespace {

constexpr glm::vec2 kPanelSize{960.0f, 1180.0f};
constexpr glm::vec2 kButtonSize{280.0f, 120.0f};

// One counted row: its caption at the left, its value at the right.
engine::Ref<TextLabel> Row(engine::Transform& body, int line, engine::Ref<TextLabel>& caption) {
  const float y = 320.0f - 74.0f * static_cast<float>(line);
  TextLabel& name = Text("Caption", body, 38, {-160.0f, y}, {520.0f, 64.0f}, kInk);
  // The alignment belongs to the engine's Text on the same object, not to the TextLabel.
  if (auto* text = name.gameObject().GetComponent<engine::Text>())
    text->alignment = engine::TextAnchor::MiddleLeft;
  // The caption leaves through the reference parameter and the value through the return, so that
  // one call can serve both owners.
  caption = name;
  return &Text("Value", body, 40, {280.0f, y}, {300.0f, 64.0f}, kInk);
}

// Wraps a method of the screen as a button callback. It keeps a Ref and looks the screen up at
// each press, doing nothing if the reference is empty.
template <class Screen>
std::function<void()> Call(Screen& screen, void (Screen::*act)()) {
  const engine::Ref<Screen> target = screen;
  return [target, act] {
    if (Screen* s = target.get()) (s->*act)();
  };
}

}  // namespace

FirstGenerationEndgame BuildFirstGenerationEndgame(engine::Transform& canvas,
                                                   IngameMultilang& captions) {
  const ingame_parts::Popup popup = ingame_parts::PopupShell(
      "EndgamePanel", canvas, "first_generation/panel", {0.0f, 0.0f}, kPanelSize);
  auto& screen = popup.scene.gameObject().AddComponent<EndgameUIController>();
  engine::Transform& body = popup.body.transform();

  captions.lbComplete = &Text("Title", body, 64, {0.0f, 500.0f}, {800.0f, 100.0f});
  screen.damage = Row(body, 0, captions.lbdamage);
  screen.air = Row(body, 1, captions.lbair);
  screen.flip = Row(body, 2, captions.lbflip);
  screen.bone = Row(body, 3, captions.lbbone);
  screen.vehicle = Row(body, 4, captions.lbvehicle);
  screen.dismember = Row(body, 5, captions.lbdis);
  screen.coin = Row(body, 6, captions.lbcoins);

  engine::Image& badge = ui_parts::Picture("HighScoreBonus", body, "ui/ingame/badge_best",
                                           {0.0f, 410.0f}, {330.0f, 100.0f});
  badge.raycastTarget = false;
  ingame_parts::Caption("Text", badge.transform(), "New best!", 38, {0.0f, -8.0f}, {250.0f, 60.0f});
  // The fade runs from clear to opaque in half a second. It is stored in the screen, while the
  // badge itself is switched off below until it is wanted.
  auto& fade = badge.gameObject().AddComponent<TweenAlpha>();
  fade.from = 0.0f;
  fade.to = 1.0f;
  fade.duration = 0.5f;
  screen.highScoreBonus = fade;
  badge.gameObject().SetActive(false);

  engine::RectTransform& x2 = ui_parts::Node("X2Group", body, {0.0f, -235.0f}, {460.0f, 130.0f});
  AnimatedButton& x2Button =
      KitButton("X2Button", x2.transform(), "btn_xanh", {0.0f, 0.0f}, {440.0f, 120.0f}, {},
                Call(screen, &EndgameUIController::X2Coin));
  screen.moreCoin = &Text("MoreCoin", x2Button.transform(), 50, {0.0f, 4.0f}, {400.0f, 90.0f});
  // The button grows from 0.6 to full size. The tween is on the button and the hiding is done on
  // the group around it, so scaling doesn't touch the group.
  auto& pulse = x2Button.gameObject().AddComponent<TweenScale>();
  pulse.from = glm::vec3(0.6f);
  pulse.to = glm::vec3(1.0f);
  pulse.duration = 0.3f;
  screen.x2Button = pulse;
  screen.x2Group = &x2.gameObject();
  x2.gameObject().SetActive(false);

  // 920 units wide, which holds three buttons: 3 × 280 + 2 × 20 = 880. All four at once would take
  // 1180, more than the panel's 960.
  engine::RectTransform& buttons =
      ui_parts::Node("Buttons", body, {0.0f, -420.0f}, {kPanelSize.x - 40.0f, kButtonSize.y});
  auto& row = buttons.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = 20.0f;
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  row.childForceExpandWidth = false;
  engine::Transform& grid = buttons.transform();
  // Replay and ToMenu go straight to the running GameController, looked up at the time of the
  // press; the other two go through the screen.
  AnimatedButton& replay =
      CaptionButton("Replay", grid, "btn_xanh", {}, kButtonSize, captions.lbagain, [] {
        if (GameController* run = GameController::instance()) run->resetSimulate();
      });
  // The caption label goes to the screen instead of the language set, because it shows a price.
  AnimatedButton& unlock =
      CaptionButton("Unlock", grid, "btn_xanh_duong", {}, kButtonSize, screen.lbLevelPrice,
                    Call(screen, &EndgameUIController::UnlockLevel));
  // Not a pointer target, so a press on the coin still reaches the button under it.
  ui_parts::Picture("Coin", unlock.transform(), "ui/coin", {-100.0f, 4.0f}, {56.0f, 56.0f})
      .raycastTarget = false;
  AnimatedButton& tryMore =
      KitButton("TryMore", grid, "btn_xanh_duong", {}, kButtonSize, "Try again",
                Call(screen, &EndgameUIController::WatchAdTryOnceMore));
  AnimatedButton& menu =
      CaptionButton("ToMenu", grid, "btn_xanh", {}, kButtonSize, captions.lbtolevel, [] {
        if (GameController* run = GameController::instance()) run->toLevels();
      });
  screen.replayButton = &replay.gameObject();
  screen.buttonUnlock = &unlock.gameObject();
  screen.buttonAdsTryMore = &tryMore.gameObject();
  screen.tomenuButton = &menu.gameObject();
  screen.grdButton = &buttons.gameObject();
  // All four begin hidden, and the screen holds each object so that it can show the ones that
  // apply.
  for (AnimatedButton* hidden : {&replay, &unlock, &tryMore, &menu})
    hidden->gameObject().SetActive(false);

  // The scene gets the button row as a whole, not the single buttons. Rest comes last, after the
  // screen's fields are filled.
  popup.scene.poppedList = {&buttons.transform()};
  ingame_parts::Rest(popup.scene);
  return {popup.scene, screen};
}
