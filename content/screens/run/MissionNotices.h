#pragma once

namespace engine {
class Transform;
}

// Builds the run's unlock-mission toast (hidden until a mission shows) and the new-map
// notice (hidden from the scene's start) on the run's canvas.
void BuildMissionNotices(engine::Transform& canvas);
