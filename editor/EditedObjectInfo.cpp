/*
 * Switches a placed object between editing and play, and keeps its highlight in step with choice
 * and overlap. Choosing it also points the editor's tools at this holder, and unchoosing hides
 * them. In the editor scene the overlap test runs every frame and decides the final colour.
 */
#include "editor/EditedObjectInfo.h"

#include <algorithm>

#include "editor/MapEditorPointerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"

namespace {

const engine::Color kOverlapColor{1.0f, 0.0f, 0.0f, 0.5f};
const engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void EditedObjectInfo::OnGameStart(bool isEventHolderEnabled) {
  gameObject().SetActive(isEventHolderEnabled);
  if (!isEventHolderEnabled)
    if (MovingObjInEditor* motion = moving.get()) motion->SetEnabled(true);
  if (!coll) return;
  // A second call within the delay replaces the pending switch, so the wait starts again and only
  // one timer is left.
  engine::Timers::Cancel(colliderSwitch_);
  // Owned by the root, which stays active while this holder is hidden for play.
  engine::GameObject* root = gameObject().parent();
  // The timer captures a Ref instead of `this`, and tests it again when it fires, because the
  // collider may be gone by then.
  const engine::Ref<engine::Collider> target = coll;
  colliderSwitch_ = engine::Timers::After(
      kColliderDelay, engine::TimeClock::Game,
      [target] {
        if (engine::Collider* c = target.get()) c->SetEnabled(true);
      },
      root ? root->id() : id());
}

void EditedObjectInfo::OnChosen() {
  onChosenned = true;
  Tint(bgColor);
  if (MapEditorPointerHandler* handler = MapEditorPointerHandler::Find())
    handler->SetEditingTool(resizable, rotatable, squareResizable, &transform());
}

void EditedObjectInfo::OnUnchosen() {
  onChosenned = false;
  if (MapEditorPointerHandler* handler = MapEditorPointerHandler::Find())
    handler->SetEditingTool(false, false, false, nullptr);
  Tint(kClear);
}

bool EditedObjectInfo::IsOverlapping() {
  // Clearing first means that a missing or disabled box leaves an empty list and not the previous
  // result.
  colliders.clear();
  const engine::BoxCollider* box = boxCollider.get();
  if (!box || !box->isActiveAndEnabled()) return false;
  const engine::Bounds bounds = box->bounds();
  const float angle = box->transform().eulerAngles().z;
  colliders =
      engine::Physics::OverlapBox(bounds.center, bounds.extents, angle, engine::Physics::kAllLayers,
                                  engine::QueryTriggerInteraction::Collide);
  const engine::GameObject* self = &gameObject();
  // Only other objects' "BG" holders count. A pair may overlap freely only if both allow it: when
  // this object allows it and the other does not, the overlap is still reported, from either side.
  std::erase_if(colliders, [&](engine::Collider* c) {
    const engine::GameObject& other = c->gameObject();
    if (&other == self || other.name() != kHolderName) return true;
    if (!canBeOverlapped) return false;
    const auto* info = other.GetComponent<EditedObjectInfo>();
    return !info || info->canBeOverlapped;
  });
  return !colliders.empty();
}

void EditedObjectInfo::Update() {
  const engine::Scene* scene = gameObject().scene();
  if (!scene || scene->name() != "editor") return;
  isOverlap = IsOverlapping();
  // The overlap warning outranks the choice highlight, so a chosen object that overlaps shows red
  // until it is moved clear.
  Tint(isOverlap ? kOverlapColor : onChosenned ? bgColor : kClear);
}

void EditedObjectInfo::Tint(const engine::Color& color) {
  if (engine::SpriteRenderer* renderer = bg.get()) renderer->color = color;
}
