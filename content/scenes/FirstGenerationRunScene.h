#pragma once

namespace engine {
class Scene;
}

// The scene "first-generation-run": the live run (controller, doll, level, camera) of the
// catalogue's chosen level, under the earlier run screens instead of the live HUD.
void BuildFirstGenerationRunScene(engine::Scene& scene);
