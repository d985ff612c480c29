/*
 * Reads and writes the clock fields of the current engine's TimeState, so an engine must be
 * current. While inFixedStep is set, time and deltaTime give the fixed-step values, which lets the
 * same component code run in either phase. Setters clamp low values instead of refusing them.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& T() {
  return Engine::Current().time();
}
}  // namespace

double Time::timeAsDouble() {
  return T().inFixedStep ? T().fixedTime : T().time;
}
float Time::time() {
  // Narrowing costs precision in long runs: near 100000 seconds a float moves in steps of about
  // 0.008, where timeAsDouble stays fine.
  return static_cast<float>(timeAsDouble());
}
float Time::unscaledTime() {
  return static_cast<float>(T().unscaledTime);
}
float Time::deltaTime() {
  return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
  return T().unscaledDeltaTime;
}
float Time::fixedTime() {
  return static_cast<float>(T().fixedTime);
}
float Time::fixedDeltaTime() {
  return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
  T().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::timeScale() {
  return T().timeScale;
}
void Time::SetTimeScale(float scale) {
  // A negative scale becomes 0, a pause, so game time cannot be set to run backwards.
  T().timeScale = std::max(scale, 0.0f);
}
float Time::maximumDeltaTime() {
  return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
  T().maximumDeltaTime = std::max(seconds, 0.0001f);
}
int Time::maximumFixedStepsPerFrame() {
  return T().maximumFixedSteps;
}
void Time::SetMaximumFixedStepsPerFrame(int steps) {
  T().maximumFixedSteps = std::max(steps, 1);
}
std::uint64_t Time::frameCount() {
  return T().frameCount;
}
bool Time::inFixedTimeStep() {
  return T().inFixedStep;
}

}  // namespace engine
