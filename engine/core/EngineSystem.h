#pragma once

namespace engine {

// A subsystem stepped by the engine's frame (physics, tweens, rendering, the preferences
// store). Systems run in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After the components' FixedUpdate, once per fixed step (the physics step goes here).
  virtual void FixedStep() {}
  // After Update and the routines, before LateUpdate (tweens).
  virtual void AfterUpdate() {}
  // After LateUpdate: draw the frame.
  virtual void Render() {}
  // Last in the frame, after destroyed objects and scene changes are flushed.
  virtual void EndOfFrame() {}
  // The engine is shutting down (flush what must be kept).
  virtual void Shutdown() {}
};

}  // namespace engine
