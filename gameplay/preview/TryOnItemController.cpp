/*
 * Builds a still set of doll, vehicle and kit for the inventory and shows it as a picture. Each
 * create method lets spawner_ build the item, dresses or places the result and stores the choice.
 * Changes do not draw at once: they set redrawFrames_, and LateUpdate counts it down while it
 * renders the camera and copies the texture into the image.
 */
#include "gameplay/preview/TryOnItemController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Timers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/KitItem.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/wiring/ServiceSlot.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/vehicles/Vehicle.h"

namespace {

constexpr float kShowAgainDelay = 0.2f;  // seconds of game time after a popup closes

}  // namespace

TryOnItemController* TryOnItemController::Instance() {
  return ServiceSlot<TryOnItemController>::registered();
}

void TryOnItemController::Awake() {
  if (!Instance()) ServiceSlot<TryOnItemController>::Register(*this);
  spawner_.SetCatalogue(GameData::instance());
  // Closing the inventory popup brings back, after a short delay, the models that HideModelTest
  // switched off.
  ScreenHooks::inventoryPopupClosed().Subscribe(*this, [this] { ShowModelTest(); });
}

void TryOnItemController::LateUpdate() {
  if (redrawFrames_ <= 0) return;
  // Counts down before the checks below, so a frame is spent even if the camera or image is
  // absent. A change sets the counter to 3, which gives three attempts and then no more work until
  // the next change.
  --redrawFrames_;
  engine::Camera* camera = previewCamera.get();
  engine::RawImage* image = previewImage.get();
  engine::RenderSystem* render = engine::RenderSystem::Find();
  if (!camera || !image || !render || !camera->targetTexture()) return;
  render->RenderCamera(*camera);
  image->texture = render->ReadPixels(*camera->targetTexture());
}

void TryOnItemController::Stage(engine::Component* model) {
  // Comes before the null check, so the picture is refreshed even when there is no model to place.
  Redraw();
  if (!model) return;
  engine::Transform& t = model->transform();
  // The parent is set first because the scale of 1 is relative to it; the position is then given
  // in world space.
  if (engine::Transform* parent = InventoryUI.get()) t.SetParent(parent, false);
  if (const engine::Transform* spawn = SpawnPosition.get()) t.SetPosition(spawn->position());
  t.SetLocalScale(glm::vec3(1.0f));
}

void TryOnItemController::createDoll(int id, bool normalize) {
  spawner_.createDoll(id, normalize);
  Doll* doll = currentDoll();
  // With no doll built, nothing is staged and the stored choice stays as it was.
  if (!doll) return;
  doll->gameObject().SetName("Current Doll");
  Stage(doll);
  // The marker shows only while there is no vehicle. createVehicle applies the same rule again,
  // since a vehicle may arrive after the doll.
  if (engine::Transform* marker = doll->pushStart.get())
    marker->gameObject().SetActive(currentVehicle() == nullptr);
  if (PlayerPersistentData* store = PlayerPersistentData::instance())
    store->SetLastDollID(spawner_.lastDollID);
}

void TryOnItemController::createVehicle(int id) {
  spawner_.createVehicle(id);
  lastVehicleID = spawner_.lastVehicleID;
  if (Vehicle* vehicle = currentVehicle()) {
    vehicle->gameObject().SetName("Current Vehicle");
    Stage(vehicle);
  }
  // The doll is staged again after the vehicle, so both end at SpawnPosition with a local scale of
  // 1.
  if (Doll* doll = currentDoll()) {
    Stage(doll);
    if (engine::Transform* marker = doll->pushStart.get())
      marker->gameObject().SetActive(currentVehicle() == nullptr);
  }
  PlayerPersistentData* store = PlayerPersistentData::instance();
  // During a ticket lastVehicleID still follows the preview, but the stored choice is left alone.
  if (store && !store->isUsingTicket()) store->SetLastVehicleID(lastVehicleID);
}

void TryOnItemController::createKit(int id) {
  // A kit is tried on whatever its stock; a run carries it only with stock left.
  KitItem::previousItem().Reset();
  spawner_.createKit(id);
  if (Kit* kit = currentKit()) {
    // A negative number means there is no such layer, and the kit then keeps its own.
    if (const int ui = engine::Layers::NameToLayer("UI"); ui >= 0)
      kit->gameObject().SetLayerRecursively(ui);
    if (auto* sprite = kit->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true))
      sprite->SetSortingLayerName("Doll");
  }
  Redraw();
  // Unlike createDoll, this records and stores the requested id even when the spawner yields no
  // kit.
  lastKitID = id;
  if (PlayerPersistentData* store = PlayerPersistentData::instance()) store->SetLastKitID(id);
}

void TryOnItemController::BuildStoredChoices(bool withKit) {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store) return;
  // All three ids are read before anything is built, because the create methods write to the same
  // store. The kit comes last, as it hangs on the doll.
  const int doll = store->LastDollID();
  const int vehicle = store->LastVehicleID();
  const int kit = store->LastKitID();
  createDoll(doll, false);
  createVehicle(vehicle);
  if (withKit) createKit(kit);
}

void TryOnItemController::Clear() {
  // The kit is attached to the doll and goes with it.
  for (engine::Component* model : {static_cast<engine::Component*>(currentDoll()),
                                   static_cast<engine::Component*>(currentVehicle())})
    if (model) engine::Object::Destroy(&model->gameObject());
  Redraw();
}

void TryOnItemController::ShowModels(bool shown) {
  Redraw();
  if (Doll* doll = currentDoll()) doll->gameObject().SetActive(shown);
  if (Vehicle* vehicle = currentVehicle()) vehicle->gameObject().SetActive(shown);
}

void TryOnItemController::HideModelTest() {
  ShowModels(false);
}

void TryOnItemController::ShowModelTest() {
  // The timer captures a Ref, not a bare pointer, so the callback does nothing if the controller
  // is gone when the delay ends.
  const engine::Ref<TryOnItemController> self = this;
  engine::Timers::After(
      kShowAgainDelay, engine::TimeClock::Game,
      [self] {
        if (self) self->ShowModels(true);
      },
      id());
}
