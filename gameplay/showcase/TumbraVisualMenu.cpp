/*
 * Stages the title scene from templates: it puts a doll, a vehicle and the bombs under this object
 * and offers them through public fields. Start builds everything in one go, and a timed call then
 * launches the doll. The parts are optional, so an empty list leaves out just that part.
 */
#include "gameplay/showcase/TumbraVisualMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/vehicles/Vehicle.h"

namespace {

// The run's layers for the player's doll and vehicle, so they collide as in a run.
void SetLayer(engine::GameObject& object, std::string_view layer) {
  // A negative index means the name is unknown, and the object then keeps its layers.
  if (const int index = engine::Layers::NameToLayer(layer); index >= 0)
    object.SetLayerRecursively(index);
}

}  // namespace

void TumbraVisualMenu::Awake() {
  Instance = this;
}

void TumbraVisualMenu::Start() {
  Simulate();
}

void TumbraVisualMenu::Simulate() {
  engine::Transform& self = transform();
  const glm::vec3 scale = self.localScale() * 2.0f;
  if (!Dolls.empty()) {
    // The index relies on Range leaving out its upper end: three templates give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(Dolls.size()));
    engine::GameObject* object = engine::Instantiate(Dolls[static_cast<std::size_t>(pick)], &self);
    if (object) {
      object->transform().SetLocalPosition(spawnPos1);
      object->transform().SetLocalScale(scale);
      object->SetActive(true);
      SetLayer(*object, "Player1");
      doll_1 = object->GetComponent<Doll>();
    }
    if (doll_1)
      doll_1->allowSound = false;
    else
      engine::Log::Error("showcase: the doll template has no Doll");
  }
  if (!Vehicles.empty()) {
    engine::GameObject* object = engine::Instantiate(Vehicles.front(), &self);
    if (object) {
      object->SetActive(true);
      object->transform().SetLocalPosition(spawnPos1);
      object->transform().SetLocalScale(scale);
      SetLayer(*object, "Vehicle1");
      vehicle_1 = object->GetComponent<Vehicle>();
    }
    if (vehicle_1) {
      vehicle_1->allowSound = false;
      // Activating the vehicle may already have started its engine sound, and allowSound is
      // cleared only after that.
      if (vehicle_1->engineAudio) vehicle_1->engineAudio->Stop();
    } else {
      engine::Log::Error("showcase: the vehicle template has no Vehicle");
    }
  }
  // The pose depends on the vehicle's prefix, so this waits until both are built.
  if (doll_1 && vehicle_1) doll_1->InitPose(vehicle_1->prefix, 0);
  for (const auto& marker : bombPos) {
    if (!marker || !kit) continue;
    engine::GameObject* object = engine::Instantiate(kit, &self);
    auto* bomb = object ? object->GetComponent<Bomb>() : nullptr;
    if (!bomb) {
      engine::Log::Error("showcase: the bomb template has no Bomb");
      if (object) engine::Object::Destroy(object);
      continue;
    }
    object->transform().SetLocalPosition(marker->localPosition());
    // glm takes w first, so this is the identity: no rotation.
    object->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object->transform().SetLocalScale(glm::vec3(1.0f));
    kits.emplace_back(*bomb);
  }
  Invoke(
      "startSimulate", [this] { startSimulate(); }, kLaunchDelay);
}

void TumbraVisualMenu::startSimulate() {
  // Without a vehicle the doll gets a null pointer and is launched alone.
  if (doll_1) doll_1->BeginSimulate(kLaunchPower, vehicle_1.get());
}

// The bombs in kits are not touched here.
void TumbraVisualMenu::ClearGarbage() {
  if (doll_1) engine::Object::Destroy(&doll_1->gameObject());
  if (vehicle_1) engine::Object::Destroy(&vehicle_1->gameObject());
}
