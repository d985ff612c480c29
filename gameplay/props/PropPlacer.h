#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/catalogue/items/Prop.h"

class GameController;

// A prop slot of a level: holds at most one prop, placed by the in-game item picker.
class PropPlacer : public engine::Component {
 public:
  // The next click index; the item picker sets it back to 2 when it wakes.
  inline static int counter = 2;
  // Raised by Choose for the item picker, which opens its prop list for the slot.
  static engine::Event<PropPlacer&>& onChoose();

  engine::Ref<Prop> currentProp;
  engine::Ref<GameController> gameController;
  int clickIndex = 0;           // the slot's index among the picker's selected cells
  glm::vec3 originalPos{0.0f};  // world position when the slot woke

  void Awake() override;

  // Opens the item picker on its prop list for this slot.
  void Choose();
  // Removes the current prop; `p` (may be null) moves to originalPos and becomes current.
  void PlaceProp(Prop* p);
  void RemoveProp();
  // A fresh copy of the standing prop (same id) through the run controller; empty stays empty.
  void ResetProp();
  // Activates the slot, 10 units below originalPos (as a local position).
  void Show();
  void Hide();
};
