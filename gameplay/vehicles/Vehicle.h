#pragma once

#include <string>

#include "foundation/catalogue/items/InstantiateObject.h"

class Doll;

// The breakable vehicle the doll rides at the launch. This base holds what the run and the
// doll rely on; the vehicle kinds replace StartMoving.
class Vehicle : public InstantiateObject {
 public:
  bool isPlayer1 = true;
  std::string prefix;      // pose family of the doll seated on it
  int totalBreaks = 0;     // joints broken in this run
  float holdMultiple = 1;  // multiplier of the doll's holder-joint break limits
  bool running = false;

  // Sets the vehicle in motion at launch power `amount` (0 to 1).
  virtual void StartMoving(float amount, Doll& doll);
  // Stops the wheels and the engine; called every frame once the doll lets go.
  virtual void StopMoving();
};
