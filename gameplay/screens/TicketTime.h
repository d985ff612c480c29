#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/save/VehicleTicket.h"

// The vehicle ticket's countdown in the run's scene: shows the time left as h:mm:ss while a
// ticket runs, and ends the ticket when it is over (the vehicle picker then rebuilds its
// list). A ticket granted by the tutorial waits until its button starts it; any other running
// ticket is timed from its stored start as soon as the component starts, so a scene load or
// an app restart goes on with the same ticket. The countdown runs on real time.
class TicketTime : public engine::Component {
 public:
  static constexpr float kTick = 0.1f;  // real seconds between two ticks

  // The stored start minus now, in seconds, and the real time since launch at that moment,
  // as the countdown last read the stored start.
  inline static float expiringTime = 0.0f;
  inline static float offsetTime = 0.0f;

  // Set on the scene object.
  engine::Ref<engine::Text> lbTime;
  float rewardDuration = VehicleTicket::kDurationSeconds;  // seconds
  engine::Ref<engine::GameObject> targetDisplay;

  // Starts the countdown unless a granted ticket waits for its button.
  void Start() override;
  // Shows the ticket's display (the tutorial grants a ticket with it).
  void Display();
  // The display's button: starts a granted ticket (its start is stored now) and the
  // countdown. A countdown already running is replaced, so only one runs.
  void Cast();
  // One tick: false once the ticket has ended (the flag cleared, the display hidden and the
  // vehicle list rebuilt), else the time left shown.
  bool ShowTime();

  // The seconds left now of the countdown's ticket, within 0 and rewardDuration.
  float Remaining() const;
  // Hours, then minutes and seconds with two digits ("1:05:09"); whole seconds.
  static std::string Format(float seconds);

 private:
  engine::Routine Countdown();
  engine::RoutineHandle countdown_;
};
