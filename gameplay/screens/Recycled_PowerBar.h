#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "gameplay/screens/SwingingPowerBar.h"

// The launch control: while its button is held the fill swings between 0 and 1 (1.8 per
// second of game time, turning at the ends); releasing over the button launches with the
// fill as power, sliding off cancels. Three looks follow the run's state.
class Recycled_PowerBar : public SwingingPowerBar {
 public:
  engine::Ref<engine::Image> filler;  // the bar; its fill amount is the power

  void Start() override;

  // The looks: before the launch (fill 0, launch button), in flight (no button), while
  // placing props (the ready button).
  void prepare() override;
  void simulating() override;
  void propsplacing() override;
  void dismountDown();
  // Stops the swing and launches with the fill: the run controller's launch, else the
  // versus match's.
  void dismountUp();
  // Stops the swing and empties the bar; nothing launches.
  void dismountCancel();
  // Buttons: a new run, or back from prop placing.
  void resetDismount();
  void readyDismount();

 protected:
  engine::Image* FillImage() const override { return filler.get(); }
};
