#pragma once

namespace engine {
class Transform;
}
class EndgameUIController;
class IngameMultilang;
class IngameShopUI;
class UIScene;

// The earlier end-of-run screen on `canvas`, resting closed; its captions go to `captions`.
struct FirstGenerationEndgame {
  UIScene& scene;
  EndgameUIController& controller;
};
FirstGenerationEndgame BuildFirstGenerationEndgame(engine::Transform& canvas,
                                                   IngameMultilang& captions);

// The earlier item picker on `canvas`, closed.
IngameShopUI& BuildFirstGenerationPicker(engine::Transform& canvas);
