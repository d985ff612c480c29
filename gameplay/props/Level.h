#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/catalogue/items/ItemBuyByCoin.h"
#include "gameplay/props/UnlockMission.h"

class PropPlacer;

// A level template: ground pieces, traps, the two spawn points, the prop slots and the unlock
// mission. The run controller instantiates it at the origin and reuses it for every run of
// the scene.
class Level : public ItemBuyByCoin {
 public:
  int levelID = 0;
  std::vector<engine::Ref<PropPlacer>> placers;   // gathered when the level wakes
  engine::Ref<engine::Transform> noVehicleSpawn;  // the doll's place without a vehicle
  engine::Ref<engine::Transform> vehicleSpawn;    // the vehicle's place, the doll on it
  std::string levelName;                          // also the key of its play count
  std::string Description;
  std::string gameDifficulty;
  UnlockMission specialUnlock;
  glm::vec2 xBound{0.0f};  // (min, max): horizontal range of the level
  glm::vec2 yBound{0.0f};  // (min, max): vertical range; nothing of a run falls below min
  std::string icon;        // sprite name of the level card
  int AdsToUnlock = 0;
  int thisLevelAmountPlay = 0;  // loaded when the level wakes

  // Raised by ResetLevel and AllowActive for the traps and turrets in the scene, which
  // subscribe while they live (their order is the order they subscribed in).
  static engine::Event<>& onResetTraps();
  static engine::Event<>& onArmTraps();

  void Awake() override;

  bool hasPlacers() const { return !placers.empty(); }
  // Appends each slot's transform, in the order of placers, to `loadedPropPlacers` (the run
  // camera's list of slots to frame).
  void exportPropPlacers(std::vector<engine::Ref<engine::Transform>>& loadedPropPlacers) const;
  void showPropPlacers() const;
  void hidePropPlacers() const;
  void clearProps() const;
  // Puts the level back for a new run: reads the mission's completion, puts a fresh copy of
  // every placed prop on its slot and resets the traps.
  void ResetLevel();
  // Arms the traps at the launch; objects tagged "BrickChild" turn dynamic.
  void AllowActive() const;
};
