#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Recycled_EndgameUIController;
class UIScene;

// The end-of-run screen as built: its popup, its controller and the parts the tutorial
// points at.
struct EndgameScreen {
  UIScene& scene;
  Recycled_EndgameUIController& controller;
  engine::GameObject& body;
  engine::GameObject& homeButton;
  engine::GameObject& buttons;  // the row shown once the count-up has paid
};

// Builds the end-of-run screen on `canvas`, resting closed: the seven counted rows, the
// new-best pane, the double-coin, retry, buy, rematch and menu buttons.
EndgameScreen BuildEndgameScreen(engine::Transform& canvas);
