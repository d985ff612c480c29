#pragma once

// The physics world of the run scenes (content/data/run/world.json): gravity and the camera's
// starting size; a missing or bad value keeps its default.
struct RunWorld {
  float gravity = -40.0f;    // units per second squared, along y
  float cameraSize = 40.0f;  // the camera's starting half height
};

RunWorld LoadRunWorld();
// Gravity of the bodies and of the particles.
void ApplyRunWorld(const RunWorld& world);
