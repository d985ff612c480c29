/*
 * Builds the pause panel from the shared popup shell, with a title and two wide buttons. Resume
 * closes the panel and then resumes the run; Home sends the run back to the menu. Both handlers
 * look up the GameController when tapped, so the panel can be built before a run exists.
 */
#include "content/screens/run/PausePanel.h"

#include "content/screens/run/IngameParts.h"
#include "engine/core/GameObject.h"
#include "foundation/screens/PopUpEvent.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/PauseUIController.h"

using namespace ingame_parts;

UIScene& BuildPausePanel(engine::Transform& canvas) {
  const Popup popup =
      PopupShell("PausePanel", canvas, "ui/ingame/pause_panel", {0.0f, 0.0f}, {760.0f, 720.0f});
  popup.scene.gameObject().AddComponent<PauseUIController>();
  engine::Transform& body = popup.body.transform();
  Caption("Title", body, "Paused", 72, {0.0f, 284.0f}, {600.0f, 110.0f});
  AnimatedButton& resume = WideButton("Resume", body, "ui/button_green", "ui/ingame/icon_play",
                                      {0.0f, 40.0f}, {480.0f, 150.0f}, "Resume");
  AnimatedButton& home = WideButton("Home", body, "ui/ingame/button_blue", "ui/ingame/icon_home",
                                    {0.0f, -170.0f}, {480.0f, 150.0f}, "Home");
  // Resume needs the panel to close it, hence the checked Ref; Home uses only the controller.
  const engine::Ref<UIScene> panel = popup.scene;
  resume.onClick().Subscribe(resume, [panel] {
    if (panel) PopUpEvent::Instance().OnExitClick(*panel);
    if (GameController* run = GameController::instance()) run->resumeGame();
  });
  home.onClick().Subscribe(home, [] {
    if (GameController* run = GameController::instance()) run->toMenu();
  });
  // Both buttons are listed before Rest puts the finished panel into its closed state.
  popup.scene.poppedList = {&resume.transform(), &home.transform()};
  Rest(popup.scene);
  return popup.scene;
}
