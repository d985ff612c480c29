#pragma once

namespace engine {
class Transform;
}  // namespace engine
class UIScene;

// Builds the run's pause panel on `canvas`, resting closed: resume (closes the panel and
// resumes the run) and home (back to the menu).
UIScene& BuildPausePanel(engine::Transform& canvas);
