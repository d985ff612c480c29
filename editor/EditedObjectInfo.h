#pragma once

#include <vector>

#include "editor/DataClasses.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Timers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/catalogue/MovingObjInEditor.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// The editing side of a placed object, on its child "BG": the choice highlight, the overlap
// warning, the tools the object offers and the switch between its editing and playing states.
// The object's root (this object's parent) carries what the map file stores.
class EditedObjectInfo : public engine::Component {
 public:
  static constexpr float kColliderDelay = 2.0f;  // game seconds before `coll` switches on
  static constexpr const char* kHolderName = "BG";

  bool isOverlap = false;
  engine::Ref<engine::SpriteRenderer> bg;
  engine::Color bgColor{0.3f, 0.8f, 1.0f, 0.35f};
  bool resizable = true;
  bool rotatable = true;
  bool squareResizable = false;
  DataClasses::Type type = DataClasses::Type::Ground;
  engine::Ref<engine::Collider> coll;
  engine::Ref<engine::GameObject> obj;
  // The motion component switched on for play (a saw or a piston), when the object has one.
  engine::Ref<MovingObjInEditor> moving;
  engine::Ref<engine::BoxCollider> boxCollider;
  bool onChosenned = false;
  bool canBeOverlapped = false;
  std::vector<engine::Collider*> colliders;  // the last overlap result, valid for that frame

  DataClasses::Type Type() const { return type; }
  void SetType(DataClasses::Type t) { type = t; }

  // Shows this holder while editing and hides it for play, switches `moving` on for play and
  // `coll` on after kColliderDelay game seconds (in both modes). Deleting the object within
  // the delay cancels the switch.
  void OnGameStart(bool isEventHolderEnabled);
  void OnChosen();
  void OnUnchosen();
  // The overlap rule now: whether another placed object's box touches this one's.
  bool IsOverlapping();

  // The overlap rule, every frame while the scene is the editor.
  void Update() override;

 private:
  void Tint(const engine::Color& color);
  engine::TimerHandle colliderSwitch_;
};
