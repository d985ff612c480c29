#pragma once

namespace engine {
class Scene;
}

// The scene "first-generation-menu": the earlier menu with its level cards, achievement
// panel, rewards and animations, over the persistent services.
void BuildFirstGenerationMenuScene(engine::Scene& scene);
