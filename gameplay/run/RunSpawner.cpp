/*
 * Builds and replaces the doll, vehicle and kit from the catalogue's pools, keeping a Ref and a
 * last id for each. SpawnChosenItems turns the stored ids into usable ones and calls the create
 * methods, which depend on one another: a new doll gets the kit rebuilt on it, a new vehicle moves
 * and re-poses the doll, and a kit attaches to the current doll. The catalogue, level and stored
 * choices must be set beforehand, because pools, spawn points and ids come from them.
 */
#include "gameplay/run/RunSpawner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/KitItem.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/props/GroundDetector.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/PickedFace.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/vehicles/Vehicle.h"

namespace {

void SetLayer(engine::GameObject& object, std::string_view layerName) {
  // An unknown layer name leaves the object's layers as they are.
  if (const int layer = engine::Layers::NameToLayer(layerName); layer >= 0)
    object.SetLayerRecursively(layer);
}

bool Owns(std::string_view kind, int id) {
  const PlayerPersistentData* data = PlayerPersistentData::instance();
  // The key joins kind and id, such as "DOLL3" for doll 3. Without player data everything counts
  // as owned.
  return !data || data->hasShopItem(std::string(kind) + std::to_string(id), id);
}

}  // namespace

void RunSpawner::SetCatalogue(GameData* catalogue) {
  catalogue_ = catalogue;
}

void RunSpawner::TakeStoredChoices(const PlayerPersistentData& data) {
  lastDollID = data.LastDollID();
  lastVehicleID = data.LastVehicleID();
  lastKitID = data.LastKitID();
}

void RunSpawner::SetLevel(Level* level) {
  level_ = level;
}

Doll* RunSpawner::currentDoll() const {
  return doll_.get();
}

Vehicle* RunSpawner::currentVehicle() const {
  return vehicle_.get();
}

Kit* RunSpawner::currentKit() const {
  return kit_.get();
}

Level* RunSpawner::currentLevel() const {
  return level_.get();
}

void RunSpawner::SpawnChosenItems() {
  // A doll the player does not own is replaced by doll 0.
  const int dollId = Owns("DOLL", lastDollID) ? lastDollID : 0;
  const bool vehicleUsable = Owns("VEHICLE", lastVehicleID);
  if (isUsedDuringFree) {
    // The flag works once: the next spawn takes the ordinary branch again.
    isUsedDuringFree = false;
    const PlayerPersistentData* data = PlayerPersistentData::instance();
    // A running ticket lets the vehicle be built even when it is not owned.
    if ((data && data->isUsingTicket()) || vehicleUsable) {
      createVehicle(lastVehicleID);
      createDoll(dollId, false);
    } else {
      createDoll(dollId, true);
      createVehicle(-1);
    }
  } else {
    // Written to the outgoing doll because createDoll copies savedPrefix from the doll it replaces
    // into the new one's first pose.
    if (!vehicleUsable)
      if (Doll* doll = currentDoll()) doll->poses.savedPrefix = "NoVehicle";
    createDoll(dollId, false);
    if (vehicleUsable) {
      createVehicle(lastVehicleID);
    } else {
      if (Doll* doll = currentDoll()) doll->poses.savedPrefix = "NoVehicle";
      createVehicle(-1);
    }
  }
  // A kit tried on in the inventory with no stock left stays behind.
  createKit(KitItem::CanCarry(lastKitID) ? lastKitID : -1);
}

// Both createDoll and createVehicle call this, since the spawn point depends on whether a vehicle
// stands. A missing level or spawn point leaves the doll where it is.
void RunSpawner::PlaceDoll() const {
  Doll* doll = currentDoll();
  const Level* level = currentLevel();
  if (!doll) return;
  const bool withVehicle = currentVehicle() != nullptr;
  if (level) {
    const engine::Transform* spawn =
        withVehicle ? level->vehicleSpawn.get() : level->noVehicleSpawn.get();
    if (spawn) doll->transform().SetPosition(spawn->position());
  }
  if (engine::Transform* marker = doll->pushStart.get())
    marker->gameObject().SetActive(!withVehicle);
}

