#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/wiring/ItemPreview.h"
#include "gameplay/run/RunSpawner.h"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine
class Doll;
class GameData;
class Kit;
class Vehicle;

// The inventory's try-on preview: the catalogue's doll seated on its vehicle with its kit,
// standing still at `SpawnPosition` on the layer "UI". The preview camera (disabled, so the
// frame's own drawing leaves it out) draws that layer into its target texture after each
// change, and `previewImage` shows the picture in the canvas. Built by the run's spawner, so a
// replaced doll keeps its pose and kit as in a run; it needs no run controller and no time manager.
// Trying an item on stores it as the choice for the next run (a vehicle not while the vehicle
// ticket runs).
class TryOnItemController : public engine::Component, public ItemPreview {
 public:
  // The first controller that woke, while it lives.
  static TryOnItemController* Instance();

  // Set on the scene object.
  engine::Ref<engine::Transform> InventoryUI;    // parent of the preview models
  engine::Ref<engine::Transform> SpawnPosition;  // where the preview stands
  engine::Ref<engine::Camera> previewCamera;     // draws the layer "UI" into its texture
  engine::Ref<engine::RawImage> previewImage;    // shows the camera's picture

  int lastVehicleID = -1;  // the vehicle and kit last put on the preview
  int lastKitID = -1;

  void Awake() override;
  // Draws the picture again for a few frames after a change (the bodies settle into place
  // at the next fixed step).
  void LateUpdate() override;

  Doll* currentDoll() const { return spawner_.currentDoll(); }
  Vehicle* currentVehicle() const { return spawner_.currentVehicle(); }
  Kit* currentKit() const { return spawner_.currentKit(); }
  int lastSelectedPose() const { return spawner_.lastSelectedPose; }

  void createDoll(int id, bool normalize) override;
  void createVehicle(int id) override;
  void createKit(int id) override;
  void BuildStoredChoices(bool withKit) override;
  void Clear() override;
  void HideModelTest() override;
  void ShowModelTest() override;

 private:
  // Puts a new model under InventoryUI at SpawnPosition, on the layer "UI".
  void Stage(engine::Component* model);
  void ShowModels(bool shown);
  void Redraw() { redrawFrames_ = kRedrawFrames; }

  static constexpr int kRedrawFrames = 3;
  int redrawFrames_ = 0;

  RunSpawner spawner_{SpawnSide{"UI", "UI"}};
};
