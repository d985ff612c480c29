#pragma once

#include "foundation/catalogue/items/ShopType.h"
#include "gameplay/run/GameState.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class Doll;
class Score;

// The run controller the shared physics classes (the doll, the vehicles, the time manager)
// play under: the single-player run when it stands, else the second controller that
// registered itself (the versus match). Each controller answers for its own rules.
class LiveRun {
 public:
  virtual ~LiveRun() = default;

  // The single-player run, else the registered second controller, else null (the title
  // showcase: nothing scores or flies).
  static LiveRun* current();
  // The second controller: `controller` must implement LiveRun; it reads as none once its
  // object is gone. Null forgets it.
  static void RegisterSecond(engine::Component* controller);

  virtual GAMESTATE State() const = 0;
  // The sheet a doll or vehicle of that side scores on (the single-player run has one side).
  virtual Score* SheetOf(bool isPlayer1) = 0;
  // Whether `doll` runs its flight step now.
  virtual bool Flies(const Doll& doll) const = 0;
  // The rest test of a flying doll, once per step after its first second: its hip is slower
  // than the resting speed, or not.
  virtual void DollResting(Doll& doll, bool resting) = 0;
  // A doll has flown longer than the flight cap.
  virtual void FlightCapped() = 0;
  // The item picker's choice for the player: a doll, vehicle or kit by pool id (-1 none for
  // vehicle and kit). The single-player picker applies its choices itself.
  virtual void ChooseItem(SHOP_TYPE /*kind*/, int /*id*/) {}
};
