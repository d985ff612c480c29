#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine
class Doll;
class GameData;
class Kit;
class Level;
class PlayerPersistentData;
class PropPlacer;
class Vehicle;

// The physics layers and object names one player's run items go by.
struct SpawnSide {
  std::string_view dollLayer = "Player1";
  std::string_view vehicleLayer = "Vehicle1";
};

// One player's doll, vehicle and kit on a spawned level: builds each from the catalogue's
// pools, replaces and destroys them, keeps the chosen ids and carries the seat pose from a
// replaced doll or vehicle to the new one. A controller owns one per player; the items go with
// the scene.
class RunSpawner {
 public:
  explicit RunSpawner(SpawnSide side = {}) : side_(side) {}

  // The catalogue the pools are read from, and the level the items are placed on.
  void SetCatalogue(GameData* catalogue);
  void SetLevel(Level* level);

  // The live items, or null.
  Doll* currentDoll() const;
  Vehicle* currentVehicle() const;  // none for a run without vehicle
  Kit* currentKit() const;          // none when no kit is chosen
  Level* currentLevel() const;

  // The chosen ids: -1 is none for vehicle and kit.
  int lastDollID = 0;
  int lastVehicleID = -1;
  int lastKitID = -1;
  // The chosen ids as the player's data stores them.
  void TakeStoredChoices(const PlayerPersistentData& data);
  // The seat pose carried from the replaced doll or vehicle to the new one.
  int lastSelectedPose = 0;
  // A vehicle was picked while the vehicle ticket ran (set by the item picker).
  bool isUsedDuringFree = false;

  // The run's doll and vehicle for the stored choices: a doll no longer owned falls back to
  // doll 0, a vehicle not usable to none (pose family "NoVehicle"); then the kit.
  void SpawnChosenItems();
  // Replace the doll, vehicle or kit; an id missing from its pool falls back to doll 0, no
  // vehicle or no kit.
  void createDoll(int id, bool normalize);
  void createVehicle(int id);
  void createKit(int id);
  // Takes a vehicle or kit built elsewhere as the run's, as it stands: nothing is placed,
  // posed or attached.
  void Adopt(Vehicle& vehicle);
  void Adopt(Kit& kit);
  // Fills `slot` with a fresh prop of that id (nothing when the pool has no such id).
  void placeProp(int id, PropPlacer& slot) const;
  // Links the ground detectors below `t` to their parents' detectors.
  static void createGDLinks(engine::Transform* t);

 private:
  // The doll to the level's spawn for a run with or without vehicle; the push-start marker
  // shows only without one.
  void PlaceDoll() const;

  SpawnSide side_;
  engine::Ref<GameData> catalogue_;
  engine::Ref<Level> level_;
  engine::Ref<Doll> doll_;
  engine::Ref<Vehicle> vehicle_;
  engine::Ref<Kit> kit_;
};