void RunSpawner::createDoll(int id, bool normalize) {
  std::string keptPrefix;
  if (Doll* old = currentDoll()) {
    // Pose and prefix are read before the old doll is destroyed, to carry them over to its
    // replacement.
    lastSelectedPose = old->poses.currentPose;
    keptPrefix = old->poses.savedPrefix;
    engine::Object::Destroy(&old->gameObject());
  }
  doll_.Reset();
  const GameData* data = catalogue_.get();
  const ItemTemplate* item = data ? FindItem(data->dollPoolPrefab, id) : nullptr;
  // The id itself becomes 0, so lastDollID later records the doll that was really built: asking
  // for a missing doll 9 stores 0.
  if (!item && data && id != 0) {
    engine::Log::Warning("GameController: no doll {} in the pool; doll 0 instead", id);
    id = 0;
    item = FindItem(data->dollPoolPrefab, id);
  }
  engine::GameObject* object = item ? item->Instantiate() : nullptr;
  Doll* doll = object ? object->GetComponent<Doll>() : nullptr;
  if (!doll) {
    engine::Log::Error("GameController: doll {} has no template to build", id);
    if (object) engine::Object::Destroy(object);
    return;
  }
  object->SetName("Doll");
  SetLayer(*object, side_.dollLayer);
  // Must be set before PlaceDoll, which finds the doll through currentDoll.
  doll_ = doll;
  createGDLinks(&object->transform());
  PlaceDoll();
  if (side_.dollLayer == "Player1") WearPickedFace(*doll);
  if (normalize)
    doll->InitPose("", 0);
  else
    doll->InitPose(keptPrefix, lastSelectedPose);
  // The existing kit was built for the previous doll, so it is rebuilt to attach to this one.
  if (kit_) createKit(lastKitID);
  lastDollID = id;
}

void RunSpawner::createVehicle(int id) {
  if (Vehicle* old = currentVehicle()) {
    // Rebuilding the same vehicle keeps the pose index; a different one starts at pose 0. The test
    // needs the old lastVehicleID, so it has to come before the assignment below.
    if (id != lastVehicleID) lastSelectedPose = 0;
    engine::Object::Destroy(&old->gameObject());
  }
  vehicle_.Reset();
  lastVehicleID = id;
  if (id >= 0) {
    const GameData* data = catalogue_.get();
    const ItemTemplate* item = data ? FindItem(data->vehiclePoolPrefab, id) : nullptr;
    engine::GameObject* object = item ? item->Instantiate() : nullptr;
    Vehicle* vehicle = object ? object->GetComponent<Vehicle>() : nullptr;
    if (vehicle) {
      createGDLinks(&object->transform());
      object->SetName("Vehicle");
      SetLayer(*object, side_.vehicleLayer);
      if (const Level* level = currentLevel(); level && level->vehicleSpawn)
        object->transform().SetPosition(level->vehicleSpawn->position());
      vehicle_ = vehicle;
    } else {
      engine::Log::Warning("GameController: vehicle {} has no template; no vehicle instead", id);
      if (object) engine::Object::Destroy(object);
      // Records that no vehicle stands, so the failed id is not requested again from here.
      lastVehicleID = -1;
    }
  }
  // Also runs for id -1 and after a failed build, moving the doll to the spawn point that fits the
  // result.
  PlaceDoll();
  if (Doll* doll = currentDoll()) {
    const Vehicle* vehicle = currentVehicle();
    doll->InitPose(vehicle ? vehicle->prefix : "NoVehicle", lastSelectedPose);
  }
}

void RunSpawner::createKit(int id) {
  RunHooks::clearKitChoice().Invoke();
  if (Kit* old = currentKit()) engine::Object::Destroy(&old->gameObject());
  kit_.Reset();
  lastKitID = id;
  // A negative id ends here with the old kit destroyed and none in its place.
  if (id < 0) return;
  const GameData* data = catalogue_.get();
  const ItemTemplate* item = data ? FindItem(data->kitPoolPrefab, id) : nullptr;
  engine::GameObject* object = item ? item->Instantiate() : nullptr;
  Kit* kit = object ? object->GetComponent<Kit>() : nullptr;
  if (!kit) {
    engine::Log::Warning("GameController: kit {} has no template; no kit instead", id);
    if (object) engine::Object::Destroy(object);
    lastKitID = -1;
    return;
  }
  kit_ = kit;
  // Without a doll the kit stays unattached; createDoll rebuilds it once a doll exists.
  if (Doll* doll = currentDoll()) kit->Attach(*doll);
}

void RunSpawner::Adopt(Vehicle& vehicle) {
  // Only the Ref changes; the last id and the previously held vehicle are left alone.
  vehicle_ = vehicle;
}

void RunSpawner::Adopt(Kit& kit) {
  kit_ = kit;
}

void RunSpawner::placeProp(int id, PropPlacer& slot) const {
  const GameData* data = catalogue_.get();
  const ItemTemplate* item = data ? FindItem(data->propPoolPrefab, id) : nullptr;
  engine::GameObject* object = item ? item->Instantiate() : nullptr;
  Prop* prop = object ? object->GetComponent<Prop>() : nullptr;
  if (object && !prop) engine::Object::Destroy(object);
  // The slot is called even when no prop could be built, and then receives null.
  slot.PlaceProp(prop);
}

void RunSpawner::createGDLinks(engine::Transform* t) {
  if (!t) return;
  for (GroundDetector* detector : t->gameObject().GetComponentsInChildren<GroundDetector>(true)) {
    // Links go only to a detector on the direct parent. With detectors on a grandparent and a
    // grandchild but none between them, no link is made.
    const engine::GameObject* parent = detector->gameObject().parent();
    if (!parent) continue;
    if (GroundDetector* up = parent->GetComponent<GroundDetector>()) up->AddLink(*detector);
  }
}
