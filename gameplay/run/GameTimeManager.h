#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

// Owns the time scale and the physics step of the run scene: sets the step when it starts,
// slows time down for a moment on heavy hits and brings it back to normal. Subscribers of
// OnGameTimeChange get the pitch to give their sounds (1.5 when a slow motion starts in a
// flight, globalTime when time is normal again).
class GameTimeManager : public engine::Component {
 public:
  // The live manager, or null.
  static GameTimeManager* instance();

  engine::RoutineHandle cSlow;
  float globalTime = 1.0f;              // the normal time scale
  float slowAmount = 0.5f;              // time scale during a slow motion (above 0)
  float fixedDeltaTime = 1.0f / 60.0f;  // the normal physics step, seconds
  float durationTime = 0.5f;            // length of one slow motion, seconds of game time
  engine::Event<float> OnGameTimeChange;

  void Awake() override;
  void Start() override;

  // Starts, or restarts, one slow motion: scale slowAmount and the step scaled with it for
  // durationTime seconds of game time, then normalTime.
  void slowTime();
  // Time scale globalTime and physics step fixedDeltaTime.
  void normalTime();
  // Time scale 0.
  void StopTime();

 private:
  engine::Routine SlowMotion();
  // Raises OnGameTimeChange when the run is in flight.
  void NotifyInFlight(float value);
};
