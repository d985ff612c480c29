#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A launch power bar: while `down` the fill swings between 0 and 1 (1.8 per second of game
// time, turning at the ends), and the HUD switches its three looks with the run's state. The
// bars of the live HUD and of the first-generation run screens differ in their looks and
// buttons only.
class SwingingPowerBar : public engine::Component {
 public:
  static constexpr float kSwingSpeed = 1.8f;  // fill per second

  bool down = false;                         // the launch button is held
  int side = 0;                              // +1 rising, -1 falling, 0 before the first swing
  engine::Ref<engine::GameObject> dismount;  // the launch button
  engine::Ref<engine::GameObject> ready;     // back to the ready state from prop placing

  // The fill, 0 to 1; writing clamps (NaN is 0) and shows it on the fill image.
  float Value() const { return value_; }
  void SetValue(float value);

  // One swing step of the frame time while held.
  void Update() override;

  // The looks: before the launch, in flight, while placing props.
  virtual void prepare() = 0;
  virtual void simulating() = 0;
  virtual void propsplacing() = 0;

 protected:
  // The image whose fill amount shows the power, or null.
  virtual engine::Image* FillImage() const = 0;
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
  }

 private:
  float value_ = 0.0f;
};
