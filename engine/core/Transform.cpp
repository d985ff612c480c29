/*
 * Holds an object's local pose and derives its world pose on demand from the chain of parents.
 * World matrix and world rotation are cached per transform; the local setters store a value and
 * call MarkChanged, which drops the caches of the whole subtree. World setters convert their input
 * through the parent and end in the local setters. The tree itself lives in the GameObjects: a
 * parent's child list or a scene's root list owns each object, and SetParent moves that ownership.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
Transform::Transform() = default;

// Gives the owning list itself, not a copy, so SetSiblingIndex can reorder it. For an object
// without a parent that is the scene's root list.
std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const {
  GameObject& o = gameObject();
  return o.parent_ ? o.parent_->children_ : o.scene()->roots_;
}

// Clears the caches down the whole subtree, which is why a getter may use a cached value without
// asking its ancestors. Code that changes a local value or the parent must call this.
void Transform::MarkChanged() {
  auto flag = [](Transform& t) {
    if (t.tracked_) CountChange();
    t.hasChanged_ = true;
    t.localToWorldKnown_ = t.worldRotationKnown_ = false;
  };
  flag(*this);
  // Every body's transform comes here each step, with its children: a leaf child, the usual
  // kind, is flagged without a call of its own.
  for (const auto& child : gameObject().children()) {
    if (child->children().empty())
      flag(child->transform());
    else
      child->transform().MarkChanged();
  }
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  // Normalized because the matrix conversion expects a unit quaternion, and repeated Rotate calls
  // would otherwise let rounding errors build up.
  localRotation_ = glm::normalize(q);
  MarkChanged();
}

glm::vec3 Transform::localEulerAngles() const {
  return glm::degrees(glm::eulerAngles(localRotation_));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(glm::quat(glm::radians(degrees)));
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkChanged();
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return *t;
}

glm::mat4 Transform::localToWorldMatrix() const {
  if (localToWorldKnown_) return localToWorld_;
  // Translation * rotation * scale, put together directly: the same entries as multiplying
  // the three matrices out, without the two products.
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  // Each column is a rotated axis times its scale: unrotated with scale (2, 3, 4), the columns
  // start (2, 0, 0), (0, 3, 0) and (0, 0, 4).
  const glm::mat4 local(glm::vec4(r[0] * localScale_.x, 0.0f),
                        glm::vec4(r[1] * localScale_.y, 0.0f),
                        glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
  const Transform* p = parent();
  // The recursion fills the ancestors' caches too, so a sibling read afterwards needs just one
  // product.
  localToWorld_ = p ? p->localToWorldMatrix() * local : local;
  localToWorldKnown_ = true;
  return localToWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  // Inverted afresh on each call. No scale on the way up may be zero, since such a matrix has no
  // inverse; SetPosition under a parent relies on this as well.
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& pos) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}

glm::quat Transform::rotation() const {
  if (worldRotationKnown_) return worldRotation_;
  const Transform* p = parent();
  worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
  worldRotationKnown_ = true;
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  const Transform* p = parent();
  // World rotation is parent times local, so local is the parent's inverse times q: under a parent
  // turned 30 degrees about z, a wanted 90 becomes a local 60.
  SetLocalRotation(p ? glm::inverse(p->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& pos, const glm::quat& q) {
  // The order is free, as each conversion depends on the parent's pose alone.
  SetPosition(pos);
  SetRotation(q);
}

glm::vec3 Transform::eulerAngles() const {
  return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(glm::quat(glm::radians(degrees)));
}

float Transform::angleZ() const {
  // Measures where the x axis points in the xy plane, from -180 to 180, so a turn of 270 degrees
  // about z reads as -90.
  const glm::vec3 r = rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  return glm::degrees(std::atan2(r.y, r.x));
}

glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  // A product per axis that leaves rotation out, so it is exact only while no rotated child sits
  // under an uneven scale.
  return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
  // Rotation only: unlike TransformPoint, scale and position play no part, so the length is kept.
  return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta) {
  // The delta is along world axes, whatever the object's own rotation.
  SetPosition(position() + delta);
}

void Transform::Rotate(const glm::vec3& degrees) {
  // Multiplying on the right turns about the object's own axes.
  SetLocalRotation(localRotation_ * glm::quat(glm::radians(degrees)));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = gameObject();
  if (newParent == parent()) return;
  // A cycle would make the object own itself and leave root() looping forever.
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
    Log::Error("Cannot parent '{}' under its own descendant '{}'", self.name(),
               newParent->gameObject().name());
    return;
  }
  // The pose and scene are read while the old parent is still attached, since they come from that
  // chain.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  Scene* scene = self.scene();

  std::unique_ptr<GameObject> owned = self.DetachFromOwner();
  if (!owned) return;
  ++parentChanges_;
  if (newParent) {
    GameObject& p = newParent->gameObject();
    self.parent_ = &p;
    // A child stores no scene of its own; only the root branch below sets one.
    self.scene_ = nullptr;
    p.children_.push_back(std::move(owned));
  } else {
    self.parent_ = nullptr;
    self.scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  MarkChanged();  // the world pose known so far was the old parent's
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    // Undoes the new parent's scale: a world scale of 6 under a parent of 3 gives a local 2. Where
    // the parent's scale is almost zero, the world value is kept to avoid dividing by it.
    auto safeDiv = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : a; };
    SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)});
  }
  // A root has no parent that could switch it off, hence true.
  self.UpdateActiveInHierarchy(newParent ? newParent->gameObject().activeInHierarchy() : true);
}

int Transform::childCount() const {
  return static_cast<int>(gameObject().children().size());
}

Transform* Transform::GetChild(int index) const {
  const auto& kids = gameObject().children();
  if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
  return &kids[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  GameObject& self = gameObject();
  const auto& list = Siblings();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &self) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = Siblings();
  const int from = GetSiblingIndex();
  // Out-of-range indices go to the nearest end.
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  // Taken out before the erase, which would otherwise delete the object along with its slot.
  std::unique_ptr<GameObject> owned = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  // The index is the final position: moving A to 2 in A B C D leaves B C D after the erase, then B
  // C A D.
  list.insert(list.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

// Follows one child name per step, so "A/B" is child B of child A. The first child with a matching
// name is taken, without going back to try a later namesake. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : current->gameObject().children())
      if (child->name() == step) {
        next = &child->transform();
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match can
// win over a shallower one further along.
Transform* Transform::FindDeep(std::string_view name) const {
  for (const auto& child : gameObject().children()) {
    if (child->name() == name) return &child->transform();
    if (Transform* found = child->transform().FindDeep(name)) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so each one counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
