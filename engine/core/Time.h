#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks, in seconds. Game time (time, deltaTime) is scaled by timeScale; real
// time (unscaledTime, unscaledDeltaTime) is not. Both count from launch and are not reset
// by scene loads. Inside the fixed phase, deltaTime reads as fixedDeltaTime.
class Time {
 public:
  static double timeAsDouble();
  static float time();
  static float unscaledTime();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedTime();
  static float fixedDeltaTime();
  // Length of a physics step in game seconds; may change at run time (slow motion).
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  // 0 halts fixed steps and game-time waits; real-time waits and tweens go on.
  static void SetTimeScale(float scale);
  // The most game time one frame may advance (a long stall slows the game, no burst).
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  // The most fixed steps run in one frame; time left over beyond it is dropped.
  static int maximumFixedStepsPerFrame();
  static void SetMaximumFixedStepsPerFrame(int steps);
  static std::uint64_t frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
