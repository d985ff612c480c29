#pragma once

namespace engine {
class GameObject;
}

// The map lists' warning pulse: the element grows to 1.3 in 0.15 s with an overshoot and
// shrinks back to 1 in 0.15 s, in real time; a text on it turns red and back to black.
void Pulse(engine::GameObject& element);
