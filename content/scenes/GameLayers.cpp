#include "content/scenes/GameLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

namespace {
constexpr int kPlayer1 = 8;
constexpr int kVehicle1 = 9;
constexpr int kPlayer2 = 10;
constexpr int kVehicle2 = 11;
constexpr int kGround = 12;
constexpr int kPropPlacer = 13;
constexpr int kEditingClickable = 14;
}  // namespace

void RegisterGameLayers() {
  engine::Layers::SetName(kPlayer1, "Player1");
  engine::Layers::SetName(kVehicle1, "Vehicle1");
  engine::Layers::SetName(kPlayer2, "Player2");
  engine::Layers::SetName(kVehicle2, "Vehicle2");
  engine::Layers::SetName(kGround, "Ground");
  engine::Layers::SetName(kPropPlacer, "PropPlacer");
  engine::Layers::SetName(kEditingClickable, "EditingClickable");
  // The parts of one doll never touch each other, nor do those of one vehicle, nor the doll
  // and the vehicle it sits in (it is held by its hold points, and its seat pose would jam the
  // wheels); the two players' dolls and vehicles pass through each other; slots and the
  // editor's object boxes are only tapped.
  engine::Physics::IgnoreLayerCollision(kPlayer1, kPlayer1);
  engine::Physics::IgnoreLayerCollision(kPlayer2, kPlayer2);
  engine::Physics::IgnoreLayerCollision(kVehicle1, kVehicle1);
  engine::Physics::IgnoreLayerCollision(kVehicle2, kVehicle2);
  engine::Physics::IgnoreLayerCollision(kPlayer1, kVehicle1);
  engine::Physics::IgnoreLayerCollision(kPlayer2, kVehicle2);
  for (int a : {kPlayer1, kVehicle1})
    for (int b : {kPlayer2, kVehicle2}) engine::Physics::IgnoreLayerCollision(a, b);
  for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
    engine::Physics::IgnoreLayerCollision(kPropPlacer, layer);
    engine::Physics::IgnoreLayerCollision(kEditingClickable, layer);
  }
}
