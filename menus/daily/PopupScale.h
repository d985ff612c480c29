#pragma once

#include <functional>

namespace engine {
class Transform;
}

// The daily popups' scale-in (from 0, overshooting) and scale-out (to 0, pulling back
// first), on real time; `after` runs when the tween ends.
void PopupScaleIn(engine::Transform& body, float seconds, std::function<void()> after = {});
void PopupScaleOut(engine::Transform& body, float seconds, std::function<void()> after = {});
