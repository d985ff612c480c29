#pragma once

namespace engine {
class Transform;
}  // namespace engine
class EndGameUiControllerOnlineFake;
class UIScene;

// The versus end screen as built: its popup and its controller.
struct VersusEndScreen {
  UIScene& scene;
  EndGameUiControllerOnlineFake& controller;
};

// Builds the versus end screen on `canvas`, resting closed: both columns (banner, avatar, the
// counted rows, coins and cups), the share bar and the double-coin, replay and menu buttons.
VersusEndScreen BuildVersusEndScreen(engine::Transform& canvas);
