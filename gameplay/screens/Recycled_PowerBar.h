#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The launch control: while its button is held the fill swings between 0 and 1 (1.8 per
// second of game time, turning at the ends); releasing over the button launches with the
// fill as power, sliding off cancels. Three looks follow the run's state.
class Recycled_PowerBar : public engine::Component {
 public:
  static constexpr float kSwingSpeed = 1.8f;  // fill per second

  engine::Ref<engine::Image> filler;         // the bar; its fill amount is the power
  bool down = false;                         // the button is held
  int side = 0;                              // +1 rising, -1 falling, 0 before the first swing
  engine::Ref<engine::GameObject> dismount;  // the launch button
  engine::Ref<engine::GameObject> ready;     // back to the ready state from prop placing

  // The fill, 0 to 1; writing clamps (NaN is 0).
  float Value() const { return value_; }
  void SetValue(float value);

  void Start() override;
  void Update() override;

  // The looks: before the launch (fill 0, launch button), in flight (no button), while
  // placing props (the ready button).
  void prepare();
  void simulating();
  void propsplacing();
  void dismountDown();
  // Stops the swing and launches with the fill: the run controller's launch, else the
  // versus match's.
  void dismountUp();
  // Stops the swing and empties the bar; nothing launches.
  void dismountCancel();
  // Buttons: a new run, or back from prop placing.
  void resetDismount();
  void readyDismount();

 private:
  float value_ = 0.0f;
};
