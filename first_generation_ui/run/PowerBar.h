#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "gameplay/screens/SwingingPowerBar.h"

class GameController;

// The earlier power bar: the live bar's swing; a press on the launch button starts it and
// the release launches the single-player run with the fill (there is no cancel). In flight
// a reset button shows after 10 s of game time.
class PowerBar : public SwingingPowerBar {
 public:
  static constexpr float kResetDelay = 10.0f;  // game seconds

  engine::Ref<engine::Image> imageSprite;  // the filled sprite
  engine::Ref<engine::GameObject> reset;   // a new run, shown late in the flight
  engine::Ref<GameController> gc;          // the run controller, taken when it starts

  void Start() override;

  void prepare() override;
  void simulating() override;
  void propsplacing() override;
  void dismountDown();
  void dismountUp();
  // Buttons: a new run, or back from prop placing.
  void resetDismount();
  void readyDismount();
  void ShowReset();

 protected:
  engine::Image* FillImage() const override { return imageSprite.get(); }

 private:
  engine::Routine ShowResetLater();

  engine::RoutineHandle showReset_;
};

// The launch button of a PowerBar: pressing starts the swing, releasing launches.
class PowerBarPress : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
 public:
  engine::Ref<PowerBar> bar;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
};
